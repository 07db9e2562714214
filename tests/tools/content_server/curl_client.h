#pragma once
// A small libcurl easy-interface client for the content server's tests. One
// CurlClient keeps one easy handle, so its requests reuse a kept-alive
// connection the way the app's client does; each Get reports what the test
// needs to see on the wire.

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wardlux::testing {

struct CurlResponse {
  CURLcode code = CURLE_OK;
  std::string errorText;
  long status = 0;
  std::string body;
  // Header lines as received, names in lower case, without the status line.
  std::vector<std::pair<std::string, std::string>> headers;
  // The client's port of the connection, which the server logs as
  // remotePort.
  long localPort = 0;
  double seconds = 0;

  std::optional<std::string> Header(const std::string& lowerCaseName) const;
};

class CurlClient {
 public:
  // `caFile` empty means the system's trust store.
  CurlClient(const std::filesystem::path& caFile, const std::vector<std::string>& connectTo);
  ~CurlClient();
  CurlClient(const CurlClient&) = delete;
  CurlClient& operator=(const CurlClient&) = delete;

  // Sends the path exactly as written, "/../" and all, instead of letting
  // curl tidy it first.
  void SendPathAsIs() { pathAsIs_ = true; }
  // Gives up on a whole request after this long; a minute by default.
  void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

  CurlResponse Get(const std::string& url);
  CurlResponse Request(const std::string& method, const std::string& url,
                       const std::string& body = "");

 private:
  CURL* handle_ = nullptr;
  curl_slist* connectTo_ = nullptr;
  std::string caFile_;
  bool pathAsIs_ = false;
  std::chrono::milliseconds timeout_{60000};
};

}  // namespace wardlux::testing
