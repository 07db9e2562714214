#pragma once
// The admin endpoint of a content server: plain HTTP on its own 127.0.0.1
// port, for tests and scripts in other processes.
//
//   GET    /rules          the rules in force, with their uses so far
//   PUT    /rules          replace the rules (body: the rules file format);
//   POST   /rules            400 with the reason when the body is refused
//   DELETE /rules          clear the rules
//   POST   /rules/clear      (the same, for clients without DELETE)
//   GET    /log            the request log (request_log_json.h)
//   DELETE /log            clear the log
//   POST   /log/clear        (the same)
//   GET    /settings       the settings fragment (content_server_endpoints.h)
//
// Answers are JSON ({"ok":true} or {"ok":false,"error":"..."} for changes;
// 404 for an unknown path, 405 for a method a path does not take).
// Requests from anything but a loopback address are refused with 403, on
// top of the port being bound to 127.0.0.1.

#include "tools/content_server/http_exchange.h"

namespace wardlux::tools {

class ContentServer;

// `server` must outlive the request, which Listener::Stop guarantees.
void AnswerAdminRequest(HttpExchange& exchange, ContentServer& server);

}  // namespace wardlux::tools
