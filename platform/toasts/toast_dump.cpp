// Toast records in the dump's format.

#include "platform/toasts/toast_dump.h"

#include "platform/toasts/toast_overlay.h"

namespace wardlux::platform {

std::vector<engine::DumpToast> ToastDump(const ToastOverlay& toasts) {
  std::vector<engine::DumpToast> listed;
  for (const ToastRecord& toast : toasts.Records())
    listed.push_back({toast.text, toast.shownAt, toast.hiddenAt});
  return listed;
}

}  // namespace wardlux::platform
