// Wiring of the HTTP client into a runtime.

#include "engine/net/http_client_service.h"

namespace wardlux::engine {

int InstallHttpClient(Runtime& runtime, HttpClient& client) {
  runtime.Services().Provide<HttpClient>(client);
  return runtime.AddFrameHook(FramePhase::kPoll, [&runtime, &client] {
    client.Poll();
    // Answers arrive only when polled.
    if (client.InFlightCount() > 0)
      runtime.RequestNextFrame();
  });
}

void UninstallHttpClient(Runtime& runtime, int hookId) {
  runtime.RemoveFrameHook(hookId);
  runtime.Services().Withdraw<HttpClient>();
}

}  // namespace wardlux::engine
