// The JSON records of the rules format live here only: host and action are
// strings on the wire and enums in FaultRule.

#include "tools/content_server/fault_rules_json.h"

#include <cstdint>
#include <optional>

#include "engine/json/json.h"

namespace wardlux::tools {
namespace {

struct FaultRuleRecord {
  std::string host = "any";
  std::string path = "*";
  std::int32_t times = 0;
  std::int32_t delayMs = 0;
  std::string action = "serve";
  std::int32_t status = 500;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  std::string location;
  std::int64_t sendBytes = -1;
  std::int64_t chunkBytes = 1024;
  std::int64_t bytesPerSecond = 1024;
  // How many requests the rule has decided: written for GET /rules, and
  // accepted but not used when read, so that answer can be sent back.
  std::optional<std::int32_t> uses;
  WARDLUX_JSON(FaultRuleRecord, host, path, times, delayMs, action, status, body, contentType,
               location, sendBytes, chunkBytes, bytesPerSecond, uses)
};

struct FaultRulesRecord {
  std::vector<FaultRuleRecord> rules;
  WARDLUX_JSON(FaultRulesRecord, rules)
};

bool StartsWithArray(std::string_view text) {
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      continue;
    }
    return c == '[';
  }
  return false;
}

engine::Result<FaultRule> ToRule(const FaultRuleRecord& record) {
  std::optional<HostMatch> host = ParseHostMatch(record.host);
  if (!host) {
    return engine::Error{"host must be \"any\", \"primary\" or \"fallback\", not \"" + record.host +
                         "\""};
  }
  std::optional<FaultAction> action = ParseFaultAction(record.action);
  if (!action) {
    return engine::Error{"unknown action \"" + record.action + "\""};
  }
  FaultRule rule;
  rule.host = *host;
  rule.path = record.path;
  rule.times = record.times;
  rule.delayMs = record.delayMs;
  rule.action = *action;
  rule.status = record.status;
  rule.body = record.body;
  rule.contentType = record.contentType;
  rule.location = record.location;
  rule.sendBytes = record.sendBytes;
  rule.chunkBytes = record.chunkBytes;
  rule.bytesPerSecond = record.bytesPerSecond;
  if (engine::Status status = ValidateFaultRule(rule); !status) {
    return status.GetError();
  }
  return rule;
}

}  // namespace

engine::Result<std::vector<FaultRule>> ParseFaultRulesJson(std::string_view text) {
  engine::Result<FaultRulesRecord> record = engine::Error{""};
  if (StartsWithArray(text)) {
    auto rules =
        engine::FromJson<std::vector<FaultRuleRecord>>(text, engine::JsonUnknownMembers::kRefused);
    if (!rules) {
      return engine::Error{"rules: " + rules.ErrorMessage()};
    }
    record = FaultRulesRecord{std::move(rules).Value()};
  } else {
    record = engine::FromJson<FaultRulesRecord>(text, engine::JsonUnknownMembers::kRefused);
  }
  if (!record) {
    return engine::Error{"rules: " + record.ErrorMessage()};
  }
  std::vector<FaultRule> rules;
  for (size_t i = 0; i < record->rules.size(); ++i) {
    auto rule = ToRule(record->rules[i]);
    if (!rule) {
      return engine::Error{"rules[" + std::to_string(i) + "]: " + rule.ErrorMessage()};
    }
    rules.push_back(std::move(rule).Value());
  }
  return rules;
}

std::string FormatFaultRulesJson(const std::vector<FaultRuleSet::Entry>& entries) {
  FaultRulesRecord record;
  for (const FaultRuleSet::Entry& entry : entries) {
    const FaultRule& rule = entry.rule;
    FaultRuleRecord& out = record.rules.emplace_back();
    out.host = std::string(HostMatchName(rule.host));
    out.path = rule.path;
    out.times = rule.times;
    out.delayMs = rule.delayMs;
    out.action = std::string(FaultActionName(rule.action));
    out.status = rule.status;
    out.body = rule.body;
    out.contentType = rule.contentType;
    out.location = rule.location;
    out.sendBytes = rule.sendBytes;
    out.chunkBytes = rule.chunkBytes;
    out.bytesPerSecond = rule.bytesPerSecond;
    out.uses = entry.uses;
  }
  return engine::ToJson(record);
}

}  // namespace wardlux::tools
