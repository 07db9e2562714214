#pragma once
// Makes an AdServerClient a service of a runtime, polled in the poll phase
// of every frame. Install it after the HTTP client (InstallHttpClient), so
// that within a frame the answers arrive before the loads look at them.

#include "engine/core/runtime.h"
#include "platform/ads/ad_server_client.h"

namespace wardlux::platform {

// Returns the frame hook's id, for UninstallAdServerClient.
int InstallAdServerClient(engine::Runtime& runtime, AdServerClient& client);
void UninstallAdServerClient(engine::Runtime& runtime, int hookId);

}  // namespace wardlux::platform
