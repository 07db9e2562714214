#pragma once
// What a listener calls for each request, on the request's connection
// thread; many connections call it at once.

#include <functional>

#include "tools/content_server/http_exchange.h"

namespace wardlux::tools {

using HttpHandler = std::function<void(HttpExchange&)>;

}  // namespace wardlux::tools
