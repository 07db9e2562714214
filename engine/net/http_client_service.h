#pragma once
// Makes an HttpClient a service of a runtime: components find it with
// `GetRuntime().Services().Get<HttpClient>()`, and its poll runs in the
// poll phase of every frame, before the task steps that look at requests.
// The program keeps the client alive while it is installed.

#include "engine/core/runtime.h"
#include "engine/net/http_client.h"

namespace wardlux::engine {

// Returns the frame hook's id, for UninstallHttpClient.
int InstallHttpClient(Runtime& runtime, HttpClient& client);
void UninstallHttpClient(Runtime& runtime, int hookId);

}  // namespace wardlux::engine
