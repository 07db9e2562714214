/*
 * Ties each OpenSSL type to its own free function through one stateless deleter, so a handle stays
 * as small as the raw pointer. The aliases below pick the overload by pointer type, and a null
 * handle never calls it.
 */
#pragma once
// Owning handles for the OpenSSL objects the certificate code and the TLS
// connections create, so every early return frees what was made so far.

#include <memory>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace wardlux::tools {

// A new handle type needs its overload here as well as an alias.
struct OpenSslDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  void operator()(X509* certificate) const { X509_free(certificate); }
  void operator()(X509_NAME* name) const { X509_NAME_free(name); }
  void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
  // Frees the whole chain, so a handle must own its head, not a BIO in the middle.
  void operator()(BIO* bio) const { BIO_free_all(bio); }
  void operator()(BIGNUM* number) const { BN_free(number); }
  void operator()(GENERAL_NAMES* names) const { GENERAL_NAMES_free(names); }
  void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
  // An SSL holds its own reference to its SSL_CTX, so the two handles may be destroyed in either
  // order.
  void operator()(SSL* connection) const { SSL_free(connection); }
};

using KeyHandle = std::unique_ptr<EVP_PKEY, OpenSslDeleter>;
using CertificateHandle = std::unique_ptr<X509, OpenSslDeleter>;
using NameHandle = std::unique_ptr<X509_NAME, OpenSslDeleter>;
using ExtensionHandle = std::unique_ptr<X509_EXTENSION, OpenSslDeleter>;
using BioHandle = std::unique_ptr<BIO, OpenSslDeleter>;
using BigNumberHandle = std::unique_ptr<BIGNUM, OpenSslDeleter>;
using GeneralNamesHandle = std::unique_ptr<GENERAL_NAMES, OpenSslDeleter>;
using SslContextHandle = std::unique_ptr<SSL_CTX, OpenSslDeleter>;
using SslHandle = std::unique_ptr<SSL, OpenSslDeleter>;

}  // namespace wardlux::tools
