#pragma once
// One request's transfer on a curl easy handle: the options that make every
// GET of the client alike (verified TLS, http and https only, a few
// redirects, the connect-to mappings, the size limit), and the callbacks
// that collect the status line and the body. Private to engine/net.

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
  HttpTransfer(std::string& body, HttpRequest& request, std::uint64_t maxBodyBytes);

  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);

  CURL* easy_ = nullptr;
  std::string* body_;
  HttpRequest* request_;
  std::uint64_t maxBodyBytes_;
  bool tooLarge_ = false;
  bool sized_ = false;
  // The last status line seen: with redirects, that of the final response.
  std::string statusLine_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace wardlux::engine
