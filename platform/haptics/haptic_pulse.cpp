// The haptic pulse: a fading frame around the screen.

#include "platform/haptics/haptic_pulse.h"

#include <algorithm>
#include <cmath>

namespace wardlux::platform {

namespace {

struct PulseLook {
  // The frame's thickness as a fraction of the screen's shorter side.
  float thickness;
  float opacity;
};

PulseLook LookOf(HapticKind kind) {
  return kind == HapticKind::kHeavyImpact ? PulseLook{0.016f, 0.95f} : PulseLook{0.008f, 0.6f};
}

// Falls in a straight line from 1 at the impact to 0 at kPulseSeconds: 0.05 s after it, 1 - 0.05 /
// 0.15 gives about 0.67. A record later than `now` counts as 0.
float FadeAt(const HapticRecord& record, double now) {
  const double age = now - record.at;
  if (age < 0 || age >= HapticPulse::kPulseSeconds)
    return 0;
  return static_cast<float>(1.0 - age / HapticPulse::kPulseSeconds);
}

const engine::Color kPulseColor{1.0f, 0.97f, 0.85f, 1.0f};

}  // namespace

void HapticPulse::Trigger(HapticKind kind, double now) {
  records_.push_back({kind, now});
}

const HapticRecord* HapticPulse::Strongest(double now, float& strength) const {
  const HapticRecord* strongest = nullptr;
  strength = 0;
  // Pulses are recorded in frame order, so only the last few can still show.
  for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
    // Stopping at the first expired record is right only while times never decrease along the
    // list.
    if (now - it->at >= kPulseSeconds)
      break;
    // Age and kind both count: a heavy pulse 0.06 s old has 0.6 * 0.95 = 0.57, so a fresh medium
    // one at 0.6 takes over.
    const float s = FadeAt(*it, now) * LookOf(it->kind).opacity;
    // The strict comparison lets the newer pulse win a tie, as the walk starts at the newest, and
    // leaves the result null when nothing shows.
    if (s > strength) {
      strength = s;
      strongest = &*it;
    }
  }
  return strongest;
}

float HapticPulse::Strength(double now) const {
  float strength = 0;
  Strongest(now, strength);
  return strength;
}

void HapticPulse::Draw(engine::Painter& painter, engine::Vector2 screenSize, double now) const {
  float strength = 0;
  const HapticRecord* strongest = Strongest(now, strength);
  if (!strongest || strength <= 0)
    return;
  const float side = std::min(screenSize.x, screenSize.y);
  // On a shorter side of 1080, a heavy frame is round(17.28) = 17 thick and a medium one
  // round(8.64) = 9. The minimum of 2 keeps the frame visible on small screens.
  const float thickness = std::max(2.0f, std::round(side * LookOf(strongest->kind).thickness));
  engine::Color color = kPulseColor;
  color.a = strength;
  const float w = screenSize.x;
  const float h = screenSize.y;
  painter.FillRect({0, 0, w, thickness}, color);
  painter.FillRect({0, h - thickness, w, thickness}, color);
  // The side bars run between the top and bottom ones, so the translucent colour is not laid twice
  // over the corners.
  painter.FillRect({0, thickness, thickness, h - 2 * thickness}, color);
  painter.FillRect({w - thickness, thickness, thickness, h - 2 * thickness}, color);
}

}  // namespace wardlux::platform
