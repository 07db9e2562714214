#pragma once
// Whether a certificate file was made by this start or kept from an
// earlier one; tests and the start-up banner report it.

namespace wardlux::tools {

enum class CertificateOrigin { kCreated, kReused };

}  // namespace wardlux::tools
