// How each fault reaches the wire with httplib:
//
// - delay: the request thread waits on the stop signal before answering.
// - status: an ordinary response with the rule's status and body.
// - close: the connection's socket is shut down from inside the handler
//   (see connection_socket.h); httplib's write of the response then fails
//   and it closes the connection, so the client sees no response bytes.
// - truncate: a content provider with the file's full length that writes
//   part of the body and then returns false. httplib has already sent the
//   headers with that Content-Length, treats the false as an aborted body,
//   and closes the connection.
// - chunked: a chunked content provider, which makes httplib send
//   Transfer-Encoding: chunked and no Content-Length.
// - slow: a content provider with the full length that writes small pieces
//   and waits between them so the body leaves at the rule's pace.
//
// Every request is logged on arrival as pending and settled once its answer
// is decided. Providers run after the handler has returned, so a streamed
// answer is settled with its intended outcome first; the provider's releaser
// amends it when a body that should have been complete was cut short.

#include "tools/content_server/content_handler.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "tools/content_server/connection_socket.h"
#include "tools/content_server/content_path.h"
#include "tools/content_server/content_type.h"

namespace wardlux {
namespace {

using Clock = std::chrono::steady_clock;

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

httplib::ContentProviderResourceReleaser MarkAbortedOnFailure(RequestLog& log,
                                                              std::uint64_t sequence) {
  return [&log, sequence](bool success) {
    if (!success) {
      log.SetOutcome(sequence, RequestOutcome::kAborted);
    }
  };
}

void SendTruncated(httplib::Response& response, std::shared_ptr<const std::string> body,
                   const std::string& contentType, std::int64_t sendBytes) {
  // The promise is one byte more than is sent at the least, so even an empty
  // file comes out truncated.
  const size_t promised = std::max<size_t>(body->size(), 1);
  const size_t limit = sendBytes < 0
                           ? body->size() / 2
                           : std::min<size_t>(static_cast<size_t>(sendBytes), promised - 1);
  response.set_content_provider(
      promised, contentType, [body, limit](size_t offset, size_t length, httplib::DataSink& sink) {
        if (offset >= limit) {
          return false;
        }
        size_t count = std::min(length, limit - offset);
        return sink.write(body->data() + offset, count);
      });
}

void SendChunked(httplib::Response& response, std::shared_ptr<const std::string> body,
                 const std::string& contentType, std::int64_t chunkBytes,
                 httplib::ContentProviderResourceReleaser releaser) {
  const size_t chunk = static_cast<size_t>(chunkBytes);
  response.set_chunked_content_provider(
      contentType,
      [body, chunk](size_t offset, httplib::DataSink& sink) {
        if (offset < body->size()) {
          size_t count = std::min(chunk, body->size() - offset);
          if (!sink.write(body->data() + offset, count)) {
            return false;
          }
          offset += count;
        }
        if (offset >= body->size()) {
          sink.done();
        }
        return true;
      },
      std::move(releaser));
}

void SendSlowly(httplib::Response& response, std::shared_ptr<const std::string> body,
                const std::string& contentType, std::int64_t bytesPerSecond, StopSignal& stop,
                httplib::ContentProviderResourceReleaser releaser) {
  // About ten pieces a second, so the pace is even at any rate.
  const size_t piece = static_cast<size_t>(std::clamp<std::int64_t>(bytesPerSecond / 10, 1, 65536));
  auto begun = std::make_shared<std::optional<Clock::time_point>>();
  response.set_content_provider(
      body->size(), contentType,
      [body, piece, bytesPerSecond, &stop, begun](size_t offset, size_t length,
                                                  httplib::DataSink& sink) {
        if (!begun->has_value()) {
          *begun = Clock::now() -
                   std::chrono::duration_cast<Clock::duration>(
                       std::chrono::duration<double>(static_cast<double>(offset) / bytesPerSecond));
        }
        // Each piece waits until the pace allows all of it, so after t
        // seconds at most t x bytesPerSecond bytes are out. The pace is kept
        // against the start of the body, not the previous piece, so time
        // spent writing does not add up into drift.
        size_t count = std::min(piece, length);
        auto due =
            **begun + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                          static_cast<double>(offset + count) / bytesPerSecond));
        return stop.WaitUntil(due) && sink.write(body->data() + offset, count);
      },
      std::move(releaser));
}

}  // namespace

ContentHandler::ContentHandler(ServedHost host, std::filesystem::path contentRoot,
                               FaultRuleSet& rules, RequestLog& log, StopSignal& stop,
                               Clock::time_point start)
    : host_(host),
      contentRoot_(std::move(contentRoot)),
      rules_(rules),
      log_(log),
      stop_(stop),
      start_(start) {}

void ContentHandler::Handle(const httplib::Request& request, httplib::Response& response) const {
  const Clock::time_point arrival = Clock::now();
  std::optional<FaultRuleSet::Match> match = rules_.Take(host_, request.path);
  const FaultRule* rule = match ? &match->rule : nullptr;

  LoggedRequest entry;
  entry.host = host_;
  entry.method = request.method;
  entry.path = request.path;
  entry.secondsSinceStart = std::chrono::duration<double>(arrival - start_).count();
  entry.remotePort = request.remote_port;
  entry.rule = match ? match->index : -1;
  const std::uint64_t sequence = log_.Append(std::move(entry));

  if (rule != nullptr && rule->delayMs > 0 &&
      !stop_.WaitUntil(arrival + std::chrono::milliseconds(rule->delayMs))) {
    // The server is stopping; nobody is waiting for this answer any more.
    CloseWithoutResponse(request, response, sequence);
    return;
  }
  const FaultAction action = rule != nullptr ? rule->action : FaultAction::kServe;
  if (action == FaultAction::kClose) {
    CloseWithoutResponse(request, response, sequence);
    return;
  }
  if (action == FaultAction::kStatus) {
    response.status = rule->status;
    response.set_content(rule->body, rule->contentType);
    log_.Settle(sequence, rule->status, RequestOutcome::kServed);
    return;
  }
  ServeFile(request, response, rule, sequence);
}

void ContentHandler::CloseWithoutResponse(const httplib::Request& request,
                                          httplib::Response& response,
                                          std::uint64_t sequence) const {
  response.set_header("Connection", "close");
  // Settled first: the client may look at the log the moment it sees the
  // connection end.
  log_.Settle(sequence, 0, RequestOutcome::kClosed);
  if (ShutDownConnection(request)) {
    return;
  }
  // Without its socket the connection cannot be dropped; an honest error
  // beats pretending the fault happened.
  response.status = 503;
  response.set_content("the connection could not be dropped\n", "text/plain; charset=utf-8");
  log_.Settle(sequence, 503, RequestOutcome::kServed);
}

void ContentHandler::ServeFile(const httplib::Request& request, httplib::Response& response,
                               const FaultRule* rule, std::uint64_t sequence) const {
  if (!IsReadMethod(request.method)) {
    // The request body was never read, so the connection cannot carry
    // another request.
    response.status = 405;
    response.set_header("Allow", "GET, HEAD");
    response.set_header("Connection", "close");
    response.set_content("Method Not Allowed\n", "text/plain; charset=utf-8");
    log_.Settle(sequence, 405, RequestOutcome::kServed);
    return;
  }
  auto path = ResolveContentPath(contentRoot_, request.path);
  std::optional<std::string> contents;
  if (path) {
    contents = ReadWholeFile(*path);
  }
  if (!contents) {
    response.status = 404;
    response.set_content("Not Found\n", "text/plain; charset=utf-8");
    log_.Settle(sequence, 404, RequestOutcome::kServed);
    return;
  }
  const std::string contentType(ContentTypeForPath(path->string()));
  const FaultAction action = rule != nullptr ? rule->action : FaultAction::kServe;
  response.status = 200;
  // HEAD never reaches a content provider in httplib, so it always gets the
  // plain answer (headers only).
  if (action == FaultAction::kServe || request.method == "HEAD") {
    response.set_content(std::move(*contents), contentType);
    log_.Settle(sequence, 200, RequestOutcome::kServed);
    return;
  }
  auto body = std::make_shared<const std::string>(std::move(*contents));
  if (action == FaultAction::kTruncate) {
    log_.Settle(sequence, 200, RequestOutcome::kTruncated);
    SendTruncated(response, std::move(body), contentType, rule->sendBytes);
    return;
  }
  log_.Settle(sequence, 200, RequestOutcome::kServed);
  if (action == FaultAction::kChunked) {
    SendChunked(response, std::move(body), contentType, rule->chunkBytes,
                MarkAbortedOnFailure(log_, sequence));
  } else {
    SendSlowly(response, std::move(body), contentType, rule->bytesPerSecond, stop_,
               MarkAbortedOnFailure(log_, sequence));
  }
}

}  // namespace wardlux
