// Loading, checking and (re)making the CA and server certificate files.

#include "tools/content_server/local_certificate_authority.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>
#include <system_error>

#include <openssl/err.h>
#include <openssl/rand.h>

#include "tools/content_server/certificate_builder.h"
#include "tools/content_server/openssl_error.h"
#include "tools/content_server/pem_file.h"

namespace wardlux::tools {
namespace {

constexpr int kCaValidDays = 3650;
constexpr int kServerValidDays = 397;
// A certificate this close to its end is replaced at start, so a server that
// keeps running for a while does not start failing handshakes.
constexpr long kRenewMarginSeconds = 30L * 24 * 60 * 60;

struct LoadedCa {
  KeyHandle key;
  CertificateHandle certificate;
};

bool ValidLongEnough(X509* certificate) {
  time_t soon = std::time(nullptr) + kRenewMarginSeconds;
  time_t now = std::time(nullptr);
  return X509_cmp_time(X509_get0_notAfter(certificate), &soon) > 0 &&
         X509_cmp_time(X509_get0_notBefore(certificate), &now) < 0;
}

std::optional<LoadedCa> LoadUsableCa(const std::filesystem::path& certificatePath,
                                     const std::filesystem::path& keyPath) {
  auto key = ReadPrivateKeyPem(keyPath);
  auto certificate = ReadCertificatePem(certificatePath);
  bool usable = key && certificate && X509_check_private_key(certificate->get(), key->get()) == 1 &&
                X509_check_ca(certificate->get()) >= 1 && ValidLongEnough(certificate->get());
  // Failed reads leave reasons on the queue that would otherwise be blamed on
  // a later, unrelated step.
  ERR_clear_error();
  if (!usable) {
    return std::nullopt;
  }
  return LoadedCa{std::move(key).Value(), std::move(certificate).Value()};
}

bool ServerCertificateUsable(const std::filesystem::path& certificatePath,
                             const std::filesystem::path& keyPath, const LoadedCa& ca,
                             const std::vector<std::string>& wantedNames) {
  auto key = ReadPrivateKeyPem(keyPath);
  auto certificate = ReadCertificatePem(certificatePath);
  bool usable = key && certificate && X509_check_private_key(certificate->get(), key->get()) == 1 &&
                X509_verify(certificate->get(), X509_get0_pubkey(ca.certificate.get())) == 1 &&
                X509_NAME_cmp(X509_get_issuer_name(certificate->get()),
                              X509_get_subject_name(ca.certificate.get())) == 0 &&
                ValidLongEnough(certificate->get()) &&
                SubjectAltNamesOf(certificate->get()) == wantedNames;
  ERR_clear_error();
  return usable;
}

std::string CaCommonName() {
  // A distinct name per authority keeps an old CA file that a client still
  // trusts from looking like the one that signed today's certificate.
  std::array<unsigned char, 4> bytes{};
  RAND_bytes(bytes.data(), static_cast<int>(bytes.size()));
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = "Wardlux local content CA ";
  for (unsigned char byte : bytes) {
    name += kHex[byte >> 4];
    name += kHex[byte & 0xf];
  }
  return name;
}

engine::Result<LoadedCa> CreateCa(const std::filesystem::path& certificatePath,
                                  const std::filesystem::path& keyPath) {
  auto key = GenerateCertificateKey();
  if (!key) {
    return key.GetError();
  }
  auto certificate = MakeCaCertificate(key->get(), CaCommonName(), kCaValidDays);
  if (!certificate) {
    return certificate.GetError();
  }
  // The key is written first: a certificate on disk without its key would
  // be taken for a broken CA and replaced anyway, but not the other way round.
  if (engine::Status status = WritePrivateKeyPem(keyPath, key->get()); !status) {
    return status.GetError();
  }
  if (engine::Status status = WriteCertificatePem(certificatePath, certificate->get()); !status) {
    return status.GetError();
  }
  return LoadedCa{std::move(key).Value(), std::move(certificate).Value()};
}

engine::Status CreateServerCertificate(const std::filesystem::path& certificatePath,
                                       const std::filesystem::path& keyPath, const LoadedCa& ca,
                                       const std::vector<std::string>& names) {
  auto key = GenerateCertificateKey();
  if (!key) {
    return key.GetError();
  }
  auto certificate = MakeServerCertificate(key->get(), ca.certificate.get(), ca.key.get(), names,
                                           kServerValidDays);
  if (!certificate) {
    return certificate.GetError();
  }
  if (engine::Status status = WritePrivateKeyPem(keyPath, key->get()); !status) {
    return status;
  }
  return WriteCertificatePem(certificatePath, certificate->get());
}

}  // namespace

engine::Result<ServerCertificates> EnsureServerCertificates(
    const std::filesystem::path& stateDir, const std::vector<std::string>& subjectAltNames) {
  std::error_code error;
  bool created = std::filesystem::create_directories(stateDir, error);
  if (error) {
    return engine::Error{"cannot create the state folder " + stateDir.string() + ": " +
                         error.message()};
  }
  if (created) {
    // Only a folder made here is narrowed; a folder the caller gave keeps its
    // mode, the key files are private either way.
    std::filesystem::permissions(stateDir, std::filesystem::perms::owner_all, error);
  }
  std::vector<std::string> wanted = subjectAltNames;
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

  ServerCertificates files;
  files.caCertificate = stateDir / "ca.pem";
  files.serverCertificate = stateDir / "server.pem";
  files.serverKey = stateDir / "server-key.pem";
  std::filesystem::path caKey = stateDir / "ca-key.pem";

  std::optional<LoadedCa> ca = LoadUsableCa(files.caCertificate, caKey);
  files.caOrigin = ca ? CertificateOrigin::kReused : CertificateOrigin::kCreated;
  if (!ca) {
    auto created = CreateCa(files.caCertificate, caKey);
    if (!created) {
      return created.GetError();
    }
    ca = std::move(created).Value();
  }

  bool reuseServer = files.caOrigin == CertificateOrigin::kReused &&
                     ServerCertificateUsable(files.serverCertificate, files.serverKey, *ca, wanted);
  files.serverOrigin = reuseServer ? CertificateOrigin::kReused : CertificateOrigin::kCreated;
  if (!reuseServer) {
    if (engine::Status status =
            CreateServerCertificate(files.serverCertificate, files.serverKey, *ca, wanted);
        !status) {
      return status.GetError();
    }
  }
  return files;
}

}  // namespace wardlux::tools
