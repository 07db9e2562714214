#pragma once
// Keeps a private certificate authority in a state folder so that clients
// can trust the loopback content server with one CA file that stays the same
// across restarts.
//
// Files in the folder: ca.pem and ca-key.pem (the authority), server.pem and
// server-key.pem (the listeners' certificate). Key files are mode 0600. The
// CA is made once and reused while it loads, matches its key and is not about
// to expire; the server certificate is remade whenever its names differ from
// the ones asked for, it was not signed by the current CA, or it is close to
// expiring.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "tools/content_server/server_certificates.h"

namespace wardlux::tools {

// `subjectAltNames` as OpenSSL spells them: "DNS:content.wardlux.com",
// "IP:127.0.0.1". Order does not matter.
engine::Result<ServerCertificates> EnsureServerCertificates(
    const std::filesystem::path& stateDir, const std::vector<std::string>& subjectAltNames);

}  // namespace wardlux::tools
