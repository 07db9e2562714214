#pragma once
// The toasts as the automation dump lists them.

#include <vector>

#include "engine/automation/scene_dump.h"

namespace wardlux {

class ToastOverlay;

std::vector<DumpToast> ToastDump(const ToastOverlay& toasts);

}  // namespace wardlux
