#pragma once
// The consent form: a dialog above everything the app shows, built of the
// engine's widgets so that it is drawn, tapped and dumped like any screen.
// A dim backdrop covers the whole screen and takes every press, wheel and
// the back key while the form is up, so nothing reaches the app below; on
// it sits a card with a title, a short text and the two answers:
//
//   ConsentForm               canvas above every other, and the backdrop
//   ConsentForm/Panel         the card
//   ConsentForm/Title
//   ConsentForm/Message
//   ConsentForm/Consent       button, with its Label
//   ConsentForm/DoNotConsent  button, with its Label
//
// The form survives scene changes, as a phone's dialog stays over the app
// whatever the app does below it. The back key does not dismiss it: only
// an answer does.

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/media/sprite.h"
#include "platform/consent/consent_choice.h"

namespace wardlux::engine {
class Button;
class Runtime;
}  // namespace wardlux::engine

namespace wardlux::platform {

class ConsentForm {
 public:
  static constexpr const char* kRootName = "ConsentForm";
  // Above any canvas the app authors.
  static constexpr int kSortingOrder = 32000;

  inline static const char* const kTitle = "Your privacy";
  inline static const char* const kMessage =
      "This app and its advertising partners would like to use data from your device, such as "
      "its advertising identifier, to show you ads that suit you and to measure how they "
      "perform. If you do not consent, you still see ads, but they are not personalised.";
  inline static const char* const kConsentLabel = "Consent";
  inline static const char* const kDoNotConsentLabel = "Do not consent";

  using Answered = std::function<void(ConsentChoice)>;

  explicit ConsentForm(engine::Runtime& runtime) : runtime_(runtime) {}
  // Closes the form if it is up, without an answer.
  ~ConsentForm();
  ConsentForm(const ConsentForm&) = delete;
  ConsentForm& operator=(const ConsentForm&) = delete;

  // Shows the form; `onAnswered` runs once, from the tap's frame, and the
  // form is closed before it runs.
  void Show(Answered onAnswered);
  bool IsShown() const { return root_.Get() != nullptr; }
  void Close();

 private:
  // The answer the form leads to is drawn filled; the other one light.
  enum class Look { kFilled, kLight };

  void Answer(ConsentChoice choice);
  engine::Button& AddButton(engine::SceneObject& root, const engine::SpritePtr& sprite,
                            const char* name, const char* label, float y, Look look);

  engine::Runtime& runtime_;
  engine::Ref<engine::SceneObject> root_;
  Answered onAnswered_;
  int backKeyHook_ = 0;
};

}  // namespace wardlux::platform
