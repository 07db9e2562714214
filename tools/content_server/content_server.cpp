// Assembly of the content server: certificates and the TLS context, one
// listener per served host, the admin listener, and the shared rules and
// log.

#include "tools/content_server/content_server.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/content_server/admin_routes.h"
#include "tools/content_server/content_handler.h"
#include "tools/content_server/fault_rules_json.h"
#include "tools/content_server/listener.h"
#include "tools/content_server/local_certificate_authority.h"
#include "tools/content_server/openssl_handles.h"
#include "tools/content_server/request_log.h"
#include "tools/content_server/request_log_json.h"
#include "tools/content_server/server_tls_context.h"

namespace wardlux::tools {

// Declared so that the listeners go first: they wait for every request,
// and requests use the handlers, the rules, the log and the TLS context.
struct ContentServer::Parts {
  FaultRuleSet rules;
  RequestLog log;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  SslContextHandle tls;
  std::unique_ptr<ContentHandler> primaryHandler;
  std::unique_ptr<ContentHandler> fallbackHandler;
  std::unique_ptr<Listener> primary;
  std::unique_ptr<Listener> fallback;
  std::unique_ptr<Listener> admin;
};

namespace {

// Scripts and tests keep few admin connections open at once.
constexpr int kAdminConnections = 16;

// Host names end up in certificate configuration strings and connect-to
// entries, where a comma or colon would change the meaning.
bool IsPlainHostName(const std::string& name) {
  if (name.empty() || name.size() > 253 || name.front() == '.' || name.front() == '-' ||
      name.back() == '.') {
    return false;
  }
  for (char c : name) {
    bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '.' || c == '-';
    if (!allowed) {
      return false;
    }
  }
  return true;
}

engine::Status CheckOptions(const ContentServerOptions& options) {
  if (!IsPlainHostName(options.primaryHost) || !IsPlainHostName(options.fallbackHost)) {
    return engine::Error{"host names may hold only letters, digits, dots and hyphens"};
  }
  if (options.primaryHost == options.fallbackHost) {
    return engine::Error{"the primary and fallback host names must differ"};
  }
  for (int port : {options.primaryPort, options.fallbackPort, options.adminPort}) {
    if (port < 0 || port > 65535) {
      return engine::Error{"a port must lie between 0 and 65535"};
    }
  }
  if (options.maxConnections < 1 || options.keepAliveSeconds < 1 ||
      options.keepAliveMaxRequests < 1) {
    return engine::Error{
        "connections, keep-alive seconds and keep-alive requests must be positive"};
  }
  if (options.transport == Transport::kHttps && options.stateDir.empty()) {
    return engine::Error{"HTTPS needs a state folder for its certificates"};
  }
  return engine::Status::Success();
}

std::vector<std::string> SubjectAltNames(const ContentServerOptions& options) {
  return {"DNS:" + options.primaryHost,
          "DNS:www." + options.primaryHost,
          "DNS:" + options.fallbackHost,
          "DNS:www." + options.fallbackHost,
          "DNS:localhost",
          "IP:127.0.0.1"};
}

ListenerSettings SettingsFor(const ContentServerOptions& options, int port, SSL_CTX* tls) {
  ListenerSettings settings;
  settings.port = port;
  settings.maxConnections = options.maxConnections;
  settings.connection.keepAlive = std::chrono::seconds(options.keepAliveSeconds);
  settings.connection.maxRequests = options.keepAliveMaxRequests;
  settings.tls = tls;
  return settings;
}

engine::Result<std::unique_ptr<Listener>> StartContentListener(const ContentServerOptions& options,
                                                               SSL_CTX* tls,
                                                               const ContentHandler& handler,
                                                               int port) {
  return Listener::Start(SettingsFor(options, port, tls),
                         [&handler](HttpExchange& exchange) { handler.Handle(exchange); });
}

}  // namespace

ContentServer::ContentServer() : parts_(std::make_unique<Parts>()) {}

ContentServer::~ContentServer() {
  Stop();
}

engine::Result<std::unique_ptr<ContentServer>> ContentServer::Start(
    const ContentServerOptions& options) {
  if (engine::Status status = CheckOptions(options); !status) {
    return status.GetError();
  }
  std::error_code error;
  std::filesystem::path root = std::filesystem::canonical(options.contentDir, error);
  if (error || !std::filesystem::is_directory(root, error)) {
    return engine::Error{"the content folder " + options.contentDir.string() + " is not a folder"};
  }
  // A client that hangs up mid-body must cost a failed write, not the whole
  // process; the signal disposition is process-wide by nature.
  std::signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<ContentServer> server(new ContentServer());
  server->contentRoot_ = root;
  server->endpoints_.transport = options.transport;
  server->endpoints_.primaryHost = options.primaryHost;
  server->endpoints_.fallbackHost = options.fallbackHost;
  if (options.transport == Transport::kHttps) {
    auto certificates = EnsureServerCertificates(options.stateDir, SubjectAltNames(options));
    if (!certificates) {
      return certificates.GetError();
    }
    server->certificates_ = std::move(certificates).Value();
    server->endpoints_.caFile = server->certificates_.caCertificate;
  }

  Parts& parts = *server->parts_;
  if (options.transport == Transport::kHttps) {
    auto tls = MakeServerTlsContext(server->certificates_);
    if (!tls) {
      return tls.GetError();
    }
    parts.tls = std::move(tls).Value();
  }
  parts.primaryHandler = std::make_unique<ContentHandler>(ServedHost::kPrimary, root, parts.rules,
                                                          parts.log, parts.start);
  parts.fallbackHandler = std::make_unique<ContentHandler>(ServedHost::kFallback, root, parts.rules,
                                                           parts.log, parts.start);

  auto primary =
      StartContentListener(options, parts.tls.get(), *parts.primaryHandler, options.primaryPort);
  if (!primary) {
    return engine::Error{"primary host: " + primary.ErrorMessage()};
  }
  parts.primary = std::move(primary).Value();
  auto fallback =
      StartContentListener(options, parts.tls.get(), *parts.fallbackHandler, options.fallbackPort);
  if (!fallback) {
    return engine::Error{"fallback host: " + fallback.ErrorMessage()};
  }
  parts.fallback = std::move(fallback).Value();
  server->endpoints_.primaryPort = parts.primary->Port();
  server->endpoints_.fallbackPort = parts.fallback->Port();

  if (options.admin == AdminEndpointMode::kEnabled) {
    ListenerSettings settings = SettingsFor(options, options.adminPort, nullptr);
    settings.maxConnections = kAdminConnections;
    ContentServer& self = *server;
    auto admin = Listener::Start(
        settings, [&self](HttpExchange& exchange) { AnswerAdminRequest(exchange, self); });
    if (!admin) {
      return engine::Error{"admin endpoint: " + admin.ErrorMessage()};
    }
    parts.admin = std::move(admin).Value();
    server->endpoints_.adminPort = parts.admin->Port();
  }
  return server;
}

void ContentServer::Stop() {
  for (auto* listener : {&parts_->admin, &parts_->primary, &parts_->fallback}) {
    if (*listener) {
      (*listener)->Stop();
    }
  }
}

int ContentServer::Port(ServedHost host) const {
  return host == ServedHost::kPrimary ? endpoints_.primaryPort : endpoints_.fallbackPort;
}

std::string ContentServer::Url(ServedHost host, std::string_view path) const {
  const std::string& name =
      host == ServedHost::kPrimary ? endpoints_.primaryHost : endpoints_.fallbackHost;
  std::string url = SchemeOf(endpoints_) + "://" + name;
  if (path.empty() || path.front() != '/') {
    url += '/';
  }
  url += path;
  return url;
}

engine::Status ContentServer::SetRules(std::vector<FaultRule> rules) {
  return parts_->rules.Replace(std::move(rules));
}

engine::Status ContentServer::SetRulesJson(std::string_view text) {
  auto rules = ParseFaultRulesJson(text);
  if (!rules) {
    return rules.GetError();
  }
  return SetRules(std::move(rules).Value());
}

engine::Status ContentServer::LoadRulesFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return engine::Error{"cannot read the rules file " + file.string()};
  }
  std::ostringstream text;
  text << stream.rdbuf();
  if (engine::Status status = SetRulesJson(text.str()); !status) {
    return engine::Error{file.string() + ": " + status.ErrorMessage()};
  }
  return engine::Status::Success();
}

void ContentServer::ClearRules() {
  parts_->rules.Clear();
}

std::vector<FaultRuleSet::Entry> ContentServer::Rules() const {
  return parts_->rules.Entries();
}

std::vector<LoggedRequest> ContentServer::Log() const {
  return parts_->log.Entries();
}

std::string ContentServer::LogJson() const {
  return FormatRequestLogJson(parts_->log.Entries());
}

void ContentServer::ClearLog() {
  parts_->log.Clear();
}

}  // namespace wardlux::tools
