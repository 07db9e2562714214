// The accept loop sleeps in poll() on the stop signal, the notice that room
// was made and, while there is room for another connection, the listening
// socket. Connection threads sleep on a condition variable between
// connections.

#include "tools/content_server/listener.h"

#include <poll.h>

#include <cerrno>
#include <system_error>

#include "tools/content_server/http_connection.h"
#include "tools/content_server/plain_stream.h"
#include "tools/content_server/tls_stream.h"

namespace wardlux::tools {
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

engine::Result<std::unique_ptr<Listener>> Listener::Start(const ListenerSettings& settings,
                                                          HttpHandler handler) {
  auto acceptor = TcpAcceptor::Listen(settings.port, settings.backlog);
  if (!acceptor) {
    return acceptor.GetError();
  }
  std::unique_ptr<Listener> listener(
      new Listener(settings, std::move(handler), std::move(acceptor).Value()));
  if (!listener->stop_.Valid() || !listener->roomMade_.Valid()) {
    return engine::Error{"cannot make the wake-up pipes of the listener on port " +
                         std::to_string(listener->Port())};
  }
  try {
    listener->acceptThread_ = std::thread([raw = listener.get()] { raw->AcceptLoop(); });
  } catch (const std::system_error& error) {
    return engine::Error{"cannot start the accept thread: " + std::string(error.what())};
  }
  return listener;
}

void Listener::Stop() {
  stop_.Raise();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  handedOver_.notify_all();
  if (acceptThread_.joinable()) {
    acceptThread_.join();
  }
  acceptor_.Close();
  for (std::thread& thread : connectionThreads_) {
    thread.join();
  }
  connectionThreads_.clear();
  std::lock_guard lock(mutex_);
  // Accepted but never served: they close here, unanswered.
  waiting_.clear();
}

void Listener::AcceptLoop() {
  for (;;) {
    bool room;
    {
      std::lock_guard lock(mutex_);
      room = openConnections_ < settings_.maxConnections;
    }
    pollfd watched[3] = {{stop_.Fd(), POLLIN, 0},
                         {roomMade_.ReadFd(), POLLIN, 0},
                         {room ? acceptor_.Fd() : -1, POLLIN, 0}};
    if (::poll(watched, 3, -1) < 0 && errno != EINTR) {
      return;
    }
    if (stop_.Raised()) {
      return;
    }
    if (watched[1].revents != 0) {
      roomMade_.Drain();
    }
    if (watched[2].revents == 0) {
      continue;
    }
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (openConnections_ >= settings_.maxConnections) {
          break;
        }
      }
      std::optional<AcceptedSocket> accepted;
      TcpAcceptor::Outcome outcome = acceptor_.Accept(accepted);
      if (outcome == TcpAcceptor::Outcome::kAccepted) {
        HandOver(std::move(*accepted));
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

void Listener::HandOver(AcceptedSocket accepted) {
  bool startThread;
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(accepted));
    ++openConnections_;
    startThread = static_cast<int>(waiting_.size()) > idleThreads_;
  }
  if (!startThread) {
    handedOver_.notify_one();
    return;
  }
  try {
    connectionThreads_.emplace_back([this] { ConnectionLoop(); });
  } catch (const std::system_error&) {
    // No thread to serve it: the connection closes unanswered, and the
    // client may retry.
    std::lock_guard lock(mutex_);
    waiting_.pop_back();
    --openConnections_;
  }
}

void Listener::ConnectionLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idleThreads_;
    handedOver_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    --idleThreads_;
    if (stopping_) {
      return;
    }
    AcceptedSocket accepted = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    Serve(std::move(accepted));
    lock.lock();
    if (openConnections_-- == settings_.maxConnections) {
      roomMade_.Notify();
    }
  }
}

void Listener::Serve(AcceptedSocket accepted) {
  std::unique_ptr<ByteStream> stream;
  if (settings_.tls != nullptr) {
    stream = std::make_unique<TlsStream>(std::move(accepted.socket), *settings_.tls, stop_);
  } else {
    stream = std::make_unique<PlainStream>(std::move(accepted.socket), stop_);
  }
  HttpConnection connection(std::move(stream), std::move(accepted.peer), settings_.connection,
                            handler_, stop_);
  connection.Serve();
}

}  // namespace wardlux::tools
