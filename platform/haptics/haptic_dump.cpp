// Haptic records in the dump's format.

#include "platform/haptics/haptic_dump.h"

#include "platform/haptics/haptic_pulse.h"

namespace wardlux::platform {

// Lists the impacts in the order they were triggered, with their times unchanged; a kind other
// than the heavy one is written as "medium".
std::vector<engine::DumpHaptic> HapticDump(const HapticPulse& pulse) {
  std::vector<engine::DumpHaptic> listed;
  for (const HapticRecord& impact : pulse.Records())
    listed.push_back({impact.kind == HapticKind::kHeavyImpact ? "heavy" : "medium", impact.at});
  return listed;
}

}  // namespace wardlux::platform
