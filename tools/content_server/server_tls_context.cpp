// One SSL_CTX for all listeners; OpenSSL lets many threads make connections
// from it at once.

#include "tools/content_server/server_tls_context.h"

#include "tools/content_server/openssl_error.h"

namespace wardlux::tools {

engine::Result<SslContextHandle> MakeServerTlsContext(const ServerCertificates& certificates) {
  SslContextHandle context(SSL_CTX_new(TLS_server_method()));
  if (!context) {
    return OpenSslError("cannot make a TLS context");
  }
  if (SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1) {
    return OpenSslError("cannot require TLS 1.2");
  }
  const std::string chain = certificates.serverCertificate.string();
  const std::string key = certificates.serverKey.string();
  if (SSL_CTX_use_certificate_chain_file(context.get(), chain.c_str()) != 1) {
    return OpenSslError("the server certificate " + chain + " was not accepted");
  }
  if (SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context.get()) != 1) {
    return OpenSslError("the server key " + key + " was not accepted");
  }
  // A client that hangs up without close_notify has simply gone away; the
  // writes are retried by hand, so they may resume from a moved buffer.
  SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
  SSL_CTX_set_mode(context.get(),
                   SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  return context;
}

}  // namespace wardlux::tools
