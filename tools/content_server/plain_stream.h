#pragma once
// A connection's bytes straight over TCP.

#include "tools/content_server/byte_stream.h"
#include "tools/content_server/owned_fd.h"
#include "tools/content_server/stop_signal.h"

namespace wardlux::tools {

class PlainStream : public ByteStream {
 public:
  // `socket` is non-blocking; `stop` outlives the stream.
  PlainStream(OwnedFd socket, const StopSignal& stop);
  ~PlainStream() override;

  StreamStatus Open(Deadline deadline) override;
  StreamStatus ReadSome(std::string& into, Deadline deadline) override;
  StreamStatus WriteAll(std::string_view bytes, Deadline deadline) override;
  void Close() override;
  void Abort() override;

 private:
  OwnedFd socket_;
  const StopSignal& stop_;
};

}  // namespace wardlux::tools
