// JSON records of the request log.

#include "tools/content_server/request_log_json.h"

#include <cstdint>
#include <optional>

#include "engine/json/json.h"

namespace wardlux::tools {
namespace {

// Converts the log to JSON and back through record types that mirror LoggedRequest with plain
// strings in place of its enums. Formatting turns host and outcome into names, and parsing looks
// the names up again and rejects unknown ones. The member names double as the JSON keys, so
// renaming one changes the format for every reader.
struct LoggedRequestRecord {
  std::int64_t sequence = 0;
  std::string host;
  std::string method;
  std::string path;
  std::string query;
  double secondsSinceStart = 0;
  std::int32_t status = 0;
  std::string outcome;
  std::int32_t remotePort = 0;
  std::int32_t rule = -1;
  WARDLUX_JSON(LoggedRequestRecord, sequence, host, method, path, query, secondsSinceStart, status,
               outcome, remotePort, rule)
};

// Wraps the list so that the document's top level is an object with a "requests" key.
struct RequestLogRecord {
  std::vector<LoggedRequestRecord> requests;
  WARDLUX_JSON(RequestLogRecord, requests)
};

// Searches by the names the formatter writes, so the spelling lives in one place. A new outcome
// must be added to this list, or logs containing it will fail to parse.
std::optional<RequestOutcome> ParseOutcome(std::string_view name) {
  for (RequestOutcome outcome :
       {RequestOutcome::kPending, RequestOutcome::kServed, RequestOutcome::kClosed,
        RequestOutcome::kTruncated, RequestOutcome::kAborted}) {
    if (RequestOutcomeName(outcome) == name) {
      return outcome;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string FormatRequestLogJson(const std::vector<LoggedRequest>& entries) {
  RequestLogRecord record;
  record.requests.reserve(entries.size());
  for (const LoggedRequest& entry : entries) {
    LoggedRequestRecord& out = record.requests.emplace_back();
    out.sequence = static_cast<std::int64_t>(entry.sequence);
    out.host = std::string(ServedHostName(entry.host));
    out.method = entry.method;
    out.path = entry.path;
    out.query = entry.query;
    out.secondsSinceStart = entry.secondsSinceStart;
    out.status = entry.status;
    out.outcome = std::string(RequestOutcomeName(entry.outcome));
    out.remotePort = entry.remotePort;
    out.rule = entry.rule;
  }
  return engine::ToJson(record);
}

engine::Result<std::vector<LoggedRequest>> ParseRequestLogJson(std::string_view text) {
  auto record = engine::FromJson<RequestLogRecord>(text);
  if (!record) {
    return record.GetError();
  }
  std::vector<LoggedRequest> entries;
  for (const LoggedRequestRecord& in : record->requests) {
    std::optional<ServedHost> host = ParseServedHost(in.host);
    std::optional<RequestOutcome> outcome = ParseOutcome(in.outcome);
    // One bad entry fails the whole parse and no partial list is returned: sequence 7 with outcome
    // "lost" gives "request 7: unknown host or outcome".
    if (!host || !outcome) {
      return engine::Error{"request " + std::to_string(in.sequence) + ": unknown host or outcome"};
    }
    // The reference is good only for this pass, as the next emplace_back may reallocate.
    LoggedRequest& entry = entries.emplace_back();
    // The number is kept as read, so gaps left by clearing the log survive.
    entry.sequence = static_cast<std::uint64_t>(in.sequence);
    entry.host = *host;
    entry.method = in.method;
    entry.path = in.path;
    entry.query = in.query;
    entry.secondsSinceStart = in.secondsSinceStart;
    entry.status = in.status;
    entry.outcome = *outcome;
    entry.remotePort = in.remotePort;
    entry.rule = in.rule;
  }
  return entries;
}

}  // namespace wardlux::tools
