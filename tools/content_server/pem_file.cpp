// PEM encoding goes through memory BIOs so that the file itself is written
// with our own open(2) call, which is what lets us pick its mode.

#include "tools/content_server/pem_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <openssl/pem.h>

#include "tools/content_server/openssl_error.h"

namespace wardlux::tools {
namespace {

// Reads and writes keys and certificates as PEM. Both readers open their file here and pass its
// error on, then report a parse failure separately, so a missing file and a malformed one give
// different messages. Both writers encode into a memory BIO first and touch the disk only once
// that has succeeded.
engine::Result<BioHandle> OpenForReading(const std::filesystem::path& path) {
  BioHandle bio(BIO_new_file(path.c_str(), "r"));
  if (!bio) {
    return OpenSslError("cannot open " + path.string());
  }
  return bio;
}

// `contents` must be a memory BIO and outlive the call, since `data` points into its buffer rather
// than at a copy.
engine::Status WriteAtomically(const std::filesystem::path& path, BIO* contents, mode_t mode) {
  char* data = nullptr;
  long size = BIO_get_mem_data(contents, &data);
  std::filesystem::path temporary = path;
  // Appending keeps the name in the same folder, as rename() cannot cross file systems: server.pem
  // becomes server.pem.tmp.
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    return engine::Error{"cannot create " + temporary.string() + ": " + std::strerror(errno)};
  }
  // The umask may have narrowed the mode; a key must end up exactly 0600.
  bool ok = ::fchmod(fd, mode) == 0;
  // write() may take less than asked: with 1700 bytes and 1000 taken, the next pass sends the
  // remaining 700 from offset 1000.
  long written = 0;
  while (ok && written < size) {
    ssize_t n = ::write(fd, data + written, static_cast<size_t>(size - written));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    ok = n > 0;
    written += ok ? n : 0;
  }
  // Flushed before the rename, so a crash cannot leave the final name on data that never reached
  // the disk.
  ok = ::fsync(fd) == 0 && ok;
  // Taken before close(), which may overwrite errno.
  std::string reason = ok ? "" : std::strerror(errno);
  ::close(fd);
  // The rename is tried only if every earlier step succeeded; until then the old file at `path` is
  // untouched.
  if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
    if (reason.empty()) {
      reason = std::strerror(errno);
    }
    ::unlink(temporary.c_str());
    return engine::Error{"cannot write " + path.string() + ": " + reason};
  }
  return engine::Status::Success();
}

}  // namespace

engine::Result<KeyHandle> ReadPrivateKeyPem(const std::filesystem::path& path) {
  auto bio = OpenForReading(path);
  if (!bio) {
    return bio.GetError();
  }
  KeyHandle key(PEM_read_bio_PrivateKey(bio->get(), nullptr, nullptr, nullptr));
  if (!key) {
    return OpenSslError("cannot read the private key in " + path.string());
  }
  return key;
}

engine::Result<CertificateHandle> ReadCertificatePem(const std::filesystem::path& path) {
  auto bio = OpenForReading(path);
  if (!bio) {
    return bio.GetError();
  }
  CertificateHandle certificate(PEM_read_bio_X509(bio->get(), nullptr, nullptr, nullptr));
  if (!certificate) {
    return OpenSslError("cannot read the certificate in " + path.string());
  }
  return certificate;
}

engine::Status WritePrivateKeyPem(const std::filesystem::path& path, EVP_PKEY* key) {
  BioHandle memory(BIO_new(BIO_s_mem()));
  // No cipher is passed, so the key is stored unencrypted and the file mode alone keeps other
  // users out.
  if (!memory ||
      PEM_write_bio_PrivateKey(memory.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    return OpenSslError("cannot encode the private key for " + path.string());
  }
  return WriteAtomically(path, memory.get(), 0600);
}

engine::Status WriteCertificatePem(const std::filesystem::path& path, X509* certificate) {
  BioHandle memory(BIO_new(BIO_s_mem()));
  if (!memory || PEM_write_bio_X509(memory.get(), certificate) != 1) {
    return OpenSslError("cannot encode the certificate for " + path.string());
  }
  return WriteAtomically(path, memory.get(), 0644);
}

}  // namespace wardlux::tools
