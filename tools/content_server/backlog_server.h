#pragma once
// httplib servers whose listen backlog can be widened after binding.
//
// httplib listens with a backlog of five. A client that opens a few dozen
// connections at once (an icon list does) overflows that queue, and the
// dropped connection attempts are retried by the client's TCP stack only
// after a second. Calling listen() again on a bound, listening socket
// changes its backlog on Linux, and the listening socket is a protected
// member of httplib::Server, so a subclass can reach it.

#include <sys/socket.h>

#include <httplib.h>

namespace wardlux {

template <typename Base>
class BacklogServer : public Base {
 public:
  using Base::Base;

  bool WidenBacklog(int backlog) { return ::listen(this->svr_sock_, backlog) == 0; }
};

}  // namespace wardlux
