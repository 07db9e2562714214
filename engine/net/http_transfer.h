#pragma once
// One request's transfer on a curl easy handle: the options that make every
// GET of the client alike (verified TLS, http and https only, a few
// redirects and none from https to plain http, the connect-to mappings, the
// size limit, the stall limit), and the callbacks that collect the status
// line and the body and vet each redirect before curl follows it. Private
// to engine/net.

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/result.h"
#include "engine/net/http_client_settings.h"
#include "engine/net/http_failure.h"

namespace wardlux::engine {

class HttpRequest;

// How a completed transfer ended, before any picture is decoded.
struct TransferOutcome {
  HttpFailure failure = HttpFailure::kNone;
  int status = 0;
  std::string errorText;
};

class HttpTransfer {
 public:
  struct Options {
    const HttpClientSettings* settings = nullptr;
    curl_slist* connectTo = nullptr;
    CURLSH* share = nullptr;
    std::optional<double> timeoutSeconds;
  };

  // An easy handle set up to GET `url` into `body`; the caller adds it to
  // its multi handle. `request` is only carried along for the client.
  static Result<std::unique_ptr<HttpTransfer>> Create(const std::string& url, std::string& body,
                                                      HttpRequest& request, const Options& options);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* Easy() const { return easy_; }
  HttpRequest& Request() const { return *request_; }
  // The transfer behind an easy handle the multi handle reports on.
  static HttpTransfer* Of(CURL* easy);

  TransferOutcome Outcome(CURLcode code) const;

 private:
  HttpTransfer(std::string& body, HttpRequest& request, const std::string& url,
               const HttpClientSettings& settings);

  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  // Whether the redirect of the response being received to `location` may
  // be followed; when not, says why in redirectRefusal_.
  bool AcceptRedirect(std::string_view location);

  CURL* easy_ = nullptr;
  std::string* body_;
  HttpRequest* request_;
  std::uint64_t maxBodyBytes_;
  int stallSeconds_;
  // The URL the response being received answers: the request's own, then
  // each redirect's target.
  std::string currentUrl_;
  // Empty unless a redirect was refused.
  std::string redirectRefusal_;
  bool tooLarge_ = false;
  bool sized_ = false;
  // The last status line seen: with redirects, that of the final response.
  std::string statusLine_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace wardlux::engine
