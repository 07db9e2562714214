#pragma once
// One line of the server's request log.

#include <cstdint>
#include <string>

#include "tools/content_server/request_outcome.h"
#include "tools/content_server/served_host.h"

namespace wardlux::tools {

struct LoggedRequest {
  // Counts up from 1 over the server's life; clearing the log does not
  // reset it, so entries stay distinguishable across clears.
  std::uint64_t sequence = 0;
  ServedHost host = ServedHost::kPrimary;
  std::string method;
  // The decoded path without the query, as rules match it.
  std::string path;
  // What followed the '?' of the target, still encoded; empty without one.
  // Rules never see it, but clients that send their parameters there (the
  // ad requests) are checked by it.
  std::string query;
  // Seconds from the server's start to the request's arrival.
  double secondsSinceStart = 0;
  // The status line sent; 0 while pending and when the connection was
  // closed without one.
  int status = 0;
  RequestOutcome outcome = RequestOutcome::kPending;
  // The client's port of the connection: requests that share it came over
  // one kept-alive connection.
  int remotePort = 0;
  // Index of the fault rule that decided the response, -1 for none.
  int rule = -1;
};

}  // namespace wardlux::tools
