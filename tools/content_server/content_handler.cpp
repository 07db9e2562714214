// How each fault reaches the wire; the exchange writes onto the request's
// own connection, so each acts on that connection alone:
//
// - delay: the connection's thread sleeps before answering; stopping the
//   server cuts the sleep short and drops the connection.
// - status: an ordinary response with the rule's status and body.
// - close: the connection ends without a byte of response.
// - truncate: the file's full Content-Length, part of the body, then the
//   connection ends.
// - chunked: Transfer-Encoding: chunked and no Content-Length.
// - slow: the full Content-Length, the body in small pieces at the rule's
//   pace.
// - stall: the full Content-Length and part of the body, then nothing at
//   all while the connection stays open, as a server that hangs mid-answer.
//
// Every request is logged on arrival as pending and settled once its answer
// is decided: before the drop, so a client that sees its connection end can
// already find the entry settled, and amended when a body meant to be
// complete was cut short.

#include "tools/content_server/content_handler.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tools/content_server/content_path.h"
#include "tools/content_server/content_type.h"

namespace wardlux::tools {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPlainText = "text/plain; charset=utf-8";

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  if (file.bad()) {
    return std::nullopt;
  }
  return std::move(contents).str();
}

bool IsReadMethod(const std::string& method) {
  return method == "GET" || method == "HEAD";
}

// The part of the body a truncated or stalled answer sends. The promise
// (`promised`) is one byte more than is sent at the least, so even an empty
// file comes out short.
size_t PartSent(const std::string& body, std::int64_t sendBytes, size_t promised) {
  return sendBytes < 0 ? body.size() / 2
                       : std::min<size_t>(static_cast<size_t>(sendBytes), promised - 1);
}

void SendTruncated(HttpExchange& exchange, const std::string& body, const std::string& contentType,
                   std::int64_t sendBytes) {
  const size_t promised = std::max<size_t>(body.size(), 1);
  if (exchange.BeginBody(200, contentType, promised)) {
    exchange.WriteBody(std::string_view(body).substr(0, PartSent(body, sendBytes, promised)));
  }
  exchange.Drop();
}

void SendStalled(HttpExchange& exchange, const std::string& body, const std::string& contentType,
                 std::int64_t sendBytes) {
  const size_t promised = std::max<size_t>(body.size(), 1);
  if (exchange.BeginBody(200, contentType, promised) &&
      exchange.WriteBody(std::string_view(body).substr(0, PartSent(body, sendBytes, promised)))) {
    exchange.HoldSilently();
  }
  exchange.Drop();
}

bool SendChunked(HttpExchange& exchange, const std::string& body, const std::string& contentType,
                 std::int64_t chunkBytes) {
  if (!exchange.BeginBody(200, contentType, std::nullopt)) {
    return false;
  }
  const size_t chunk = static_cast<size_t>(chunkBytes);
  for (size_t offset = 0; offset < body.size(); offset += chunk) {
    if (!exchange.WriteBody(std::string_view(body).substr(offset, chunk))) {
      return false;
    }
  }
  return exchange.EndBody();
}

bool SendSlowly(HttpExchange& exchange, const std::string& body, const std::string& contentType,
                std::int64_t bytesPerSecond) {
  if (!exchange.BeginBody(200, contentType, body.size())) {
    return false;
  }
  // About ten pieces a second, so the pace is even at any rate.
  const size_t piece = static_cast<size_t>(std::clamp<std::int64_t>(bytesPerSecond / 10, 1, 65536));
  const Clock::time_point begun = Clock::now();
  for (size_t offset = 0; offset < body.size(); offset += piece) {
    // Each piece waits until the pace allows all of it, so after t seconds
    // at most t x bytesPerSecond bytes are out. The pace is kept against
    // the start of the body, not the previous piece, so time spent writing
    // does not add up into drift.
    const size_t count = std::min(piece, body.size() - offset);
    const auto due =
        begun + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                    static_cast<double>(offset + count) / bytesPerSecond));
    if (!exchange.WaitUntil(due) ||
        !exchange.WriteBody(std::string_view(body).substr(offset, count))) {
      // Stopping mid-body or a client gone: either way the body is cut.
      exchange.Drop();
      return false;
    }
  }
  return exchange.EndBody();
}

}  // namespace

ContentHandler::ContentHandler(ServedHost host, std::filesystem::path contentRoot,
                               FaultRuleSet& rules, RequestLog& log, Clock::time_point start)
    : host_(host), contentRoot_(std::move(contentRoot)), rules_(rules), log_(log), start_(start) {}

void ContentHandler::Handle(HttpExchange& exchange) const {
  const HttpServerRequest& request = exchange.Request();
  const Clock::time_point arrival = Clock::now();
  std::optional<FaultRuleSet::Match> match = rules_.Take(host_, request.path);
  const FaultRule* rule = match ? &match->rule : nullptr;

  LoggedRequest entry;
  entry.host = host_;
  entry.method = request.method;
  entry.path = request.path;
  entry.query = request.query;
  entry.secondsSinceStart = std::chrono::duration<double>(arrival - start_).count();
  entry.remotePort = exchange.Peer().port;
  entry.rule = match ? match->index : -1;
  const std::uint64_t sequence = log_.Append(std::move(entry));

  const FaultAction action = rule != nullptr ? rule->action : FaultAction::kServe;
  const bool delayCut = rule != nullptr && rule->delayMs > 0 &&
                        !exchange.WaitUntil(arrival + std::chrono::milliseconds(rule->delayMs));
  if (delayCut || action == FaultAction::kClose) {
    // After a cut delay the server is stopping and nobody waits for the
    // answer any more.
    log_.Settle(sequence, 0, RequestOutcome::kClosed);
    exchange.Drop();
    return;
  }
  if (action == FaultAction::kStatus) {
    log_.Settle(sequence, rule->status, RequestOutcome::kServed);
    if (!rule->location.empty()) {
      exchange.AddHeader("Location", rule->location);
    }
    exchange.Respond(rule->status, rule->contentType, rule->body);
    return;
  }
  ServeFile(exchange, rule, sequence);
}

void ContentHandler::ServeFile(HttpExchange& exchange, const FaultRule* rule,
                               std::uint64_t sequence) const {
  const HttpServerRequest& request = exchange.Request();
  if (!IsReadMethod(request.method)) {
    log_.Settle(sequence, 405, RequestOutcome::kServed);
    exchange.AddHeader("Allow", "GET, HEAD");
    exchange.Respond(405, kPlainText, "Method Not Allowed\n");
    return;
  }
  auto path = ResolveContentPath(contentRoot_, request.path);
  std::optional<std::string> contents;
  if (path) {
    contents = ReadWholeFile(*path);
  }
  if (!contents) {
    log_.Settle(sequence, 404, RequestOutcome::kServed);
    exchange.Respond(404, kPlainText, "Not Found\n");
    return;
  }
  const std::string contentType(ContentTypeForPath(path->string()));
  const FaultAction action = rule != nullptr ? rule->action : FaultAction::kServe;
  // A HEAD request has no body to cut, chunk or pace, so it always gets
  // the plain answer.
  if (action == FaultAction::kServe || request.method == "HEAD") {
    log_.Settle(sequence, 200, RequestOutcome::kServed);
    exchange.Respond(200, contentType, *contents);
    return;
  }
  if (action == FaultAction::kTruncate) {
    log_.Settle(sequence, 200, RequestOutcome::kTruncated);
    SendTruncated(exchange, *contents, contentType, rule->sendBytes);
    return;
  }
  if (action == FaultAction::kStall) {
    log_.Settle(sequence, 200, RequestOutcome::kTruncated);
    SendStalled(exchange, *contents, contentType, rule->sendBytes);
    return;
  }
  log_.Settle(sequence, 200, RequestOutcome::kServed);
  const bool complete = action == FaultAction::kChunked
                            ? SendChunked(exchange, *contents, contentType, rule->chunkBytes)
                            : SendSlowly(exchange, *contents, contentType, rule->bytesPerSecond);
  if (!complete) {
    log_.SetOutcome(sequence, RequestOutcome::kAborted);
  }
}

}  // namespace wardlux::tools
