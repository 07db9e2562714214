#pragma once
// Reading and writing the PEM files of the local certificate authority.
// Files are replaced atomically (written beside the target, then renamed),
// so a server stopped mid-write never leaves half a key behind; private keys
// are created with mode 0600 and certificates with 0644.

#include <filesystem>

#include "engine/core/result.h"
#include "tools/content_server/openssl_handles.h"

namespace wardlux::tools {

engine::Result<KeyHandle> ReadPrivateKeyPem(const std::filesystem::path& path);
engine::Result<CertificateHandle> ReadCertificatePem(const std::filesystem::path& path);

engine::Status WritePrivateKeyPem(const std::filesystem::path& path, EVP_PKEY* key);
engine::Status WriteCertificatePem(const std::filesystem::path& path, X509* certificate);

}  // namespace wardlux::tools
