// Response heads, body framing and how a response leaves its connection.

#include "tools/content_server/http_exchange.h"

#include <algorithm>
#include <cstdio>

#include "tools/content_server/http_status_text.h"

namespace wardlux::tools {
namespace {

// A client that takes in nothing for this long is given up on.
constexpr std::chrono::seconds kWriteTimeout{30};

bool HasNoBody(int status) {
  return status == 204 || status == 304;
}

}  // namespace

HttpExchange::HttpExchange(const HttpServerRequest& request, const ConnectionPeer& peer,
                           ByteStream& stream, const StopSignal& stop, Reuse reuse,
                           std::chrono::seconds keepAlive)
    : request_(request),
      peer_(peer),
      stream_(stream),
      stop_(stop),
      reuse_(reuse),
      keepAlive_(keepAlive) {}

void HttpExchange::AddHeader(std::string name, std::string value) {
  extraHeaders_.emplace_back(std::move(name), std::move(value));
}

bool HttpExchange::ClosesAfter() const {
  return closeAfter_ || reuse_ == Reuse::kClose || mode_ == BodyMode::kUntilClose;
}

bool HttpExchange::Write(std::string_view bytes) {
  if (failed_ || dropped_) {
    return false;
  }
  if (stream_.WriteAll(bytes, Clock::now() + kWriteTimeout) != StreamStatus::kOk) {
    failed_ = true;
    return false;
  }
  return true;
}

bool HttpExchange::WriteHead(int status, std::string_view contentType, BodyMode mode,
                             std::uint64_t length, std::string_view body) {
  if (headSent_ || failed_ || dropped_) {
    return false;
  }
  headSent_ = true;
  mode_ = mode;
  std::string head = "HTTP/1.1 " + std::to_string(status) + " ";
  head += HttpStatusText(status);
  head += "\r\n";
  if (!contentType.empty()) {
    head += "Content-Type: ";
    head += contentType;
    head += "\r\n";
  }
  if (mode == BodyMode::kChunked) {
    head += "Transfer-Encoding: chunked\r\n";
  } else if (mode == BodyMode::kLength || (mode == BodyMode::kNone && !HasNoBody(status))) {
    head += "Content-Length: " + std::to_string(length) + "\r\n";
  }
  for (const auto& [name, value] : extraHeaders_) {
    head += name + ": " + value + "\r\n";
  }
  if (ClosesAfter()) {
    head += "Connection: close\r\n";
  } else {
    head += "Connection: keep-alive\r\n";
    head += "Keep-Alive: timeout=" + std::to_string(keepAlive_.count()) + "\r\n";
  }
  head += "\r\n";
  // Head and a whole body leave in one write, so a small answer is one
  // segment on the wire.
  head += body;
  return Write(head);
}

bool HttpExchange::Respond(int status, std::string_view contentType, std::string_view body) {
  const bool withBody = request_.method != "HEAD" && !HasNoBody(status);
  const bool sent =
      WriteHead(status, contentType, BodyMode::kNone, body.size(), withBody ? body : "");
  bodyDone_ = sent;
  return sent;
}

bool HttpExchange::BeginBody(int status, std::string_view contentType,
                             std::optional<std::uint64_t> contentLength) {
  if (request_.method == "HEAD" || HasNoBody(status)) {
    const bool sent =
        WriteHead(status, contentType, BodyMode::kNone, contentLength.value_or(0), "");
    bodyDone_ = sent;
    return sent;
  }
  if (contentLength) {
    bodyLeft_ = *contentLength;
    bodyDone_ = bodyLeft_ == 0;
    return WriteHead(status, contentType, BodyMode::kLength, *contentLength, "");
  }
  // HTTP/1.0 has no chunked framing; the end of the connection ends the
  // body there.
  const BodyMode mode = request_.minorVersion == 0 ? BodyMode::kUntilClose : BodyMode::kChunked;
  return WriteHead(status, contentType, mode, 0, "");
}

bool HttpExchange::WriteBody(std::string_view bytes) {
  if (!headSent_ || (bodyDone_ && mode_ != BodyMode::kNone)) {
    return false;
  }
  switch (mode_) {
    case BodyMode::kNone:
      return !failed_ && !dropped_;
    case BodyMode::kLength: {
      const auto count = static_cast<size_t>(std::min<std::uint64_t>(bytes.size(), bodyLeft_));
      if (!Write(bytes.substr(0, count))) {
        return false;
      }
      bodyLeft_ -= count;
      bodyDone_ = bodyLeft_ == 0;
      return true;
    }
    case BodyMode::kChunked: {
      if (bytes.empty()) {
        // An empty chunk would end the body.
        return !failed_ && !dropped_;
      }
      char size[24];
      std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
      std::string chunk = size;
      chunk += bytes;
      chunk += "\r\n";
      return Write(chunk);
    }
    case BodyMode::kUntilClose:
      return Write(bytes);
  }
  return false;
}

bool HttpExchange::EndBody() {
  if (!headSent_ || failed_ || dropped_) {
    return false;
  }
  if (mode_ == BodyMode::kChunked && !bodyDone_) {
    bodyDone_ = Write("0\r\n\r\n");
  } else if (mode_ == BodyMode::kUntilClose) {
    bodyDone_ = true;
  }
  return bodyDone_;
}

bool HttpExchange::WaitUntil(Clock::time_point deadline) const {
  return stop_.WaitUntil(deadline);
}

void HttpExchange::HoldSilently() {
  std::string discarded;
  StreamStatus status = StreamStatus::kOk;
  while (status == StreamStatus::kOk || status == StreamStatus::kTimedOut) {
    discarded.clear();
    status = stream_.ReadSome(discarded, Clock::time_point::max());
  }
  Drop();
}

HttpExchange::Ending HttpExchange::Finish() {
  if (dropped_ || failed_) {
    return Ending::kDrop;
  }
  if (!headSent_) {
    closeAfter_ = true;
    Respond(500, "text/plain; charset=utf-8", "the request was not answered\n");
    return failed_ ? Ending::kDrop : Ending::kClose;
  }
  if (!bodyDone_) {
    return Ending::kDrop;
  }
  return ClosesAfter() ? Ending::kClose : Ending::kKeepAlive;
}

}  // namespace wardlux::tools
