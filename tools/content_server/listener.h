#pragma once
// One listening port and the connections it has accepted. An accept thread
// takes connections from a listen queue of its own depth and hands each to
// a connection thread of the listener's pool, which serves it from the TLS
// handshake to its close. The pool grows to as many threads as connections
// are open at once, up to a limit (beyond it, new connections wait in the
// queue until one ends); its threads stay for the next connection, since
// a thread started per connection can wait for a whole scheduler tick
// before it first runs. The listener owns every socket it serves and
// nothing else, so stopping it touches no other socket of the process.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/result.h"
#include "tools/content_server/accepted_socket.h"
#include "tools/content_server/http_handler.h"
#include "tools/content_server/listener_settings.h"
#include "tools/content_server/stop_signal.h"
#include "tools/content_server/tcp_acceptor.h"
#include "tools/content_server/wake_pipe.h"

namespace wardlux::tools {

class Listener {
 public:
  static engine::Result<std::unique_ptr<Listener>> Start(const ListenerSettings& settings,
                                                         HttpHandler handler);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // Still the port it listened on after Stop().
  int Port() const { return acceptor_.Port(); }

  // Closes the listening socket and every connection, whatever each is
  // doing (idle in keep-alive, in a handshake, sleeping through a delay,
  // writing a slow body), and joins all threads. Calling it again is
  // harmless.
  void Stop();

 private:
  Listener(const ListenerSettings& settings, HttpHandler handler, TcpAcceptor acceptor);

  void AcceptLoop();
  // Queues the connection for an idle connection thread, starting one when
  // none is idle.
  void HandOver(AcceptedSocket accepted);
  void ConnectionLoop();
  void Serve(AcceptedSocket accepted);

  ListenerSettings settings_;
  HttpHandler handler_;
  TcpAcceptor acceptor_;
  StopSignal stop_;
  // Notified when a connection ends while the listener is full, so the
  // accept thread takes up accepting again.
  WakePipe roomMade_;

  std::mutex mutex_;
  std::condition_variable handedOver_;
  // Guarded by mutex_.
  std::deque<AcceptedSocket> waiting_;
  int idleThreads_ = 0;
  // Connections waiting or being served.
  int openConnections_ = 0;
  bool stopping_ = false;

  // Touched by the accept thread only, and by Stop() once it has joined it.
  std::vector<std::thread> connectionThreads_;
  std::thread acceptThread_;
};

}  // namespace wardlux::tools
