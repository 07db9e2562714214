// Binding and running one httplib server.

#include "tools/content_server/listener.h"

#include <chrono>
#include <string>

#include <httplib.h>

#include "tools/content_server/backlog_server.h"
#include "tools/content_server/connection_socket.h"

namespace wardlux {
namespace {

constexpr int kBacklog = 256;
constexpr auto kStartTimeout = std::chrono::seconds(10);

bool WidenBacklog(httplib::Server& server) {
  if (auto* tls = dynamic_cast<BacklogServer<httplib::SSLServer>*>(&server)) {
    return tls->WidenBacklog(kBacklog);
  }
  if (auto* plain = dynamic_cast<BacklogServer<httplib::Server>*>(&server)) {
    return plain->WidenBacklog(kBacklog);
  }
  return true;
}

}  // namespace

Listener::Listener(std::unique_ptr<httplib::Server> server, int port)
    : server_(std::move(server)), port_(port) {}

Listener::~Listener() {
  Stop();
}

Result<std::unique_ptr<Listener>> Listener::Start(std::unique_ptr<httplib::Server> server,
                                                  int port) {
  // httplib's default socket options add SO_REUSEPORT, which would let a
  // second server bind a port that one is already serving and silently
  // share its connections; SO_REUSEADDR alone still allows a quick restart.
  server->set_socket_options([](socket_t socket) {
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  if (!server->is_valid()) {
    return Error{"the server could not be set up (TLS certificate or key not accepted)"};
  }
  int bound = port;
  if (port == 0) {
    bound = server->bind_to_any_port("127.0.0.1");
  } else if (!server->bind_to_port("127.0.0.1", port)) {
    bound = -1;
  }
  if (bound <= 0) {
    return Error{"cannot listen on 127.0.0.1:" + std::to_string(port)};
  }
  WidenBacklog(*server);
  std::unique_ptr<Listener> listener(new Listener(std::move(server), bound));
  httplib::Server* raw = listener->server_.get();
  std::atomic<bool>* finished = &listener->finished_;
  listener->thread_ = std::thread([raw, finished] {
    raw->listen_after_bind();
    finished->store(true);
  });
  auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  while (!raw->is_running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return Error{"the listener on port " + std::to_string(bound) + " did not start"};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return listener;
}

void Listener::Stop() {
  if (!thread_.joinable()) {
    return;
  }
  // A stop() that lands before the accept loop has begun does nothing, so
  // it waits for the loop (or for the thread to have given up). Then the
  // accepted connections are shut down until the workers have all ended:
  // an idle kept-alive connection would otherwise hold its worker, and with
  // it this thread, until the keep-alive time-out.
  bool stopped = false;
  while (!finished_.load()) {
    if (!stopped && server_->is_running()) {
      server_->stop();
      stopped = true;
    }
    if (stopped) {
      ShutDownConnectionsOnPort(port_);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  thread_.join();
}

}  // namespace wardlux
