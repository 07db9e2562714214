#pragma once
// How the server ended a logged request.
//
//   kPending    the request has arrived and is not answered yet (a delay
//               rule may be holding it).
//   kServed     a complete response went out (any status).
//   kClosed     the connection was shut down without a response.
//   kTruncated  headers and part of the body went out, then the connection
//               closed on purpose.
//   kAborted    the response was cut short against the server's intent: the
//               client went away mid-body or the server stopped.

#include <string_view>

namespace wardlux::tools {

enum class RequestOutcome { kPending, kServed, kClosed, kTruncated, kAborted };

// "pending", "served", "closed", "truncated", "aborted".
std::string_view RequestOutcomeName(RequestOutcome outcome);

}  // namespace wardlux::tools
