#pragma once
// How a read, write or handshake on a connection's stream ended.
//
//   kOk        done (a read got at least one byte).
//   kClosed    the client closed its side (a read saw the end).
//   kTimedOut  the deadline passed first.
//   kStopped   the server is stopping.
//   kFailed    the connection broke (reset, TLS error).

namespace wardlux::tools {

enum class StreamStatus { kOk, kClosed, kTimedOut, kStopped, kFailed };

}  // namespace wardlux::tools
