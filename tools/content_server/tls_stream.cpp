// Every OpenSSL call starts with an empty error queue, as SSL_get_error
// needs, and leaves none behind for the next connection on this thread.

#include "tools/content_server/tls_stream.h"

#include <poll.h>

#include <openssl/err.h>

#include "tools/content_server/socket_close.h"
#include "tools/content_server/socket_wait.h"

namespace wardlux::tools {

TlsStream::TlsStream(OwnedFd socket, SSL_CTX& context, const StopSignal& stop)
    : socket_(std::move(socket)), ssl_(SSL_new(&context)), stop_(stop) {
  if (ssl_ && SSL_set_fd(ssl_.get(), socket_.Get()) != 1) {
    ssl_.reset();
  }
}

TlsStream::~TlsStream() {
  Close();
}

StreamStatus TlsStream::AwaitRetry(int result, Deadline deadline) {
  const int error = SSL_get_error(ssl_.get(), result);
  ERR_clear_error();
  short events = 0;
  if (error == SSL_ERROR_WANT_READ) {
    events = POLLIN;
  } else if (error == SSL_ERROR_WANT_WRITE) {
    events = POLLOUT;
  } else if (error == SSL_ERROR_ZERO_RETURN) {
    return StreamStatus::kClosed;
  } else {
    // OpenSSL forbids a shutdown after a fatal error.
    broken_ = true;
    return StreamStatus::kFailed;
  }
  switch (WaitForSocket(socket_.Get(), events, stop_, deadline)) {
    case SocketWait::kReady:
      return StreamStatus::kOk;
    case SocketWait::kStopped:
      return StreamStatus::kStopped;
    case SocketWait::kTimedOut:
      break;
  }
  return StreamStatus::kTimedOut;
}

StreamStatus TlsStream::Open(Deadline deadline) {
  if (!ssl_) {
    return StreamStatus::kFailed;
  }
  for (;;) {
    ERR_clear_error();
    int result = SSL_accept(ssl_.get());
    if (result == 1) {
      open_ = true;
      return StreamStatus::kOk;
    }
    if (StreamStatus status = AwaitRetry(result, deadline); status != StreamStatus::kOk) {
      // A handshake that ends early is a failed one, whatever the reason.
      return status == StreamStatus::kClosed ? StreamStatus::kFailed : status;
    }
  }
}

StreamStatus TlsStream::ReadSome(std::string& into, Deadline deadline) {
  char buffer[16384];
  for (;;) {
    ERR_clear_error();
    size_t count = 0;
    int result = SSL_read_ex(ssl_.get(), buffer, sizeof buffer, &count);
    if (result == 1) {
      into.append(buffer, count);
      return StreamStatus::kOk;
    }
    if (StreamStatus status = AwaitRetry(result, deadline); status != StreamStatus::kOk) {
      return status;
    }
  }
}

StreamStatus TlsStream::WriteAll(std::string_view bytes, Deadline deadline) {
  while (!bytes.empty()) {
    ERR_clear_error();
    size_t count = 0;
    int result = SSL_write_ex(ssl_.get(), bytes.data(), bytes.size(), &count);
    if (result == 1) {
      bytes.remove_prefix(count);
      continue;
    }
    if (StreamStatus status = AwaitRetry(result, deadline); status != StreamStatus::kOk) {
      return status == StreamStatus::kClosed ? StreamStatus::kFailed : status;
    }
  }
  return StreamStatus::kOk;
}

void TlsStream::Close() {
  if (ssl_ && open_ && !broken_) {
    // One attempt at close_notify; waiting for the client's would let it
    // hold this thread.
    ERR_clear_error();
    SSL_shutdown(ssl_.get());
    ERR_clear_error();
  }
  Release();
}

void TlsStream::Abort() {
  Release();
}

void TlsStream::Release() {
  ssl_.reset();
  CloseSocket(socket_);
}

}  // namespace wardlux::tools
