#pragma once
// The TLS settings every HTTPS connection of the server shares: the server
// certificate chain and key from the local CA, TLS 1.2 at the least.

#include "engine/core/result.h"
#include "tools/content_server/openssl_handles.h"
#include "tools/content_server/server_certificates.h"

namespace wardlux::tools {

engine::Result<SslContextHandle> MakeServerTlsContext(const ServerCertificates& certificates);

}  // namespace wardlux::tools
