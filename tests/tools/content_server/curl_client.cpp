// libcurl plumbing of the test client.

#include "tests/tools/content_server/curl_client.h"

#include <algorithm>
#include <cctype>

namespace wardlux::testing {
namespace {

// Runs HTTP requests through one libcurl easy handle and gathers what comes back into a
// CurlResponse. Request configures the handle, then curl_easy_perform calls the two collectors
// below, which write into the response on Request's own stack; that object outlives the transfer.
// Get is Request with a fixed method. The handle and the connect-to list live as long as the
// client and are shared by its requests, so calls on one client must not overlap.
size_t CollectBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

size_t CollectHeader(char* data, size_t size, size_t count, void* target) {
  std::string line(data, size * count);
  size_t colon = line.find(':');
  // The status line may hold a colon in its reason text, so it is excluded by its prefix; the
  // blank line that ends the head has no colon.
  if (colon != std::string::npos && line.rfind("HTTP/", 0) != 0) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    // A blank value leaves nothing to find: npos + 1 wraps to 0 and the erase empties the string.
    value.erase(value.find_last_not_of(" \t\r\n") + 1);
    static_cast<CurlResponse*>(target)->headers.emplace_back(name, value);
  }
  // Any other count would make curl abort the transfer with a write error, so skipped lines are
  // reported as consumed too.
  return size * count;
}

}  // namespace

std::optional<std::string> CurlResponse::Header(const std::string& lowerCaseName) const {
  for (const auto& [name, value] : headers) {
    if (name == lowerCaseName) {
      return value;
    }
  }
  return std::nullopt;
}

CurlClient::CurlClient(const std::filesystem::path& caFile,
                       const std::vector<std::string>& connectTo)
    : handle_(curl_easy_init()), caFile_(caFile.string()) {
  for (const std::string& entry : connectTo) {
    connectTo_ = curl_slist_append(connectTo_, entry.c_str());
  }
}

CurlClient::~CurlClient() {
  // The handle still points at the list, which curl does not copy, so the handle goes first.
  curl_easy_cleanup(handle_);
  curl_slist_free_all(connectTo_);
}

CurlResponse CurlClient::Get(const std::string& url) {
  return Request("GET", url);
}

CurlResponse CurlClient::Request(const std::string& method, const std::string& url,
                                 const std::string& body) {
  CurlResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  // Options are set afresh for each request; the connection cache of the
  // handle survives that, which is what keeps connections alive.
  curl_easy_reset(handle_);
  curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CollectBody);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &CollectHeader);
  curl_easy_setopt(handle_, CURLOPT_HEADERDATA, &response);
  curl_easy_setopt(handle_, CURLOPT_CONNECT_TO, connectTo_);
  curl_easy_setopt(handle_, CURLOPT_PATH_AS_IS, pathAsIs_ ? 1L : 0L);
  if (!caFile_.empty()) {
    curl_easy_setopt(handle_, CURLOPT_CAINFO, caFile_.c_str());
  }
  if (method == "HEAD") {
    // NOBODY also tells curl to expect no body; a mere custom method name would leave it waiting
    // for the announced length.
    curl_easy_setopt(handle_, CURLOPT_NOBODY, 1L);
  } else if (method != "GET") {
    curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (!body.empty()) {
      // curl keeps only the pointer, which stays valid until the transfer below ends. The explicit
      // size lets a body contain NUL bytes.
      curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body.c_str());
      curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
  }
  response.code = curl_easy_perform(handle_);
  response.errorText = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(response.code);
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_getinfo(handle_, CURLINFO_LOCAL_PORT, &response.localPort);
  curl_easy_getinfo(handle_, CURLINFO_TOTAL_TIME, &response.seconds);
  return response;
}

}  // namespace wardlux::testing
