#pragma once
// One httplib server bound to a loopback port and running its accept loop
// on a thread of its own, plus the two things httplib does not offer
// directly: a listen backlog deeper than its built-in five, and a Stop that
// cannot miss the accept loop (httplib's stop() is a no-op until the loop
// has begun, which would leave Stop() joining a thread that never ends).

#include <atomic>
#include <memory>
#include <thread>

#include "engine/core/result.h"

namespace httplib {
class Server;
}

namespace wardlux {

class Listener {
 public:
  // `server` is fully configured (handlers, TLS); `port` 0 picks a free one.
  static Result<std::unique_ptr<Listener>> Start(std::unique_ptr<httplib::Server> server, int port);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  int Port() const { return port_; }
  // Closes the listening socket, shuts down the connections it accepted and
  // waits for the accept loop and the worker threads.
  void Stop();

 private:
  Listener(std::unique_ptr<httplib::Server> server, int port);

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace wardlux
