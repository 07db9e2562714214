#pragma once
// The loopback content server: serves a content folder for the primary and
// the fallback content host names, each on its own 127.0.0.1 port, over
// HTTPS with a certificate from its own local CA (or plain HTTP), with
// kept-alive connections, fault rules and a request log. An optional admin
// port (plain HTTP, 127.0.0.1 only) exposes the rules and the log to other
// processes; see admin_routes.h.
//
// Tests start one in-process on ephemeral ports:
//
//   ContentServerOptions options;
//   options.contentDir = ...;
//   options.stateDir = ...;
//   auto server = ContentServer::Start(options);
//   // fetch server->Value()->Url(ServedHost::kPrimary, "/a.json") through
//   // curl with CURLOPT_CAINFO = CaFile() and CURLOPT_CONNECT_TO =
//   // ConnectToEntries(Endpoints()).
//
// Every operation is safe to call from any thread while requests are served.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "tools/content_server/content_server_endpoints.h"
#include "tools/content_server/content_server_options.h"
#include "tools/content_server/fault_rule.h"
#include "tools/content_server/fault_rule_set.h"
#include "tools/content_server/logged_request.h"
#include "tools/content_server/served_host.h"
#include "tools/content_server/server_certificates.h"

namespace wardlux::tools {

class ContentServer {
 public:
  static engine::Result<std::unique_ptr<ContentServer>> Start(const ContentServerOptions& options);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Cuts delays and slow bodies short, closes the listeners and every
  // connection (kept-alive ones too) and waits for their threads. Called by
  // the destructor; calling it twice is harmless.
  void Stop();

  const ContentServerEndpoints& Endpoints() const { return endpoints_; }
  int Port(ServedHost host) const;
  // 0 when the admin port is disabled.
  int AdminPort() const { return endpoints_.adminPort; }
  // The CA certificate clients must trust; empty with plain HTTP.
  const std::filesystem::path& CaFile() const { return endpoints_.caFile; }
  // Paths and origins of the certificate files; empty with plain HTTP.
  const ServerCertificates& Certificates() const { return certificates_; }
  // The URL of `path` under the host's real name, e.g.
  // "https://content.wardlux.com/apps/Wardlux/gfx/images.json".
  std::string Url(ServedHost host, std::string_view path) const;
  const std::filesystem::path& ContentDir() const { return contentRoot_; }

  engine::Status SetRules(std::vector<FaultRule> rules);
  // The rules file format; see fault_rules_json.h.
  engine::Status SetRulesJson(std::string_view text);
  engine::Status LoadRulesFile(const std::filesystem::path& file);
  void ClearRules();
  std::vector<FaultRuleSet::Entry> Rules() const;

  std::vector<LoggedRequest> Log() const;
  // The log as the admin endpoint serves it; see request_log_json.h.
  std::string LogJson() const;
  void ClearLog();

 private:
  struct Parts;

  ContentServer();

  std::unique_ptr<Parts> parts_;
  std::filesystem::path contentRoot_;
  ContentServerEndpoints endpoints_;
  ServerCertificates certificates_;
};

}  // namespace wardlux::tools
