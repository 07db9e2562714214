#pragma once
// A listening TCP socket on 127.0.0.1 with a listen queue deep enough for a
// client that opens a few dozen connections at once (an icon list does);
// connection attempts that overflow the queue are retried by the client's
// TCP stack only after a second.

#include <optional>

#include "engine/core/result.h"
#include "tools/content_server/accepted_socket.h"
#include "tools/content_server/owned_fd.h"

namespace wardlux::tools {

class TcpAcceptor {
 public:
  // `port` 0 lets the system pick a free one.
  static engine::Result<TcpAcceptor> Listen(int port, int backlog);

  int Port() const { return port_; }
  // Polls readable while connections wait to be accepted.
  int Fd() const { return socket_.Get(); }

  enum class Outcome { kAccepted, kNoneWaiting, kFailed };
  // Never blocks. kFailed means the system refused for now (out of
  // descriptors, say) and the caller should wait a little before retrying.
  Outcome Accept(std::optional<AcceptedSocket>& accepted);
  // Stops listening: connection attempts are refused from now on, and
  // those still waiting in the queue are reset.
  void Close() { socket_.Reset(); }

 private:
  TcpAcceptor(OwnedFd socket, int port) : socket_(std::move(socket)), port_(port) {}

  OwnedFd socket_;
  int port_ = 0;
};

}  // namespace wardlux::tools
