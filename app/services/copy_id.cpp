/*
 * Sets the clipboard first and then shows the toast through a service that may be absent, so the
 * copy does not depend on it.
 */
#include "app/services/copy_id.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/device/clipboard.h"
#include "platform/toasts/toasts.h"

namespace wardlux::app {

void CopyIdToClipboard(engine::Runtime& runtime, std::string_view id) {
  runtime.Services().Get<engine::Clipboard>().SetText(id);
  if (platform::Toasts* toasts = runtime.Services().Find<platform::Toasts>())
    toasts->Show(std::string(kIdCopiedToast));
}

}  // namespace wardlux::app
