// Route table of the admin endpoint.

#include "tools/content_server/admin_routes.h"

#include <optional>
#include <string>

#include <httplib.h>

#include "engine/json/json.h"
#include "tools/content_server/content_server.h"
#include "tools/content_server/fault_rules_json.h"

namespace wardlux {
namespace {

constexpr const char* kJson = "application/json";

struct AdminAnswer {
  bool ok = true;
  std::optional<std::string> error;
  WARDLUX_JSON(AdminAnswer, ok, error)
};

void Answer(httplib::Response& response, const Status& status) {
  AdminAnswer answer;
  answer.ok = status.Ok();
  if (!status.Ok()) {
    answer.error = status.ErrorMessage();
    response.status = 400;
  }
  response.set_content(ToJson(answer) + "\n", kJson);
}

bool FromLoopback(const httplib::Request& request) {
  return request.remote_addr.rfind("127.", 0) == 0 || request.remote_addr == "::1" ||
         request.remote_addr.rfind("::ffff:127.", 0) == 0;
}

}  // namespace

void InstallAdminRoutes(httplib::Server& admin, ContentServer& server) {
  // Clearing is answered before routing because httplib's routing reads a
  // POST or DELETE body first, and without a Content-Length (as
  // `curl -X POST` sends it) it waits for the client to close. The connection
  // is closed after the answer, since a body, if one came, was not read.
  admin.set_pre_routing_handler(
      [&server](const httplib::Request& request, httplib::Response& response) {
        if (!FromLoopback(request)) {
          response.status = 403;
          response.set_content("{\"ok\":false,\"error\":\"loopback only\"}\n", kJson);
          return httplib::Server::HandlerResponse::Handled;
        }
        const bool clearRules = (request.method == "DELETE" && request.path == "/rules") ||
                                (request.method == "POST" && request.path == "/rules/clear");
        const bool clearLog = (request.method == "DELETE" && request.path == "/log") ||
                              (request.method == "POST" && request.path == "/log/clear");
        if (!clearRules && !clearLog) {
          return httplib::Server::HandlerResponse::Unhandled;
        }
        if (clearRules) {
          server.ClearRules();
        } else {
          server.ClearLog();
        }
        response.set_header("Connection", "close");
        Answer(response, Status::Success());
        return httplib::Server::HandlerResponse::Handled;
      });
  admin.Get("/rules", [&server](const httplib::Request&, httplib::Response& response) {
    response.set_content(FormatFaultRulesJson(server.Rules()) + "\n", kJson);
  });
  auto replaceRules = [&server](const httplib::Request& request, httplib::Response& response) {
    Answer(response, server.SetRulesJson(request.body));
  };
  admin.Put("/rules", replaceRules);
  admin.Post("/rules", replaceRules);
  admin.Get("/log", [&server](const httplib::Request&, httplib::Response& response) {
    response.set_content(server.LogJson() + "\n", kJson);
  });
  admin.Get("/settings", [&server](const httplib::Request&, httplib::Response& response) {
    response.set_content(FormatSettingsJson(server.Endpoints()), kJson);
  });
}

}  // namespace wardlux
