#pragma once
// One accepted connection, served on its own thread from the TLS handshake
// to its close: reads requests, hands each to the handler, and keeps the
// connection for the next one while both sides allow. Malformed requests
// are answered with their error status and end the connection.

#include <memory>

#include "tools/content_server/byte_stream.h"
#include "tools/content_server/connection_peer.h"
#include "tools/content_server/connection_settings.h"
#include "tools/content_server/http_handler.h"
#include "tools/content_server/stop_signal.h"

namespace wardlux::tools {

class HttpConnection {
 public:
  // `settings`, `handler` and `stop` outlive the connection.
  HttpConnection(std::unique_ptr<ByteStream> stream, ConnectionPeer peer,
                 const ConnectionSettings& settings, const HttpHandler& handler,
                 const StopSignal& stop);

  // Returns once the connection has closed: the client left or went quiet,
  // a request was malformed, a handler dropped it, or the server stopped.
  void Serve();

 private:
  std::unique_ptr<ByteStream> stream_;
  ConnectionPeer peer_;
  const ConnectionSettings& settings_;
  const HttpHandler& handler_;
  const StopSignal& stop_;
};

}  // namespace wardlux::tools
