#pragma once
// One listening port and the connections it has accepted. An accept thread
// takes connections from a listen queue of its own depth and gives each a
// thread of its own, up to a limit (beyond it, new connections wait in the
// queue until one ends). The listener owns every socket it serves and
// nothing else, so stopping it touches no other socket of the process.

#include <atomic>
#include <list>
#include <memory>
#include <thread>

#include <openssl/ssl.h>

#include "engine/core/result.h"
#include "tools/content_server/connection_settings.h"
#include "tools/content_server/http_handler.h"
#include "tools/content_server/stop_signal.h"
#include "tools/content_server/tcp_acceptor.h"
#include "tools/content_server/wake_pipe.h"

namespace wardlux {

struct ListenerSettings {
  // 0 picks a free port.
  int port = 0;
  int backlog = 128;
  int maxConnections = 128;
  ConnectionSettings connection;
  // Null for plain HTTP; otherwise outlives the listener.
  SSL_CTX* tls = nullptr;
};

class Listener {
 public:
  static Result<std::unique_ptr<Listener>> Start(const ListenerSettings& settings,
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
  struct ConnectionThread {
    std::thread thread;
    std::atomic<bool> finished{false};
  };

  Listener(const ListenerSettings& settings, HttpHandler handler, TcpAcceptor acceptor);

  void AcceptLoop();
  void StartConnection(AcceptedSocket accepted);
  // Joins the threads of connections that have ended.
  void Reap();

  ListenerSettings settings_;
  HttpHandler handler_;
  TcpAcceptor acceptor_;
  StopSignal stop_;
  WakePipe connectionEnded_;
  // Touched by the accept thread only, and by Stop() once it has joined it.
  std::list<ConnectionThread> connections_;
  std::thread acceptThread_;
};

}  // namespace wardlux
