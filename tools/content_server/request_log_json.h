#pragma once
// The request log as JSON, as the admin endpoint's GET /log serves it:
//
//   {"requests":[{"sequence":1,"host":"primary","method":"GET",
//     "path":"/apps/Wardlux/feeds/shirts.json","secondsSinceStart":0.0123,
//     "status":200,"outcome":"served","remotePort":51234,"rule":-1}, ...]}
//
// "host" is "primary" or "fallback"; "outcome" is "pending", "served",
// "closed", "truncated" or "aborted" (request_outcome.h); "status" is 0 while
// pending and for a connection closed without a response; "rule" is the
// index of the deciding fault rule or -1.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "tools/content_server/logged_request.h"

namespace wardlux::tools {

std::string FormatRequestLogJson(const std::vector<LoggedRequest>& entries);

// The reverse, for processes that read the log from the admin endpoint.
engine::Result<std::vector<LoggedRequest>> ParseRequestLogJson(std::string_view text);

}  // namespace wardlux::tools
