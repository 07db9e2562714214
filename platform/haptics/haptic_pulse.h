#pragma once
// What the desktop shows in place of a vibration: for every haptic impact,
// a bright frame around the screen's edge that fades out over
// kPulseSeconds on the frame clock, thicker and brighter for a heavy impact
// than for a medium one. Impacts are recorded for the automation dump.

#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/render/painter.h"
#include "platform/haptics/haptics.h"

namespace wardlux::platform {

struct HapticRecord {
  HapticKind kind = HapticKind::kMediumImpact;
  // Frame-clock seconds of the frame that asked for it.
  double at = 0;
};

class HapticPulse {
 public:
  static constexpr double kPulseSeconds = 0.15;

  // Called on the main thread during the frame that asked for the impact.
  void Trigger(HapticKind kind, double now);
  // Draws the strongest pulse still fading at `now`, if any.
  void Draw(engine::Painter& painter, engine::Vector2 screenSize, double now) const;
  // How strongly the frame shows at `now`: 0 for none, up to 1.
  float Strength(double now) const;

  const std::vector<HapticRecord>& Records() const { return records_; }

 private:
  const HapticRecord* Strongest(double now, float& strength) const;

  std::vector<HapticRecord> records_;
};

}  // namespace wardlux::platform
