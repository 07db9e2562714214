#pragma once
// The bytes of one accepted connection, plain or inside TLS. The stream owns
// its socket; every wait inside it is cut short by the listener's stop
// signal, which is how Stop() reaches connections idle in keep-alive or
// stuck writing to a client that does not read.

#include <chrono>
#include <string>
#include <string_view>

#include "tools/content_server/stream_status.h"

namespace wardlux::tools {

class ByteStream {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  virtual ~ByteStream() = default;

  // The TLS handshake; nothing for plain TCP.
  virtual StreamStatus Open(Deadline deadline) = 0;
  // Appends what has arrived, waiting for at least one byte.
  virtual StreamStatus ReadSome(std::string& into, Deadline deadline) = 0;
  virtual StreamStatus WriteAll(std::string_view bytes, Deadline deadline) = 0;
  // An orderly end: TLS close_notify, then the TCP close.
  virtual void Close() = 0;
  // Ends the connection without another byte of the protocol on top of TCP,
  // as a dropped connection looks to the client.
  virtual void Abort() = 0;
};

}  // namespace wardlux::tools
