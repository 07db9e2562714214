// The request loop of a connection.

#include "tools/content_server/http_connection.h"

#include <string>

#include "tools/content_server/http_request_parser.h"
#include "tools/content_server/http_status_text.h"

namespace wardlux::tools {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kErrorWriteTimeout{5};

// The answer to a request the parser refused; the connection closes after
// it, since where the next request would begin is unknown.
std::string ErrorResponse(int status, const std::string& reason) {
  const std::string body = std::string(HttpStatusText(status)) + ": " + reason + "\n";
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(HttpStatusText(status)) +
         "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

HttpConnection::HttpConnection(std::unique_ptr<ByteStream> stream, ConnectionPeer peer,
                               const ConnectionSettings& settings, const HttpHandler& handler,
                               const StopSignal& stop)
    : stream_(std::move(stream)),
      peer_(std::move(peer)),
      settings_(settings),
      handler_(handler),
      stop_(stop) {}

void HttpConnection::Serve() {
  if (stream_->Open(Clock::now() + settings_.requestTimeout) != StreamStatus::kOk) {
    stream_->Abort();
    return;
  }
  HttpRequestParser parser(settings_.limits);
  std::string received;
  int answered = 0;
  for (;;) {
    // Idle until a request begins, then the request's own time limit.
    Clock::time_point deadline = Clock::now() + settings_.keepAlive;
    bool begun = false;
    HttpRequestParser::State state;
    while ((state = parser.Parse()) == HttpRequestParser::State::kNeedMore) {
      if (!begun && parser.InRequest()) {
        begun = true;
        deadline = Clock::now() + settings_.requestTimeout;
      }
      if (parser.TakeContinueRequest() &&
          stream_->WriteAll("HTTP/1.1 100 Continue\r\n\r\n", deadline) != StreamStatus::kOk) {
        stream_->Abort();
        return;
      }
      received.clear();
      StreamStatus status = stream_->ReadSome(received, deadline);
      if (status != StreamStatus::kOk) {
        // The client left, went quiet or the server is stopping: nothing
        // is owed to anyone.
        stream_->Close();
        return;
      }
      parser.Feed(received);
    }
    if (state == HttpRequestParser::State::kFailed) {
      stream_->WriteAll(ErrorResponse(parser.ErrorStatus(), parser.ErrorReason()),
                        Clock::now() + kErrorWriteTimeout);
      stream_->Close();
      return;
    }
    const HttpServerRequest request = parser.TakeRequest();
    ++answered;
    const bool reusable = request.keepAlive && answered < settings_.maxRequests && !stop_.Raised();
    HttpExchange exchange(request, peer_, *stream_, stop_,
                          reusable ? HttpExchange::Reuse::kKeepAlive : HttpExchange::Reuse::kClose,
                          settings_.keepAlive);
    handler_(exchange);
    switch (exchange.Finish()) {
      case HttpExchange::Ending::kKeepAlive:
        if (!stop_.Raised()) {
          continue;
        }
        [[fallthrough]];
      case HttpExchange::Ending::kClose:
        stream_->Close();
        return;
      case HttpExchange::Ending::kDrop:
        stream_->Abort();
        return;
    }
  }
}

}  // namespace wardlux::tools
