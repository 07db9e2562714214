#pragma once
// Answers the requests of one served host: the file from the content
// folder, or whatever the first matching fault rule asks for, and an entry
// in the request log either way.

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "tools/content_server/fault_rule_set.h"
#include "tools/content_server/http_exchange.h"
#include "tools/content_server/request_log.h"
#include "tools/content_server/served_host.h"

namespace wardlux::tools {

class ContentHandler {
 public:
  // `contentRoot` must be canonical. The rule set and log must outlive
  // every request the handler answers (the listener's Stop() waits for
  // them).
  ContentHandler(ServedHost host, std::filesystem::path contentRoot, FaultRuleSet& rules,
                 RequestLog& log, std::chrono::steady_clock::time_point start);

  // Called on the request's connection thread, for every method and path.
  void Handle(HttpExchange& exchange) const;

 private:
  void ServeFile(HttpExchange& exchange, const FaultRule* rule, std::uint64_t sequence) const;

  ServedHost host_;
  std::filesystem::path contentRoot_;
  FaultRuleSet& rules_;
  RequestLog& log_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace wardlux::tools
