// The consent form's widgets and its hold on the input.

#include "platform/consent/consent_form.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/math/color32.h"
#include "engine/core/runtime.h"
#include "engine/device/input.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text.h"

namespace wardlux::platform {

namespace {

// Canvas units: the form is laid out for a screen 1080 wide and scales
// with the screen's width, as a phone's dialog keeps its proportions.
constexpr engine::Vector2 kReferenceScreen{1080, 1920};
constexpr float kPanelWidth = 920;
constexpr float kPanelHeight = 800;
constexpr float kContentWidth = 820;
constexpr float kButtonHeight = 112;
// Inside the card: the margin above the title and below the buttons, the
// title's and the text's heights, and the gaps between them.
constexpr float kTopMargin = 60;
constexpr float kBottomMargin = 50;
constexpr float kTitleHeight = 80;
constexpr float kTitleGap = 20;
constexpr float kMessageHeight = 330;
constexpr float kButtonGap = 24;
constexpr float kCornerPixels = 28;

const engine::Color kBackdrop{0, 0, 0, 0.6f};
const engine::Color kPanel = engine::Color::White();
const engine::Color kTitleInk{0.12f, 0.12f, 0.14f, 1};
const engine::Color kMessageInk{0.30f, 0.31f, 0.34f, 1};
const engine::Color kPrimary{0.10f, 0.45f, 0.91f, 1};
const engine::Color kPrimaryInk = engine::Color::White();
const engine::Color kSecondary{0.91f, 0.93f, 0.97f, 1};
const engine::Color kSecondaryInk{0.10f, 0.36f, 0.78f, 1};

// A white square with rounded corners, one pixel soft at the edge, drawn
// sliced so that every card and button keeps the same corners.
engine::SpritePtr RoundedSprite() {
  constexpr int kSize = static_cast<int>(kCornerPixels) * 2 + 2;
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(kSize) * kSize);
  const float radius = kCornerPixels;
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      const float x = static_cast<float>(column) + 0.5f;
      const float y = static_cast<float>(row) + 0.5f;
      const float nearestX = std::clamp(x, radius, kSize - radius);
      const float nearestY = std::clamp(y, radius, kSize - radius);
      const float distance = std::hypot(x - nearestX, y - nearestY) - radius;
      const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
      pixels[static_cast<std::size_t>(row) * kSize + column] =
          engine::Color32{255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255))};
    }
  }
  engine::TexturePtr texture = engine::Texture::FromPixels(kSize, kSize, std::move(pixels)).Value();
  return engine::Sprite::WholeTexture(texture, {0.5f, 0.5f});
}

engine::LayoutRect& Place(engine::SceneObject& object, engine::Vector2 size, float y) {
  engine::LayoutRect& rect = object.AddComponent<engine::LayoutRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({0, y});
  return rect;
}

engine::Image& AddRounded(engine::SceneObject& object, const engine::SpritePtr& sprite,
                          engine::Color color) {
  engine::Image& image = object.AddComponent<engine::Image>();
  image.SetSprite(sprite);
  image.SetType(engine::ImageType::kSliced);
  image.SetBorder({kCornerPixels, kCornerPixels, kCornerPixels, kCornerPixels});
  image.SetColor(color);
  return image;
}

engine::Text& AddText(engine::SceneObject& object, const char* text, int size,
                      engine::FontStyle style, engine::Alignment alignment, engine::Color ink) {
  engine::Text& widget = object.AddComponent<engine::Text>();
  widget.SetText(text);
  widget.SetFontSize(size);
  widget.SetStyle(style);
  widget.SetAlignment(alignment);
  widget.SetColor(ink);
  return widget;
}

}  // namespace

ConsentForm::~ConsentForm() {
  Close();
}

void ConsentForm::Show(Answered onAnswered) {
  Close();
  onAnswered_ = std::move(onAnswered);

  engine::SceneObject& root = runtime_.CreateObject(kRootName);
  runtime_.MarkSurvivesSceneChanges(root);
  root.AddComponent<engine::LayoutRect>();
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.SetScaleMode(engine::CanvasScaleMode::kScaleWithScreenSize);
  canvas.SetReferenceResolution(kReferenceScreen);
  canvas.SetMatchWidthOrHeight(0);
  canvas.SetSortingOrder(kSortingOrder);
  // The backdrop takes the presses that miss the card, and nothing above
  // it handles them, so they end here.
  root.AddComponent<engine::Image>().SetColor(kBackdrop);

  const engine::SpritePtr rounded = RoundedSprite();
  engine::SceneObject& panel = root.CreateChild("Panel");
  Place(panel, {kPanelWidth, kPanelHeight}, 0);
  AddRounded(panel, rounded, kPanel);

  float y = kPanelHeight / 2 - kTopMargin;
  engine::SceneObject& title = root.CreateChild("Title");
  Place(title, {kContentWidth, kTitleHeight}, y - kTitleHeight / 2);
  AddText(title, kTitle, 52, engine::FontStyle::kBold, engine::Alignment::kMiddleLeft, kTitleInk);
  y -= kTitleHeight + kTitleGap;

  engine::SceneObject& message = root.CreateChild("Message");
  Place(message, {kContentWidth, kMessageHeight}, y - kMessageHeight / 2);
  AddText(message, kMessage, 36, engine::FontStyle::kNormal, engine::Alignment::kUpperLeft,
          kMessageInk)
      .SetLineSpacing(1.15f);

  // The buttons stand on the card's bottom, consenting above declining.
  const float lowest = -kPanelHeight / 2 + kBottomMargin + kButtonHeight / 2;
  AddButton(root, rounded, "Consent", kConsentLabel, lowest + kButtonHeight + kButtonGap,
            Look::kFilled)
      .OnClick()
      .AddListener([this] { Answer(ConsentChoice::kConsent); });
  AddButton(root, rounded, "DoNotConsent", kDoNotConsentLabel, lowest, Look::kLight)
      .OnClick()
      .AddListener([this] { Answer(ConsentChoice::kDoNotConsent); });

  root_ = &root;
  // Runs after the input's latch, which was hooked in when the UI was
  // installed, and before any component reads the key.
  backKeyHook_ = runtime_.AddFrameHook(engine::FramePhase::kPoll, [this] {
    if (engine::Input* input = runtime_.Services().Find<engine::Input>())
      input->ConsumeBackPress();
  });
}

engine::Button& ConsentForm::AddButton(engine::SceneObject& root, const engine::SpritePtr& sprite,
                                       const char* name, const char* label, float y, Look look) {
  const bool filled = look == Look::kFilled;
  engine::SceneObject& object = root.CreateChild(name);
  Place(object, {kContentWidth, kButtonHeight}, y);
  engine::Image& face = AddRounded(object, sprite, filled ? kPrimary : kSecondary);
  engine::Button& button = object.AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  engine::SceneObject& text = object.CreateChild("Label");
  engine::LayoutRect& fill = text.AddComponent<engine::LayoutRect>();
  fill.SetAnchors({0, 0}, {1, 1});
  fill.SetSizeDelta({0, 0});
  AddText(text, label, 40, engine::FontStyle::kBold, engine::Alignment::kMiddleCenter,
          filled ? kPrimaryInk : kSecondaryInk);
  return button;
}

void ConsentForm::Close() {
  if (backKeyHook_) {
    runtime_.RemoveFrameHook(backKeyHook_);
    backKeyHook_ = 0;
  }
  if (engine::SceneObject* root = root_.Get()) {
    // The buttons stay until the end of the frame; a second tap in it must
    // not answer again.
    for (const char* name : {"Consent", "DoNotConsent"}) {
      if (engine::SceneObject* child = root->FindChild(name)) {
        if (engine::Button* button = child->GetComponent<engine::Button>())
          button->OnClick().RemoveAllListeners();
      }
    }
    runtime_.Destroy(*root);
  }
  root_ = nullptr;
}

void ConsentForm::Answer(ConsentChoice choice) {
  Answered onAnswered = std::move(onAnswered_);
  onAnswered_ = nullptr;
  Close();
  if (onAnswered)
    onAnswered(choice);
}

}  // namespace wardlux::platform
