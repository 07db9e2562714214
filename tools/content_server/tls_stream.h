#pragma once
// A connection's bytes inside TLS, over a non-blocking socket. The
// handshake runs in Open(), on the connection's own thread, so a slow or
// failing handshake holds up no other connection.

#include "tools/content_server/byte_stream.h"
#include "tools/content_server/openssl_handles.h"
#include "tools/content_server/owned_fd.h"
#include "tools/content_server/stop_signal.h"

namespace wardlux::tools {

class TlsStream : public ByteStream {
 public:
  // `context` and `stop` outlive the stream.
  TlsStream(OwnedFd socket, SSL_CTX& context, const StopSignal& stop);
  ~TlsStream() override;

  StreamStatus Open(Deadline deadline) override;
  StreamStatus ReadSome(std::string& into, Deadline deadline) override;
  StreamStatus WriteAll(std::string_view bytes, Deadline deadline) override;
  void Close() override;
  void Abort() override;

 private:
  // After an operation returned `result`: waits for what OpenSSL wants and
  // returns kOk to retry, or how the operation ended.
  StreamStatus AwaitRetry(int result, Deadline deadline);
  void Release();

  OwnedFd socket_;
  SslHandle ssl_;
  const StopSignal& stop_;
  bool open_ = false;
  bool broken_ = false;
};

}  // namespace wardlux::tools
