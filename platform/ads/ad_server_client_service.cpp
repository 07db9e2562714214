// Wiring of the ad server client into a runtime.

#include "platform/ads/ad_server_client_service.h"

namespace wardlux::platform {

int InstallAdServerClient(engine::Runtime& runtime, AdServerClient& client) {
  runtime.Services().Provide<AdServerClient>(client);
  return runtime.AddFrameHook(engine::FramePhase::kPoll, [&runtime, &client] {
    client.Poll();
    // Checked after the poll, so loads started by callbacks count too. Asking for a frame keeps
    // the polls coming until the last load is done.
    if (client.InFlightCount() > 0)
      runtime.RequestNextFrame();
  });
}

void UninstallAdServerClient(engine::Runtime& runtime, int hookId) {
  // The hook refers to the client by reference, so this must run before the client is destroyed.
  runtime.RemoveFrameHook(hookId);
  runtime.Services().Withdraw<AdServerClient>();
}

}  // namespace wardlux::platform
