// Non-blocking reads and writes, each waiting through WaitForSocket when
// the socket has nothing to give or no room to take.

#include "tools/content_server/plain_stream.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "tools/content_server/socket_close.h"
#include "tools/content_server/socket_wait.h"

namespace wardlux::tools {
namespace {

// Moves bytes over a non-blocking socket by trying the call first and waiting only when it would
// block. The deadline and the stop signal are therefore consulted only in that wait, and its
// result is mapped here once kReady has been ruled out.
StreamStatus StatusOf(SocketWait wait) {
  return wait == SocketWait::kStopped ? StreamStatus::kStopped : StreamStatus::kTimedOut;
}

}  // namespace

PlainStream::PlainStream(OwnedFd socket, const StopSignal& stop)
    : socket_(std::move(socket)), stop_(stop) {}

PlainStream::~PlainStream() {
  Close();
}

// Plain TCP has no handshake, so the stream is usable at once.
StreamStatus PlainStream::Open(Deadline) {
  return StreamStatus::kOk;
}

// Appends one chunk of at most 16384 bytes and keeps what `into` already held.
StreamStatus PlainStream::ReadSome(std::string& into, Deadline deadline) {
  char buffer[16384];
  for (;;) {
    ssize_t count = ::recv(socket_.Get(), buffer, sizeof buffer, 0);
    if (count > 0) {
      into.append(buffer, static_cast<size_t>(count));
      return StreamStatus::kOk;
    }
    if (count == 0) {
      // Zero means the peer has finished sending, which is not an error.
      return StreamStatus::kClosed;
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      return StreamStatus::kFailed;
    }
    if (SocketWait wait = WaitForSocket(socket_.Get(), POLLIN, stop_, deadline);
        wait != SocketWait::kReady) {
      return StatusOf(wait);
    }
  }
}

// On any status but kOk, part of `bytes` may already have been sent.
StreamStatus PlainStream::WriteAll(std::string_view bytes, Deadline deadline) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE and by
    // default end the process.
    ssize_t count = ::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count > 0) {
      bytes.remove_prefix(static_cast<size_t>(count));
      continue;
    }
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      return StreamStatus::kFailed;
    }
    if (SocketWait wait = WaitForSocket(socket_.Get(), POLLOUT, stop_, deadline);
        wait != SocketWait::kReady) {
      return StatusOf(wait);
    }
  }
  return StreamStatus::kOk;
}

void PlainStream::Close() {
  CloseSocket(socket_);
}

void PlainStream::Abort() {
  CloseSocket(socket_);
}

}  // namespace wardlux::tools
