// Linux only, as the content server is a desktop tool: the descriptor scan
// reads /proc/self/fd.

#include "tools/content_server/connection_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <openssl/ssl.h>

namespace wardlux {
namespace {

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  }
  return -1;
}

template <typename Visit>
void ForEachSocket(Visit visit) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string name = entry.path().filename().string();
    char* end = nullptr;
    long fd = std::strtol(name.c_str(), &end, 10);
    if (end == name.c_str() || *end != '\0') {
      continue;
    }
    struct stat status {};
    if (::fstat(static_cast<int>(fd), &status) == 0 && S_ISSOCK(status.st_mode) &&
        visit(static_cast<int>(fd))) {
      return;
    }
  }
}

struct Ends {
  int localPort = -1;
  int remotePort = -1;
};

Ends EndsOf(int fd) {
  sockaddr_storage local{};
  sockaddr_storage remote{};
  socklen_t localSize = sizeof local;
  socklen_t remoteSize = sizeof remote;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
      ::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0) {
    return {};
  }
  return {PortOf(local), PortOf(remote)};
}

}  // namespace

int FindConnectionSocket(const httplib::Request& request) {
  if (request.ssl != nullptr) {
    return SSL_get_fd(request.ssl);
  }
  int found = -1;
  ForEachSocket([&](int fd) {
    Ends ends = EndsOf(fd);
    if (ends.localPort == request.local_port && ends.remotePort == request.remote_port) {
      found = fd;
      return true;
    }
    return false;
  });
  return found;
}

bool ShutDownConnection(const httplib::Request& request) {
  int fd = FindConnectionSocket(request);
  return fd >= 0 && ::shutdown(fd, SHUT_RDWR) == 0;
}

void ShutDownConnectionsOnPort(int port) {
  ForEachSocket([port](int fd) {
    if (EndsOf(fd).localPort == port) {
      ::shutdown(fd, SHUT_RDWR);
    }
    return false;
  });
}

}  // namespace wardlux
