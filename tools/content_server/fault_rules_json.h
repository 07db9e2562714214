#pragma once
// The rules file format, shared by --rules files, the admin endpoint and
// ContentServer::SetRulesJson. A JSON object with a "rules" array (a bare
// array is accepted too); each rule:
//
//   {"host": "primary",          "any" (default), "primary" or "fallback"
//    "path": "/apps/*/feeds/*",  glob over the request path; "*" by default
//    "times": 1,                 first N matching requests; 0 = all (default)
//    "delayMs": 4000,            wait before anything else; 0 by default
//    "action": "status",         "serve" (default), "status", "close",
//                                "truncate", "chunked", "slow" or "stall"
//    "status": 503, "body": "busy", "contentType": "text/plain",
//                                for "status"; 500, "" and text/plain default
//    "location": "https://...",  for "status": a Location header; none by
//                                default
//    "sendBytes": 100,           for "truncate" and "stall"; default half
//                                the file
//    "chunkBytes": 512,          for "chunked"; default 1024
//    "bytesPerSecond": 2000}     for "slow"; default 1024
//
// Members are matched by exact name. An unknown member, at any level, is an
// error that names it: a misspelt "delayMs" would otherwise silently leave
// the rule without its delay. "uses", which the admin endpoint writes, is
// accepted and has no effect. The same format is described in the
// program's --help and the README.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "tools/content_server/fault_rule.h"
#include "tools/content_server/fault_rule_set.h"

namespace wardlux::tools {

// Maps and validates every rule; the message names the rule that failed.
engine::Result<std::vector<FaultRule>> ParseFaultRulesJson(std::string_view text);

// {"rules":[...]} with each rule's "uses" so far.
std::string FormatFaultRulesJson(const std::vector<FaultRuleSet::Entry>& entries);

}  // namespace wardlux::tools
