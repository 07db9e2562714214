// SO_REUSEADDR lets a restarted server take its port back while old
// connections linger in TIME_WAIT. SO_REUSEPORT is left off on purpose: it
// would let a second server bind a port that one is already serving and
// silently share its connections.

#include "tools/content_server/tcp_acceptor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace wardlux::tools {

engine::Result<TcpAcceptor> TcpAcceptor::Listen(int port, int backlog) {
  const std::string where = "127.0.0.1:" + std::to_string(port);
  OwnedFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket.Valid()) {
    return engine::Error{"cannot open a socket for " + where + ": " + std::strerror(errno)};
  }
  int yes = 1;
  ::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket.Get(), backlog) != 0) {
    return engine::Error{"cannot listen on " + where + ": " + std::strerror(errno)};
  }
  socklen_t size = sizeof address;
  if (::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return engine::Error{"cannot read the port of " + where + ": " + std::strerror(errno)};
  }
  return TcpAcceptor(std::move(socket), ntohs(address.sin_port));
}

TcpAcceptor::Outcome TcpAcceptor::Accept(std::optional<AcceptedSocket>& accepted) {
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  int fd;
  do {
    fd = ::accept4(socket_.Get(), reinterpret_cast<sockaddr*>(&peer), &size,
                   SOCK_NONBLOCK | SOCK_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A connection that was reset while it waited in the queue is simply
    // gone; the next one may be fine.
    const bool none = errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED;
    return none ? Outcome::kNoneWaiting : Outcome::kFailed;
  }
  AcceptedSocket socket;
  socket.socket = OwnedFd(fd);
  int yes = 1;
  // Small answers leave at once instead of waiting for the client's
  // delayed acknowledgement of the headers.
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  char text[INET_ADDRSTRLEN] = {};
  if (::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text) != nullptr) {
    socket.peer.address = text;
  }
  socket.peer.port = ntohs(peer.sin_port);
  accepted = std::move(socket);
  return Outcome::kAccepted;
}

}  // namespace wardlux::tools
