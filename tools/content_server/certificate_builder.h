#pragma once
// Makes the keys and X.509 certificates of the server's own small
// certificate authority: one self-signed CA and server certificates that it
// signs. Subject alternative names are written as OpenSSL spells them in a
// configuration ("DNS:content.wardlux.com", "IP:127.0.0.1").

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "tools/content_server/openssl_handles.h"

namespace wardlux::tools {

// A fresh EC key on the P-256 curve.
engine::Result<KeyHandle> GenerateCertificateKey();

engine::Result<CertificateHandle> MakeCaCertificate(EVP_PKEY* caKey, std::string_view commonName,
                                                    int validDays);

engine::Result<CertificateHandle> MakeServerCertificate(
    EVP_PKEY* serverKey, X509* caCertificate, EVP_PKEY* caKey,
    const std::vector<std::string>& subjectAltNames, int validDays);

// The certificate's DNS and IP alternative names in the same spelling,
// sorted, so a stored certificate can be compared with the names wanted now.
std::vector<std::string> SubjectAltNamesOf(X509* certificate);

}  // namespace wardlux::tools
