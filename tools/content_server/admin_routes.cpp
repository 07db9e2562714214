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
  admin.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (FromLoopback(request)) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = 403;
    response.set_content("{\"ok\":false,\"error\":\"loopback only\"}\n", kJson);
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
  auto clearRules = [&server](const httplib::Request&, httplib::Response& response) {
    server.ClearRules();
    Answer(response, Status::Success());
  };
  admin.Delete("/rules", clearRules);
  admin.Post("/rules/clear", clearRules);
  admin.Get("/log", [&server](const httplib::Request&, httplib::Response& response) {
    response.set_content(server.LogJson() + "\n", kJson);
  });
  auto clearLog = [&server](const httplib::Request&, httplib::Response& response) {
    server.ClearLog();
    Answer(response, Status::Success());
  };
  admin.Delete("/log", clearLog);
  admin.Post("/log/clear", clearLog);
  admin.Get("/settings", [&server](const httplib::Request&, httplib::Response& response) {
    response.set_content(FormatSettingsJson(server.Endpoints()), kJson);
  });
}

}  // namespace wardlux
