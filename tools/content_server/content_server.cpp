// Assembly of the content server: certificates, one listener per served
// host, the admin listener, and the shared rules, log and stop signal.

#include "tools/content_server/content_server.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <system_error>

#include <httplib.h>

#include "tools/content_server/admin_routes.h"
#include "tools/content_server/backlog_server.h"
#include "tools/content_server/content_handler.h"
#include "tools/content_server/fault_rules_json.h"
#include "tools/content_server/listener.h"
#include "tools/content_server/local_certificate_authority.h"
#include "tools/content_server/request_log.h"
#include "tools/content_server/request_log_json.h"
#include "tools/content_server/stop_signal.h"

namespace wardlux {

struct ContentServer::Parts {
  FaultRuleSet rules;
  RequestLog log;
  StopSignal stop;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::unique_ptr<ContentHandler> primaryHandler;
  std::unique_ptr<ContentHandler> fallbackHandler;
  std::unique_ptr<Listener> primary;
  std::unique_ptr<Listener> fallback;
  std::unique_ptr<Listener> admin;
};

namespace {

constexpr int kAdminThreads = 4;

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

Status CheckOptions(const ContentServerOptions& options) {
  if (!IsPlainHostName(options.primaryHost) || !IsPlainHostName(options.fallbackHost)) {
    return Error{"host names may hold only letters, digits, dots and hyphens"};
  }
  if (options.primaryHost == options.fallbackHost) {
    return Error{"the primary and fallback host names must differ"};
  }
  for (int port : {options.primaryPort, options.fallbackPort, options.adminPort}) {
    if (port < 0 || port > 65535) {
      return Error{"a port must lie between 0 and 65535"};
    }
  }
  if (options.workerThreads < 1 || options.keepAliveSeconds < 1 ||
      options.keepAliveMaxRequests < 1) {
    return Error{"worker threads, keep-alive seconds and keep-alive requests must be positive"};
  }
  if (options.transport == Transport::kHttps && options.stateDir.empty()) {
    return Error{"HTTPS needs a state folder for its certificates"};
  }
  return Status::Success();
}

std::vector<std::string> SubjectAltNames(const ContentServerOptions& options) {
  return {"DNS:" + options.primaryHost,
          "DNS:www." + options.primaryHost,
          "DNS:" + options.fallbackHost,
          "DNS:www." + options.fallbackHost,
          "DNS:localhost",
          "IP:127.0.0.1"};
}

std::unique_ptr<httplib::Server> MakeHttpServer(const ContentServerOptions& options,
                                                const ServerCertificates& certificates) {
  if (options.transport == Transport::kHttp) {
    return std::make_unique<BacklogServer<httplib::Server>>();
  }
  const std::string certificate = certificates.serverCertificate.string();
  const std::string key = certificates.serverKey.string();
  return std::make_unique<BacklogServer<httplib::SSLServer>>([certificate, key](SSL_CTX& context) {
    return SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION) == 1 &&
           SSL_CTX_use_certificate_chain_file(&context, certificate.c_str()) == 1 &&
           SSL_CTX_use_PrivateKey_file(&context, key.c_str(), SSL_FILETYPE_PEM) == 1 &&
           SSL_CTX_check_private_key(&context) == 1;
  });
}

void ConfigureThreads(httplib::Server& server, int threads) {
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
}

Result<std::unique_ptr<Listener>> StartContentListener(const ContentServerOptions& options,
                                                       const ServerCertificates& certificates,
                                                       const ContentHandler& handler, int port) {
  std::unique_ptr<httplib::Server> server = MakeHttpServer(options, certificates);
  ConfigureThreads(*server, options.workerThreads);
  server->set_keep_alive_max_count(static_cast<size_t>(options.keepAliveMaxRequests));
  server->set_keep_alive_timeout(options.keepAliveSeconds);
  server->set_tcp_nodelay(true);
  server->set_pre_routing_handler(
      [&handler](const httplib::Request& request, httplib::Response& response) {
        handler.Handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
      });
  return Listener::Start(std::move(server), port);
}

}  // namespace

ContentServer::ContentServer() : parts_(std::make_unique<Parts>()) {}

ContentServer::~ContentServer() {
  Stop();
}

Result<std::unique_ptr<ContentServer>> ContentServer::Start(const ContentServerOptions& options) {
  if (Status status = CheckOptions(options); !status) {
    return status.GetError();
  }
  std::error_code error;
  std::filesystem::path root = std::filesystem::canonical(options.contentDir, error);
  if (error || !std::filesystem::is_directory(root, error)) {
    return Error{"the content folder " + options.contentDir.string() + " is not a folder"};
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
  parts.primaryHandler = std::make_unique<ContentHandler>(ServedHost::kPrimary, root, parts.rules,
                                                          parts.log, parts.stop, parts.start);
  parts.fallbackHandler = std::make_unique<ContentHandler>(ServedHost::kFallback, root, parts.rules,
                                                           parts.log, parts.stop, parts.start);

  auto primary = StartContentListener(options, server->certificates_, *parts.primaryHandler,
                                      options.primaryPort);
  if (!primary) {
    return Error{"primary host: " + primary.ErrorMessage()};
  }
  parts.primary = std::move(primary).Value();
  auto fallback = StartContentListener(options, server->certificates_, *parts.fallbackHandler,
                                       options.fallbackPort);
  if (!fallback) {
    return Error{"fallback host: " + fallback.ErrorMessage()};
  }
  parts.fallback = std::move(fallback).Value();
  server->endpoints_.primaryPort = parts.primary->Port();
  server->endpoints_.fallbackPort = parts.fallback->Port();

  if (options.admin == AdminEndpointMode::kEnabled) {
    auto adminServer = std::make_unique<BacklogServer<httplib::Server>>();
    ConfigureThreads(*adminServer, kAdminThreads);
    InstallAdminRoutes(*adminServer, *server);
    auto admin = Listener::Start(std::move(adminServer), options.adminPort);
    if (!admin) {
      return Error{"admin endpoint: " + admin.ErrorMessage()};
    }
    parts.admin = std::move(admin).Value();
    server->endpoints_.adminPort = parts.admin->Port();
  }
  return server;
}

void ContentServer::Stop() {
  parts_->stop.Raise();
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

Status ContentServer::SetRules(std::vector<FaultRule> rules) {
  return parts_->rules.Replace(std::move(rules));
}

Status ContentServer::SetRulesJson(std::string_view text) {
  auto rules = ParseFaultRulesJson(text);
  if (!rules) {
    return rules.GetError();
  }
  return SetRules(std::move(rules).Value());
}

Status ContentServer::LoadRulesFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    return Error{"cannot read the rules file " + file.string()};
  }
  std::ostringstream text;
  text << stream.rdbuf();
  if (Status status = SetRulesJson(text.str()); !status) {
    return Error{file.string() + ": " + status.ErrorMessage()};
  }
  return Status::Success();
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

}  // namespace wardlux
