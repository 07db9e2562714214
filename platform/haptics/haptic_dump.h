#pragma once
// The haptic impacts as the automation dump lists them.

#include <vector>

#include "engine/automation/scene_dump.h"

namespace wardlux::platform {

class HapticPulse;

std::vector<engine::DumpHaptic> HapticDump(const HapticPulse& pulse);

}  // namespace wardlux::platform
