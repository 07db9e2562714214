#pragma once
// The haptic impacts as the automation dump lists them.

#include <vector>

#include "engine/automation/scene_dump.h"

namespace wardlux {

class HapticPulse;

std::vector<DumpHaptic> HapticDump(const HapticPulse& pulse);

}  // namespace wardlux
