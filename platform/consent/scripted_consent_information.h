#pragma once
// The consent SDK for tests of the code that calls it: no server, no form
// and no file. An update succeeds with the status the test scripted (or
// fails with its error), and a form asked for while the status is
// kRequired is answered at once, making the status kObtained (or fails
// with the scripted error, leaving the status). Completions run in the
// poll phase of the next frame, as the real SDK's do. It records the
// parameters of every update and how many forms were shown.

#include <optional>
#include <utility>
#include <vector>

#include "platform/consent/consent_information.h"
#include "platform/consent/posted_completions.h"

namespace wardlux::engine {
class Runtime;
}  // namespace wardlux::engine

namespace wardlux::platform {

class ScriptedConsentInformation final : public ConsentInformation {
 public:
  // Offers itself as the runtime's ConsentInformation; must go before the
  // runtime.
  explicit ScriptedConsentInformation(engine::Runtime& runtime);
  ~ScriptedConsentInformation() override;
  ScriptedConsentInformation(const ScriptedConsentInformation&) = delete;
  ScriptedConsentInformation& operator=(const ScriptedConsentInformation&) = delete;

  void Update(const ConsentRequestParameters& parameters, UpdateSucceeded onSuccess,
              UpdateFailed onFailure) override;
  void LoadAndShowConsentFormIfRequired(FormDismissed onDismissed) override;
  ConsentStatus GetConsentStatus() const override { return status_; }

  // The script.
  void SetStatus(ConsentStatus status) { status_ = status; }
  void SucceedUpdatesWith(ConsentStatus status) {
    updateStatus_ = status;
    updateError_.reset();
  }
  void FailUpdatesWith(ConsentError error) { updateError_ = std::move(error); }
  void FailFormsWith(std::optional<ConsentError> error) { formError_ = std::move(error); }

  // What was asked.
  const std::vector<ConsentRequestParameters>& Updates() const { return updates_; }
  int FormsShown() const { return formsShown_; }

 private:
  engine::Runtime& runtime_;
  int hook_ = 0;
  ConsentStatus status_ = ConsentStatus::kUnknown;
  ConsentStatus updateStatus_ = ConsentStatus::kRequired;
  std::optional<ConsentError> updateError_;
  std::optional<ConsentError> formError_;
  std::vector<ConsentRequestParameters> updates_;
  int formsShown_ = 0;
  PostedCompletions completions_;
};

}  // namespace wardlux::platform
