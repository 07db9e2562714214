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

bool CarriesRequest(int fd, const httplib::Request& request) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)) {
    return false;
  }
  sockaddr_storage local{};
  sockaddr_storage remote{};
  socklen_t localSize = sizeof local;
  socklen_t remoteSize = sizeof remote;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
      ::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0) {
    return false;
  }
  return PortOf(local) == request.local_port && PortOf(remote) == request.remote_port;
}

}  // namespace

int FindConnectionSocket(const httplib::Request& request) {
  if (request.ssl != nullptr) {
    return SSL_get_fd(request.ssl);
  }
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string name = entry.path().filename().string();
    char* end = nullptr;
    long fd = std::strtol(name.c_str(), &end, 10);
    if (end != name.c_str() && *end == '\0' && CarriesRequest(static_cast<int>(fd), request)) {
      return static_cast<int>(fd);
    }
  }
  return -1;
}

bool ShutDownConnection(const httplib::Request& request) {
  int fd = FindConnectionSocket(request);
  return fd >= 0 && ::shutdown(fd, SHUT_RDWR) == 0;
}

}  // namespace wardlux
