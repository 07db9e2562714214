// Toast queueing on the frame clock and the pill drawing.

#include "platform/toasts/toast_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font_set.h"
#include "engine/render/text_drawing.h"

namespace wardlux::platform {

namespace {

// Frame times are sums of float steps, so "two seconds later" is compared
// with a little slack rather than exactly.
constexpr double kTimeSlack = 1e-6;

// Proportions of a phone's toast, as fractions of the screen's width (the
// text about 14 points on a 1080-pixel-wide phone).
constexpr float kTextSize = 0.040f;
constexpr float kPaddingX = 0.045f;
constexpr float kPaddingY = 0.028f;
constexpr float kMaxWidth = 0.84f;
// The pill's bottom edge above the safe area, as a fraction of the height.
constexpr float kBottomMargin = 0.08f;

const engine::Color kPillColor{0.2f, 0.2f, 0.2f, 0.92f};
const engine::Color kTextColor = engine::Color::White();

}  // namespace

void ToastOverlay::Show(std::string message) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    records_.push_back(ToastRecord{std::move(message), {}, {}});
    wake = wake_;
  }
  // Outside the lock: the wake-up may post, and a post may run Update.
  if (wake)
    wake();
}

void ToastOverlay::SetWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void ToastOverlay::Update(double now) {
  std::lock_guard lock(mutex_);
  if (current_ && now + kTimeSlack >= *records_[*current_].hiddenAt)
    current_.reset();
  if (!current_ && next_ < records_.size()) {
    ToastRecord& record = records_[next_];
    record.shownAt = now;
    record.hiddenAt = now + kToastSeconds;
    current_ = next_++;
  }
}

std::optional<ToastRecord> ToastOverlay::Current() const {
  std::lock_guard lock(mutex_);
  if (!current_)
    return std::nullopt;
  return records_[*current_];
}

std::vector<ToastRecord> ToastOverlay::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

void ToastOverlay::BuildPill(int width, int height) {
  if (width == pillWidth_ && height == pillHeight_)
    return;
  pillWidth_ = width;
  pillHeight_ = height;
  pill_.assign(static_cast<std::size_t>(width) * height, 0);
  // Coverage of a stadium: the distance from each pixel centre to the
  // segment between the two end circles' centres, less the radius, gives
  // an edge one pixel soft.
  const float radius = static_cast<float>(height) * 0.5f;
  const float left = radius;
  const float right = std::max(left, static_cast<float>(width) - radius);
  for (int row = 0; row < height; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    for (int column = 0; column < width; ++column) {
      const float x = static_cast<float>(column) + 0.5f;
      const float nearestX = std::clamp(x, left, right);
      const float distance = std::hypot(x - nearestX, y - radius) - radius;
      const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
      pill_[static_cast<std::size_t>(row) * width + column] =
          static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
}

void ToastOverlay::Draw(engine::Painter& painter, engine::FontSet& fonts,
                        engine::Vector2 screenSize, float safeBottom, double now) {
  std::string text;
  double hiddenAt = 0;
  {
    std::lock_guard lock(mutex_);
    if (!current_)
      return;
    text = records_[*current_].text;
    hiddenAt = *records_[*current_].hiddenAt;
  }
  const float opacity = static_cast<float>(std::clamp((hiddenAt - now) / kFadeSeconds, 0.0, 1.0));
  if (opacity <= 0)
    return;

  const float width = screenSize.x;
  engine::TextStyle style;
  style.pixelSize = std::max(8, static_cast<int>(std::lround(width * kTextSize)));
  style.anchor = engine::TextAnchor::kUpperCenter;
  style.wrap = engine::LineWrap::kWord;
  const float paddingX = std::round(width * kPaddingX);
  const float paddingY = std::round(width * kPaddingY);
  const float maxTextWidth = std::max(1.0f, width * kMaxWidth - 2 * paddingX);
  engine::FontChain& font = fonts.Regular();
  const engine::Vector2 measured = engine::MeasureText(font, text, style, maxTextWidth, layout_);
  // A pixel of slack keeps the second layout from wrapping a line that the
  // measurement fitted exactly.
  const engine::Vector2 textBox{std::ceil(measured.x) + 1, std::ceil(measured.y)};
  layout_.Layout(font, text, style, textBox);

  const int pillHeight = static_cast<int>(textBox.y + 2 * paddingY);
  const int pillWidth = std::max(pillHeight, static_cast<int>(textBox.x + 2 * paddingX));
  BuildPill(pillWidth, pillHeight);
  const int left = static_cast<int>(std::lround((width - static_cast<float>(pillWidth)) * 0.5f));
  const int bottom = static_cast<int>(std::lround(safeBottom + screenSize.y * kBottomMargin));
  const int top = bottom + pillHeight;

  engine::Color pill = kPillColor;
  pill.a *= opacity;
  painter.DrawCoverage(engine::CoverageBitmap{pill_.data(), pillWidth, pillHeight, pillWidth}, left,
                       top, pill);
  engine::Color ink = kTextColor;
  ink.a *= opacity;
  // The text box sits centred in the pill; the placement names its
  // lower-left corner.
  engine::TextPlacement placement;
  placement.origin = {static_cast<float>(left) + (static_cast<float>(pillWidth) - textBox.x) * 0.5f,
                      static_cast<float>(top) - paddingY - textBox.y};
  engine::DrawText(painter, layout_, placement, ink);
}

}  // namespace wardlux::platform
