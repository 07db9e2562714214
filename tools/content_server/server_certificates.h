#pragma once
// The files of the local certificate authority in the server's state
// folder, as the TLS listeners and the clients that trust them need them.

#include <filesystem>

#include "tools/content_server/certificate_origin.h"

namespace wardlux::tools {

struct ServerCertificates {
  std::filesystem::path caCertificate;
  std::filesystem::path serverCertificate;
  std::filesystem::path serverKey;
  CertificateOrigin caOrigin = CertificateOrigin::kCreated;
  CertificateOrigin serverOrigin = CertificateOrigin::kCreated;
};

}  // namespace wardlux::tools
