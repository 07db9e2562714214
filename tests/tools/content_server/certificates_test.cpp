// The local CA: what the certificates say, where they are kept, and when a
// start reuses or remakes them.

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "tests/support/loopback_content_server.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/content_server/curl_client.h"
#include "tools/content_server/certificate_builder.h"
#include "tools/content_server/local_certificate_authority.h"

namespace wardlux::testing {
namespace {

// A file that cannot be opened gives an empty string rather than an error, so callers read only
// after a start that has been checked.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Gives null both when the file cannot be opened and when it holds no readable PEM certificate.
// Callers assert on it before use, and the deleter does not run for null.
std::unique_ptr<X509, decltype(&X509_free)> LoadCertificate(const std::filesystem::path& path) {
  FILE* file = std::fopen(path.c_str(), "r");
  X509* certificate = file != nullptr ? PEM_read_X509(file, nullptr, nullptr, nullptr) : nullptr;
  if (file != nullptr) {
    std::fclose(file);
  }
  return {certificate, &X509_free};
}

// Each test has a scratch folder of its own. Options() names the same state folder every time, so
// a second start within a test finds the certificates the first one left.
class CertificatesTest : public ::testing::Test {
 protected:
  tools::ContentServerOptions Options() const {
    tools::ContentServerOptions options;
    options.contentDir = scratch_.Path() / "content";
    options.stateDir = scratch_.Path() / "state";
    // Only the content folder is made here; the state folder is left for the server to create.
    std::filesystem::create_directories(options.contentDir);
    std::ofstream(options.contentDir / "feed.json") << "[]";
    return options;
  }
  std::unique_ptr<LoopbackContentServer> Start(const tools::ContentServerOptions& options) {
    auto server = LoopbackContentServer::Start(options);
    EXPECT_TRUE(server.Ok()) << server.ErrorMessage();
    // Null after a failed start, which the EXPECT above has already reported; callers assert on it
    // so as not to go on without a server.
    return server.Ok() ? std::move(server).Value() : nullptr;
  }
  std::filesystem::path State(const char* name) const { return scratch_.Path() / "state" / name; }

  TempDir scratch_;
};

TEST_F(CertificatesTest, CaIsMarkedAsAnAuthorityThatSignsCertificates) {
  auto server = Start(Options());
  ASSERT_NE(server, nullptr);
  auto ca = LoadCertificate(State("ca.pem"));
  ASSERT_NE(ca, nullptr);
  // OpenSSL returns 0 for a certificate that is no CA and several nonzero values for different
  // grounds to take it as one. The flag checked next is set only by basic constraints that say CA.
  EXPECT_GE(X509_check_ca(ca.get()), 1);
  EXPECT_TRUE(X509_get_extension_flags(ca.get()) & EXFLAG_CA);
  EXPECT_TRUE(X509_get_key_usage(ca.get()) & KU_KEY_CERT_SIGN);
  // Issued by itself, which makes it a root; the server's certificate below must name it as issuer
  // and not be a CA in turn.
  EXPECT_EQ(X509_check_issued(ca.get(), ca.get()), X509_V_OK);

  auto leaf = LoadCertificate(State("server.pem"));
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(X509_check_ca(leaf.get()), 0);
  EXPECT_EQ(X509_check_issued(ca.get(), leaf.get()), X509_V_OK);
  EXPECT_EQ(tools::SubjectAltNamesOf(leaf.get()),
            (std::vector<std::string>{"DNS:content.wardlux.com", "DNS:content.wardlux.net",
                                      "DNS:localhost", "DNS:www.content.wardlux.com",
                                      "DNS:www.content.wardlux.net", "IP:127.0.0.1"}));
}

TEST_F(CertificatesTest, KeyFilesAreReadableByTheOwnerOnly) {
  auto server = Start(Options());
  ASSERT_NE(server, nullptr);
  for (const char* key : {"ca-key.pem", "server-key.pem"}) {
    SCOPED_TRACE(key);
    // The `struct` keyword is needed because the function of the same name hides the type.
    struct stat status {};
    ASSERT_EQ(::stat(State(key).c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions: read
    // and write for the owner, nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
  }
}

TEST_F(CertificatesTest, RestartReusesTheCaAndTheServerCertificate) {
  auto first = Start(Options());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Server().Certificates().caOrigin, tools::CertificateOrigin::kCreated);
  EXPECT_EQ(first->Server().Certificates().serverOrigin, tools::CertificateOrigin::kCreated);
  const std::string ca = ReadBytes(State("ca.pem"));
  const std::string leaf = ReadBytes(State("server.pem"));
  // A copy of the CA taken now stands for a client configured at first start.
  const std::filesystem::path trusted = scratch_.Path() / "trusted-ca.pem";
  std::filesystem::copy_file(State("ca.pem"), trusted);
  // The first server is gone before the second starts, so what the second reuses can only come
  // from the state folder.
  first.reset();

  auto second = Start(Options());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Server().Certificates().caOrigin, tools::CertificateOrigin::kReused);
  EXPECT_EQ(second->Server().Certificates().serverOrigin, tools::CertificateOrigin::kReused);
  EXPECT_EQ(ReadBytes(State("ca.pem")), ca);
  EXPECT_EQ(ReadBytes(State("server.pem")), leaf);
  // Connects with the copy taken before the restart: a client that trusted the CA then must still
  // accept the server now.
  CurlClient client(trusted, second->ConnectTo());
  CurlResponse response = client.Get(second->Url(tools::ServedHost::kFallback, "/feed.json"));
  EXPECT_EQ(response.code, CURLE_OK) << response.errorText;
}

TEST_F(CertificatesTest, NewHostNamesRemakeOnlyTheServerCertificate) {
  // The returned server is a temporary, destroyed at the end of this statement; only its state
  // folder remains for the next start.
  ASSERT_NE(Start(Options()), nullptr);
  const std::string ca = ReadBytes(State("ca.pem"));
  tools::ContentServerOptions renamed = Options();
  renamed.primaryHost = "cdn.example.test";
  auto server = Start(renamed);
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->Server().Certificates().caOrigin, tools::CertificateOrigin::kReused);
  EXPECT_EQ(server->Server().Certificates().serverOrigin, tools::CertificateOrigin::kCreated);
  EXPECT_EQ(ReadBytes(State("ca.pem")), ca);
  auto leaf = LoadCertificate(State("server.pem"));
  ASSERT_NE(leaf, nullptr);
  std::vector<std::string> names = tools::SubjectAltNamesOf(leaf.get());
  EXPECT_NE(std::find(names.begin(), names.end(), "DNS:www.cdn.example.test"), names.end());
  // The old primary name must be gone: the certificate is made for the current names, not added
  // to.
  EXPECT_EQ(std::find(names.begin(), names.end(), "DNS:content.wardlux.com"), names.end());

  CurlClient client(server->Server().CaFile(), server->ConnectTo());
  CurlResponse response = client.Get("https://www.cdn.example.test/feed.json");
  EXPECT_EQ(response.code, CURLE_OK) << response.errorText;
}

TEST_F(CertificatesTest, DamagedFilesAreMadeAgain) {
  // `ca` is the origin expected for the CA after the damage. The server certificate is made anew
  // in all four cases, either because its own pair is broken or because the CA that issued it has
  // been replaced.
  struct Case {
    const char* file;
    tools::CertificateOrigin ca;
  };
  for (const Case& c : {Case{"ca.pem", tools::CertificateOrigin::kCreated},
                        Case{"ca-key.pem", tools::CertificateOrigin::kCreated},
                        Case{"server.pem", tools::CertificateOrigin::kReused},
                        Case{"server-key.pem", tools::CertificateOrigin::kReused}}) {
    SCOPED_TRACE(c.file);
    // Leaves a whole set of files first, so that the one overwritten next is the only thing wrong
    // with the folder.
    ASSERT_NE(Start(Options()), nullptr);
    // The file exists and opens like PEM but does not parse, so checking that it is there would
    // not be enough. The temporary stream closes with the statement, before the server reads the
    // file.
    std::ofstream(State(c.file), std::ios::trunc) << "-----BEGIN CERTIFICATE-----\nnot one\n";
    auto server = Start(Options());
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->Server().Certificates().caOrigin, c.ca);
    EXPECT_EQ(server->Server().Certificates().serverOrigin, tools::CertificateOrigin::kCreated);
    CurlClient client(server->Server().CaFile(), server->ConnectTo());
    EXPECT_EQ(client.Get(server->Url(tools::ServedHost::kPrimary, "/feed.json")).code, CURLE_OK);
  }
}

TEST_F(CertificatesTest, ServerCertificateOfAnotherCaIsReplaced) {
  TempDir other;
  // Two folders give two CAs, both with a server certificate for the same name, so the issuer is
  // what sets them apart.
  ASSERT_TRUE(tools::EnsureServerCertificates(other.Path(), {"DNS:a.test"}).Ok());
  ASSERT_TRUE(tools::EnsureServerCertificates(scratch_.Path() / "state", {"DNS:a.test"}).Ok());
  std::filesystem::copy_file(other.Path() / "server.pem", State("server.pem"),
                             std::filesystem::copy_options::overwrite_existing);
  // The key is copied along with its certificate, so the pair still matches itself and the wrong
  // issuer is the only ground for replacing it.
  std::filesystem::copy_file(other.Path() / "server-key.pem", State("server-key.pem"),
                             std::filesystem::copy_options::overwrite_existing);
  auto again = tools::EnsureServerCertificates(scratch_.Path() / "state", {"DNS:a.test"});
  ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
  EXPECT_EQ(again->caOrigin, tools::CertificateOrigin::kReused);
  EXPECT_EQ(again->serverOrigin, tools::CertificateOrigin::kCreated);
}

TEST_F(CertificatesTest, NameOrderDoesNotMatter) {
  const std::filesystem::path state = scratch_.Path() / "state";
  ASSERT_TRUE(tools::EnsureServerCertificates(state, {"DNS:a.test", "IP:127.0.0.1"}).Ok());
  // The same names reversed and with one repeated: the comparison has to treat them as a set, or a
  // mere reordering would cost a new certificate.
  auto again = tools::EnsureServerCertificates(state, {"IP:127.0.0.1", "DNS:a.test", "DNS:a.test"});
  ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
  EXPECT_EQ(again->serverOrigin, tools::CertificateOrigin::kReused);
}

TEST_F(CertificatesTest, UnwritableStateFolderIsAnError) {
  // A regular file as parent makes creating the folder fail even for root, whom permission bits
  // would not stop.
  std::ofstream(scratch_.Path() / "blocker") << "a file where the folder should be";
  tools::ContentServerOptions options = Options();
  options.stateDir = scratch_.Path() / "blocker" / "state";
  // Started directly, since the fixture's Start() expects success and would fail the test.
  auto server = tools::ContentServer::Start(options);
  ASSERT_FALSE(server.Ok());
  EXPECT_NE(server.ErrorMessage().find("state folder"), std::string::npos) << server.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing
