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
// Answers are JSON ({"ok":true} or {"ok":false,"error":"..."} for changes).
// Requests from anything but a loopback address are refused with 403, on
// top of the port being bound to 127.0.0.1.

namespace httplib {
class Server;
}

namespace wardlux {

class ContentServer;

// `server` must outlive the routes' use, which Listener::Stop guarantees.
void InstallAdminRoutes(httplib::Server& admin, ContentServer& server);

}  // namespace wardlux
