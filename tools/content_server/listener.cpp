// The accept loop sleeps in poll() on three things: the stop signal, the
// notice that a connection ended (to join its thread) and, while there is
// room for another connection, the listening socket.

#include "tools/content_server/listener.h"

#include <poll.h>

#include <cerrno>
#include <system_error>

#include "tools/content_server/http_connection.h"
#include "tools/content_server/plain_stream.h"
#include "tools/content_server/tls_stream.h"

namespace wardlux {
namespace {

// How long to wait before accepting again after the system refused (out of
// descriptors, say), so a full table does not spin the accept thread.
constexpr std::chrono::milliseconds kAcceptRetry{50};

}  // namespace

Listener::Listener(const ListenerSettings& settings, HttpHandler handler, TcpAcceptor acceptor)
    : settings_(settings), handler_(std::move(handler)), acceptor_(std::move(acceptor)) {}

Listener::~Listener() {
  Stop();
}

Result<std::unique_ptr<Listener>> Listener::Start(const ListenerSettings& settings,
                                                  HttpHandler handler) {
  auto acceptor = TcpAcceptor::Listen(settings.port, settings.backlog);
  if (!acceptor) {
    return acceptor.GetError();
  }
  std::unique_ptr<Listener> listener(
      new Listener(settings, std::move(handler), std::move(acceptor).Value()));
  if (!listener->stop_.Valid() || !listener->connectionEnded_.Valid()) {
    return Error{"cannot make the wake-up pipes of the listener on port " +
                 std::to_string(listener->Port())};
  }
  try {
    listener->acceptThread_ = std::thread([raw = listener.get()] { raw->AcceptLoop(); });
  } catch (const std::system_error& error) {
    return Error{"cannot start the accept thread: " + std::string(error.what())};
  }
  return listener;
}

void Listener::Stop() {
  stop_.Raise();
  if (acceptThread_.joinable()) {
    acceptThread_.join();
  }
  acceptor_.Close();
  for (ConnectionThread& connection : connections_) {
    if (connection.thread.joinable()) {
      connection.thread.join();
    }
  }
  connections_.clear();
}

void Listener::AcceptLoop() {
  for (;;) {
    Reap();
    const bool room = connections_.size() < static_cast<size_t>(settings_.maxConnections);
    pollfd watched[3] = {{stop_.Fd(), POLLIN, 0},
                         {connectionEnded_.ReadFd(), POLLIN, 0},
                         {room ? acceptor_.Fd() : -1, POLLIN, 0}};
    if (::poll(watched, 3, -1) < 0 && errno != EINTR) {
      return;
    }
    if (stop_.Raised()) {
      return;
    }
    if (watched[1].revents != 0) {
      connectionEnded_.Drain();
    }
    if (watched[2].revents == 0) {
      continue;
    }
    while (connections_.size() < static_cast<size_t>(settings_.maxConnections)) {
      std::optional<AcceptedSocket> accepted;
      TcpAcceptor::Outcome outcome = acceptor_.Accept(accepted);
      if (outcome == TcpAcceptor::Outcome::kAccepted) {
        StartConnection(std::move(*accepted));
        continue;
      }
      if (outcome == TcpAcceptor::Outcome::kFailed &&
          !stop_.WaitUntil(std::chrono::steady_clock::now() + kAcceptRetry)) {
        return;
      }
      break;
    }
  }
}

void Listener::StartConnection(AcceptedSocket accepted) {
  ConnectionThread& slot = connections_.emplace_back();
  try {
    slot.thread = std::thread([this, &slot, accepted = std::move(accepted)]() mutable {
      std::unique_ptr<ByteStream> stream;
      if (settings_.tls != nullptr) {
        stream = std::make_unique<TlsStream>(std::move(accepted.socket), *settings_.tls, stop_);
      } else {
        stream = std::make_unique<PlainStream>(std::move(accepted.socket), stop_);
      }
      HttpConnection connection(std::move(stream), std::move(accepted.peer), settings_.connection,
                                handler_, stop_);
      connection.Serve();
      slot.finished.store(true);
      connectionEnded_.Notify();
    });
  } catch (const std::system_error&) {
    // No thread, no connection: the socket closes with the lambda that
    // held it, and the client may retry.
    connections_.pop_back();
  }
}

void Listener::Reap() {
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (it->finished.load()) {
      it->thread.join();
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wardlux
