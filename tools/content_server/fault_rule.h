#pragma once
// One fault rule: which requests it catches and what it does to them.
// Rules are tried in order; the first one that matches and still has uses
// left decides the response.

#include <cstdint>
#include <string>

#include "engine/core/result.h"
#include "tools/content_server/fault_action.h"
#include "tools/content_server/host_match.h"

namespace wardlux::tools {

struct FaultRule {
  HostMatch host = HostMatch::kAny;
  // Glob over the decoded request path, without the query.
  std::string path = "*";
  // The rule applies to this many matching requests, then steps aside;
  // 0 means every matching request.
  int times = 0;
  // Waited before anything else happens, whatever the action.
  int delayMs = 0;
  FaultAction action = FaultAction::kServe;
  // kStatus: the status line and body sent instead of the file.
  int status = 500;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  // kStatus: sent as the Location header when not empty, so that a rule
  // with a 3xx status is a redirect.
  std::string location;
  // kTruncate, kStall: bytes of the body actually sent; negative means half
  // of it.
  std::int64_t sendBytes = -1;
  // kChunked: the size of each chunk.
  std::int64_t chunkBytes = 1024;
  // kSlow: the pace of the body.
  std::int64_t bytesPerSecond = 1024;
};

// Refuses values that could not be acted on (a status outside 200..599, a
// pace of zero), with a message naming the field.
engine::Status ValidateFaultRule(const FaultRule& rule);

}  // namespace wardlux::tools
