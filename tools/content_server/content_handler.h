#pragma once
// Answers the requests of one served host: the file from the content
// folder, or whatever the first matching fault rule asks for, and an entry
// in the request log either way.

#include <chrono>
#include <cstdint>
#include <filesystem>

#include <httplib.h>

#include "tools/content_server/fault_rule_set.h"
#include "tools/content_server/request_log.h"
#include "tools/content_server/served_host.h"
#include "tools/content_server/stop_signal.h"

namespace wardlux {

class ContentHandler {
 public:
  // `contentRoot` must be canonical. The rule set, log and stop signal must
  // outlive every request the handler answers (the listener's Stop() waits
  // for them).
  ContentHandler(ServedHost host, std::filesystem::path contentRoot, FaultRuleSet& rules,
                 RequestLog& log, StopSignal& stop, std::chrono::steady_clock::time_point start);

  // Installed as the server's pre-routing handler, so every method and path
  // reaches it without httplib's regular-expression routing.
  void Handle(const httplib::Request& request, httplib::Response& response) const;

 private:
  void CloseWithoutResponse(const httplib::Request& request, httplib::Response& response,
                            std::uint64_t sequence) const;
  void ServeFile(const httplib::Request& request, httplib::Response& response,
                 const FaultRule* rule, std::uint64_t sequence) const;

  ServedHost host_;
  std::filesystem::path contentRoot_;
  FaultRuleSet& rules_;
  RequestLog& log_;
  StopSignal& stop_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace wardlux
