#pragma once
// A bare TCP connection to a plain-HTTP listener of the content server, for
// what curl will not send: pipelined and malformed requests, a request
// head without its body, a connection that says nothing at all.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "tests/tools/content_server/raw_response.h"
#include "tools/content_server/owned_fd.h"

namespace wardlux::testing {

class RawConnection {
 public:
  // Connects to 127.0.0.1:`port`.
  explicit RawConnection(int port);

  bool Connected() const { return socket_.Valid(); }
  // This end's port, which the server logs as remotePort.
  int LocalPort() const { return localPort_; }

  // What the response answers: a HEAD response has a Content-Length but
  // no body.
  enum class AnswerTo { kGet, kHead };

  bool Send(std::string_view bytes);
  // The next response: status line, headers and a Content-Length body. None
  // when the connection ends or `timeout` passes first.
  std::optional<RawResponse> ReadResponse(std::chrono::milliseconds timeout,
                                          AnswerTo request = AnswerTo::kGet);
  // True when the server closes the connection within `timeout` and sends
  // nothing more before it.
  bool EndsWithoutMoreBytes(std::chrono::milliseconds timeout);

 private:
  // Reads more into buffer_; false at the end of the connection or the
  // deadline.
  bool Fill(std::chrono::steady_clock::time_point deadline);

  tools::OwnedFd socket_;
  int localPort_ = 0;
  std::string buffer_;
};

}  // namespace wardlux::testing
