#pragma once
// The phone's haptics plug-in: two kinds of short impact feedback. The app
// reaches it as a runtime service; without one, vibration does nothing.

namespace wardlux::platform {

enum class HapticKind { kHeavyImpact, kMediumImpact };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void HeavyImpact() = 0;
  virtual void MediumImpact() = 0;
};

}  // namespace wardlux::platform
