// Route table of the admin endpoint.

#include "tools/content_server/admin_routes.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/json/json.h"
#include "tools/content_server/content_server.h"
#include "tools/content_server/fault_rules_json.h"

namespace wardlux::tools {
namespace {

constexpr const char* kJson = "application/json";

struct AdminAnswer {
  bool ok = true;
  std::optional<std::string> error;
  WARDLUX_JSON(AdminAnswer, ok, error)
};

void Answer(HttpExchange& exchange, int status, const engine::Status& outcome) {
  AdminAnswer answer;
  answer.ok = outcome.Ok();
  if (!outcome.Ok()) {
    answer.error = outcome.ErrorMessage();
  }
  exchange.Respond(status, kJson, engine::ToJson(answer) + "\n");
}

void Answer(HttpExchange& exchange, const engine::Status& outcome) {
  Answer(exchange, outcome.Ok() ? 200 : 400, outcome);
}

bool FromLoopback(const std::string& address) {
  return address.rfind("127.", 0) == 0;
}

struct Route {
  const char* method;
  const char* path;
  std::function<void(HttpExchange&, ContentServer&)> answer;
};

const std::vector<Route>& Routes() {
  static const std::vector<Route> routes = {
      {"GET", "/rules",
       [](HttpExchange& exchange, ContentServer& server) {
         exchange.Respond(200, kJson, FormatFaultRulesJson(server.Rules()) + "\n");
       }},
      {"PUT", "/rules",
       [](HttpExchange& exchange, ContentServer& server) {
         Answer(exchange, server.SetRulesJson(exchange.Request().body));
       }},
      {"POST", "/rules",
       [](HttpExchange& exchange, ContentServer& server) {
         Answer(exchange, server.SetRulesJson(exchange.Request().body));
       }},
      {"DELETE", "/rules",
       [](HttpExchange& exchange, ContentServer& server) {
         server.ClearRules();
         Answer(exchange, engine::Status::Success());
       }},
      {"POST", "/rules/clear",
       [](HttpExchange& exchange, ContentServer& server) {
         server.ClearRules();
         Answer(exchange, engine::Status::Success());
       }},
      {"GET", "/log",
       [](HttpExchange& exchange, ContentServer& server) {
         exchange.Respond(200, kJson, server.LogJson() + "\n");
       }},
      {"DELETE", "/log",
       [](HttpExchange& exchange, ContentServer& server) {
         server.ClearLog();
         Answer(exchange, engine::Status::Success());
       }},
      {"POST", "/log/clear",
       [](HttpExchange& exchange, ContentServer& server) {
         server.ClearLog();
         Answer(exchange, engine::Status::Success());
       }},
      {"GET", "/settings",
       [](HttpExchange& exchange, ContentServer& server) {
         exchange.Respond(200, kJson, FormatSettingsJson(server.Endpoints()));
       }},
  };
  return routes;
}

}  // namespace

void AnswerAdminRequest(HttpExchange& exchange, ContentServer& server) {
  if (!FromLoopback(exchange.Peer().address)) {
    Answer(exchange, 403, engine::Error{"loopback only"});
    return;
  }
  const HttpServerRequest& request = exchange.Request();
  // HEAD is answered as GET without the body.
  const std::string method = request.method == "HEAD" ? "GET" : request.method;
  std::string allowed;
  for (const Route& route : Routes()) {
    if (request.path != route.path) {
      continue;
    }
    if (method == route.method) {
      route.answer(exchange, server);
      return;
    }
    allowed += allowed.empty() ? route.method : std::string(", ") + route.method;
  }
  if (allowed.empty()) {
    Answer(exchange, 404, engine::Error{"no such route"});
    return;
  }
  exchange.AddHeader("Allow", allowed);
  Answer(exchange, 405, engine::Error{"the method is not allowed here"});
}

}  // namespace wardlux::tools
