// Blocking socket calls, each read bounded by poll() against the caller's
// deadline.

#include "tests/tools/content_server/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>

namespace wardlux::testing {

// Opens a loopback TCP connection and cuts the byte stream that comes back into HTTP responses.
// Fill appends whatever has arrived to buffer_, and ReadResponse takes one response off its front,
// leaving later bytes for the next call, so pipelined answers come out in order. If connecting
// fails, socket_ stays unset and Connected() tells the caller, who should ask before sending.
// Reads are bounded by a deadline; Send is not.
RawConnection::RawConnection(int port) {
  tools::OwnedFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (!socket.Valid() ||
      ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return;
  }
  // The socket was never bound, so the system chose its port during connect and it can be asked
  // for only now.
  socklen_t size = sizeof address;
  if (::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    localPort_ = ntohs(address.sin_port);
  }
  socket_ = std::move(socket);
}

bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE
    // that would end the test program. A send may take only part of the bytes, hence the loop.
    ssize_t sent = ::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

bool RawConnection::Fill(std::chrono::steady_clock::time_point deadline) {
  // The deadline is a point in time, so repeated calls share one timeout. Less than a millisecond
  // left rounds down to 0 and counts as passed.
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  pollfd readable{socket_.Get(), POLLIN, 0};
  if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
    return false;
  }
  char chunk[16384];
  ssize_t count = ::recv(socket_.Get(), chunk, sizeof chunk, 0);
  if (count <= 0) {
    return false;
  }
  buffer_.append(chunk, static_cast<size_t>(count));
  return true;
}

std::optional<RawResponse> RawConnection::ReadResponse(std::chrono::milliseconds timeout,
                                                       AnswerTo request) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  size_t headEnd;
  // The buffer is searched before any read, because an earlier read may already have brought in
  // this whole response.
  while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
    if (!Fill(deadline)) {
      return std::nullopt;
    }
  }
  RawResponse response;
  const std::string head = buffer_.substr(0, headEnd);
  size_t lineEnd = head.find("\r\n");
  const std::string statusLine = head.substr(0, lineEnd);
  // Nine characters of "HTTP/1.1 " and three of status make the minimum of 12.
  if (statusLine.rfind("HTTP/1.1 ", 0) != 0 || statusLine.size() < 12) {
    return std::nullopt;
  }
  response.status = std::stoi(statusLine.substr(9, 3));
  while (lineEnd != std::string::npos) {
    const size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    // The head was cut before its final blank line, so the last header has no line end; lineEnd is
    // then npos and substr takes the rest.
    const std::string line = head.substr(start, lineEnd - start);
    const size_t colon = line.find(':');
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    response.headers.emplace_back(name, value);
  }
  buffer_.erase(0, headEnd + 4);
  // Waiting for the length a HEAD response announces would run into the timeout. A missing header
  // counts as 0.
  const size_t length =
      request == AnswerTo::kHead ? 0 : std::stoul(response.Header("content-length").value_or("0"));
  while (buffer_.size() < length) {
    if (!Fill(deadline)) {
      return std::nullopt;
    }
  }
  response.body = buffer_.substr(0, length);
  buffer_.erase(0, length);
  return response;
}

bool RawConnection::EndsWithoutMoreBytes(std::chrono::milliseconds timeout) {
  // Bytes left over from an earlier read were also sent by the server, so they count as more.
  if (!buffer_.empty()) {
    return false;
  }
  pollfd readable{socket_.Get(), POLLIN, 0};
  if (::poll(&readable, 1, static_cast<int>(timeout.count())) <= 0) {
    return false;
  }
  char byte;
  // The end of the stream, or a reset, both of which end the connection.
  return ::recv(socket_.Get(), &byte, 1, 0) <= 0;
}

}  // namespace wardlux::testing
