#pragma once
// One request and its answer, as a handler sees them: the response goes
// straight onto the connection the request came in on, so a handler's
// pauses, cut-off bodies and dropped connections act on that connection
// and no other.
//
// A handler either answers whole (Respond), or sends headers and a body in
// pieces (BeginBody, WriteBody..., EndBody), or drops the connection
// (Drop), possibly after part of a body. Writes return false once the
// connection has failed or the server is stopping; the handler then only
// has to note how the request ended.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/content_server/byte_stream.h"
#include "tools/content_server/connection_peer.h"
#include "tools/content_server/http_server_request.h"
#include "tools/content_server/stop_signal.h"

namespace wardlux::tools {

class HttpExchange {
 public:
  using Clock = std::chrono::steady_clock;

  // Whether the connection may carry another request after this one, as
  // far as the connection is concerned (the client's wish, the request
  // limit).
  enum class Reuse { kKeepAlive, kClose };
  // What the connection does once the handler has returned.
  enum class Ending { kKeepAlive, kClose, kDrop };

  HttpExchange(const HttpServerRequest& request, const ConnectionPeer& peer, ByteStream& stream,
               const StopSignal& stop, Reuse reuse, std::chrono::seconds keepAlive);
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  const HttpServerRequest& Request() const { return request_; }
  const ConnectionPeer& Peer() const { return peer_; }

  // Sent with the response's headers; call before answering.
  void AddHeader(std::string name, std::string value);
  // The connection closes after this response, and the response says so.
  void CloseAfterResponse() { closeAfter_ = true; }

  // A whole response with its Content-Length. HEAD gets the same headers
  // and no body; 204 and 304 get neither length nor body.
  bool Respond(int status, std::string_view contentType, std::string_view body);
  // Headers for a body that follows: with this Content-Length, or chunked
  // when there is none (HTTP/1.0 clients get a body that ends with the
  // connection instead).
  bool BeginBody(int status, std::string_view contentType,
                 std::optional<std::uint64_t> contentLength);
  // A piece of the body (one chunk when chunked); bytes beyond the
  // Content-Length are not sent.
  bool WriteBody(std::string_view bytes);
  // The end of a chunked body; true when the whole body has gone out.
  bool EndBody();
  // Closes the connection without another byte.
  void Drop() { dropped_ = true; }

  // Sleeps until `deadline`; false when the server began stopping first.
  bool WaitUntil(Clock::time_point deadline) const;
  // Sends nothing more and waits until the client closes its side, the
  // connection breaks or the server stops; then the connection drops. What
  // the client sends meanwhile is read and thrown away.
  void HoldSilently();

  // Called by the connection after the handler. A response left
  // unfinished cannot be followed by another on the same connection, so it
  // ends in a drop; a handler that sent nothing gets a 500 sent for it.
  Ending Finish();

 private:
  enum class BodyMode { kNone, kLength, kChunked, kUntilClose };

  bool WriteHead(int status, std::string_view contentType, BodyMode mode, std::uint64_t length,
                 std::string_view body);
  bool Write(std::string_view bytes);
  bool ClosesAfter() const;

  const HttpServerRequest& request_;
  const ConnectionPeer& peer_;
  ByteStream& stream_;
  const StopSignal& stop_;
  Reuse reuse_;
  std::chrono::seconds keepAlive_;
  std::vector<std::pair<std::string, std::string>> extraHeaders_;
  bool closeAfter_ = false;
  bool headSent_ = false;
  bool failed_ = false;
  bool dropped_ = false;
  bool bodyDone_ = false;
  BodyMode mode_ = BodyMode::kNone;
  std::uint64_t bodyLeft_ = 0;
};

}  // namespace wardlux::tools
