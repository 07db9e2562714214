// URL checks with curl's own parser, so that what passes here is what the
// transfer will understand.

#include "engine/net/request_url_check.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace wardlux::engine {
namespace {

constexpr std::size_t kMaxQuotedLength = 120;

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlTextDeleter {
  void operator()(char* text) const { curl_free(text); }
};

// Control characters would garble the log line (a NUL would end it), so
// they are shown as escapes.
Error BadUrl(std::string_view url, std::string_view reason) {
  std::string quoted;
  for (char c : url.substr(0, kMaxQuotedLength)) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xf];
    } else {
      quoted += c;
    }
  }
  if (url.size() > kMaxQuotedLength)
    quoted += "...";
  return Error{"bad URL \"" + quoted + "\": " + std::string(reason)};
}

}  // namespace

Status CheckRequestUrl(std::string_view url) {
  if (url.empty()) {
    return BadUrl(url, "the URL is empty");
  }
  // curl reads the URL as a C string and would silently stop at a NUL.
  if (url.find('\0') != std::string_view::npos) {
    return BadUrl(url, "the URL contains a NUL character");
  }
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) {
    return BadUrl(url, "out of memory");
  }
  std::string text(url);
  if (CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0);
      code != CURLUE_OK) {
    return BadUrl(url, curl_url_strerror(code));
  }
  char* rawScheme = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &rawScheme, 0) != CURLUE_OK) {
    return BadUrl(url, "no scheme");
  }
  std::unique_ptr<char, CurlTextDeleter> scheme(rawScheme);
  std::string_view schemeText(scheme.get());
  if (schemeText != "http" && schemeText != "https") {
    return BadUrl(url, "only http and https URLs are fetched");
  }
  char* rawHost = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &rawHost, 0) != CURLUE_OK) {
    return BadUrl(url, "no host");
  }
  std::unique_ptr<char, CurlTextDeleter> host(rawHost);
  if (*host == '\0') {
    return BadUrl(url, "no host");
  }
  return Status::Success();
}

}  // namespace wardlux::engine
