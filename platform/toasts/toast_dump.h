#pragma once
// The toasts as the automation dump lists them.

#include <vector>

#include "engine/automation/scene_dump.h"

namespace wardlux::platform {

class ToastOverlay;

std::vector<engine::DumpToast> ToastDump(const ToastOverlay& toasts);

}  // namespace wardlux::platform
