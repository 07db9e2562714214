// Certificates are built with the OpenSSL 3 EVP and X509V3 APIs. Extensions
// go through X509V3_EXT_nconf_nid with an extension context, which is how
// OpenSSL derives key identifiers from the subject and issuer certificates.

#include "tools/content_server/certificate_builder.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>
#include <openssl/rand.h>

#include "tools/content_server/openssl_error.h"

namespace wardlux::tools {
namespace {

constexpr long kSecondsPerDay = 24L * 60 * 60;

engine::Status SetRandomSerial(X509* certificate) {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    return OpenSslError("cannot draw a certificate serial number");
  }
  // Serial numbers must be positive; clearing the top bit keeps the DER
  // encoding from reading as negative.
  bytes[0] &= 0x7f;
  bytes[0] |= 0x01;
  BigNumberHandle number(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
  if (!number || !BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate))) {
    return OpenSslError("cannot set the certificate serial number");
  }
  return engine::Status::Success();
}

engine::Status SetValidity(X509* certificate, int validDays) {
  // A day of slack in the past keeps a client whose clock runs a little
  // behind from rejecting a certificate made a moment ago.
  if (!X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay) ||
      !X509_gmtime_adj(X509_getm_notAfter(certificate), validDays * kSecondsPerDay)) {
    return OpenSslError("cannot set the certificate validity");
  }
  return engine::Status::Success();
}

engine::Result<NameHandle> MakeName(std::string_view commonName) {
  NameHandle name(X509_NAME_new());
  std::string text(commonName);
  if (!name ||
      !X509_NAME_add_entry_by_txt(name.get(), "O", MBSTRING_UTF8,
                                  reinterpret_cast<const unsigned char*>("Wardlux"), -1, -1, 0) ||
      !X509_NAME_add_entry_by_txt(name.get(), "CN", MBSTRING_UTF8,
                                  reinterpret_cast<const unsigned char*>(text.c_str()), -1, -1,
                                  0)) {
    return OpenSslError("cannot build the certificate name");
  }
  return name;
}

engine::Status AddExtension(X509* certificate, X509V3_CTX* context, int nid,
                            const std::string& value) {
  ExtensionHandle extension(X509V3_EXT_nconf_nid(nullptr, context, nid, value.c_str()));
  if (!extension || !X509_add_ext(certificate, extension.get(), -1)) {
    return OpenSslError(std::string("cannot add the certificate extension ") + OBJ_nid2sn(nid) +
                        "=" + value);
  }
  return engine::Status::Success();
}

engine::Status AddExtensions(X509* certificate, X509* issuer,
                             const std::vector<std::pair<int, std::string>>& extensions) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  for (const auto& [nid, value] : extensions) {
    if (engine::Status status = AddExtension(certificate, &context, nid, value); !status) {
      return status;
    }
  }
  return engine::Status::Success();
}

engine::Result<CertificateHandle> StartCertificate(EVP_PKEY* subjectKey, int validDays) {
  CertificateHandle certificate(X509_new());
  if (!certificate || !X509_set_version(certificate.get(), X509_VERSION_3) ||
      !X509_set_pubkey(certificate.get(), subjectKey)) {
    return OpenSslError("cannot start a certificate");
  }
  if (engine::Status status = SetRandomSerial(certificate.get()); !status) {
    return status.GetError();
  }
  if (engine::Status status = SetValidity(certificate.get(), validDays); !status) {
    return status.GetError();
  }
  return certificate;
}

engine::Status Sign(X509* certificate, EVP_PKEY* issuerKey) {
  if (X509_sign(certificate, issuerKey, EVP_sha256()) <= 0) {
    return OpenSslError("cannot sign the certificate");
  }
  return engine::Status::Success();
}

std::string JoinWithCommas(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    joined += joined.empty() ? "" : ",";
    joined += part;
  }
  return joined;
}

}  // namespace

engine::Result<KeyHandle> GenerateCertificateKey() {
  KeyHandle key(EVP_EC_gen("P-256"));
  if (!key) {
    return OpenSslError("cannot generate an EC P-256 key");
  }
  return key;
}

engine::Result<CertificateHandle> MakeCaCertificate(EVP_PKEY* caKey, std::string_view commonName,
                                                    int validDays) {
  auto certificate = StartCertificate(caKey, validDays);
  if (!certificate) {
    return certificate.GetError();
  }
  X509* ca = certificate->get();
  auto name = MakeName(commonName);
  if (!name) {
    return name.GetError();
  }
  if (!X509_set_subject_name(ca, name->get()) || !X509_set_issuer_name(ca, name->get())) {
    return OpenSslError("cannot name the CA certificate");
  }
  engine::Status extensions = AddExtensions(ca, ca,
                                            {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                                             {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                             {NID_subject_key_identifier, "hash"}});
  if (!extensions) {
    return extensions.GetError();
  }
  if (engine::Status signature = Sign(ca, caKey); !signature) {
    return signature.GetError();
  }
  return std::move(certificate).Value();
}

engine::Result<CertificateHandle> MakeServerCertificate(
    EVP_PKEY* serverKey, X509* caCertificate, EVP_PKEY* caKey,
    const std::vector<std::string>& subjectAltNames, int validDays) {
  if (subjectAltNames.empty()) {
    return engine::Error{"a server certificate needs at least one subject alternative name"};
  }
  auto certificate = StartCertificate(serverKey, validDays);
  if (!certificate) {
    return certificate.GetError();
  }
  X509* server = certificate->get();
  const std::string& first = subjectAltNames.front();
  auto name = MakeName(first.substr(first.find(':') + 1));
  if (!name) {
    return name.GetError();
  }
  if (!X509_set_subject_name(server, name->get()) ||
      !X509_set_issuer_name(server, X509_get_subject_name(caCertificate))) {
    return OpenSslError("cannot name the server certificate");
  }
  engine::Status extensions =
      AddExtensions(server, caCertificate,
                    {{NID_basic_constraints, "critical,CA:FALSE"},
                     {NID_key_usage, "critical,digitalSignature"},
                     {NID_ext_key_usage, "serverAuth"},
                     {NID_subject_key_identifier, "hash"},
                     {NID_authority_key_identifier, "keyid:always"},
                     {NID_subject_alt_name, JoinWithCommas(subjectAltNames)}});
  if (!extensions) {
    return extensions.GetError();
  }
  if (engine::Status signature = Sign(server, caKey); !signature) {
    return signature.GetError();
  }
  return std::move(certificate).Value();
}

std::vector<std::string> SubjectAltNamesOf(X509* certificate) {
  std::vector<std::string> names;
  GeneralNamesHandle general(static_cast<GENERAL_NAMES*>(
      X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)));
  if (!general) {
    return names;
  }
  for (int i = 0; i < sk_GENERAL_NAME_num(general.get()); ++i) {
    const GENERAL_NAME* entry = sk_GENERAL_NAME_value(general.get(), i);
    if (entry->type == GEN_DNS) {
      const ASN1_IA5STRING* text = entry->d.dNSName;
      names.push_back("DNS:" + std::string(reinterpret_cast<const char*>(text->data),
                                           static_cast<size_t>(text->length)));
    } else if (entry->type == GEN_IPADD && entry->d.iPAddress->length == 4) {
      char buffer[INET_ADDRSTRLEN] = {};
      inet_ntop(AF_INET, entry->d.iPAddress->data, buffer, sizeof buffer);
      names.push_back(std::string("IP:") + buffer);
    } else if (entry->type == GEN_IPADD && entry->d.iPAddress->length == 16) {
      char buffer[INET6_ADDRSTRLEN] = {};
      inet_ntop(AF_INET6, entry->d.iPAddress->data, buffer, sizeof buffer);
      names.push_back(std::string("IP:") + buffer);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace wardlux::tools
