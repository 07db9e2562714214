#pragma once
// The engine's HTTP client: GET requests for text and pictures over
// libcurl's multi interface, driven from the main thread. Poll() runs once
// per frame (InstallHttpClient hooks it into the runtime's poll phase): it
// lets curl move every transfer forward without blocking, then finishes the
// transfers that completed, decoding pictures on the spot. No thread of
// its own, no callbacks into other code.
//
// Connections stay open between requests and are reused for the next
// request to the same host, so a page of icons costs one TLS handshake.
// TLS is always verified. Only http and https URLs are fetched; at most five
// redirects are followed, and from https only to https. A transfer that
// receives nothing for the settings' stall time fails, time-out or not.
//
//   HttpRequestPtr request = client.GetText(url, 3.0);
//   co_await request;
//   if (request->Succeeded()) Parse(request->BodyText());

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/picture_fit.h"
#include "engine/net/http_client_settings.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response_kind.h"

namespace wardlux::engine {

class HttpClient {
 public:
  explicit HttpClient(HttpClientSettings settings = {});
  // Requests still in flight finish as connection errors.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  const HttpClientSettings& Settings() const { return settings_; }

  // Sends a GET at once: the transfer starts inside the call (on a
  // kept-alive connection the request goes out), though it finishes only
  // in a poll. `timeoutSeconds` bounds the whole transfer, from
  // connecting to the last body byte; none, zero or less means no limit
  // (the stall limit of the settings still applies). An unusable URL gives
  // a request that fails in the next poll. A picture is decoded reduced to
  // `fit` (see picture_fit.h), by default at its full size.
  HttpRequestPtr Get(std::string_view url, HttpResponseKind kind,
                     std::optional<double> timeoutSeconds = std::nullopt, PictureFit fit = {});
  HttpRequestPtr GetText(std::string_view url,
                         std::optional<double> timeoutSeconds = std::nullopt) {
    return Get(url, HttpResponseKind::kText, timeoutSeconds);
  }
  HttpRequestPtr GetPicture(std::string_view url,
                            std::optional<double> timeoutSeconds = std::nullopt) {
    return Get(url, HttpResponseKind::kPicture, timeoutSeconds);
  }
  // A picture for a widget that shows it at `shown` screen pixels: what the
  // server sends, however large, is kept under twice that size.
  HttpRequestPtr GetPicture(std::string_view url, PictureFit shown,
                            std::optional<double> timeoutSeconds = std::nullopt) {
    return Get(url, HttpResponseKind::kPicture, timeoutSeconds, shown);
  }

  // Moves the transfers on and finishes those that completed. Does nothing,
  // and allocates nothing, while no request is in flight.
  void Poll();

  // Requests sent and not yet finished.
  int InFlightCount() const { return static_cast<int>(transfers_.size() + refusals_.size()); }

 private:
  friend class HttpRequest;

  // A request refused before it was sent; it fails in the next poll, like
  // every other request, so callers see one behaviour.
  struct Refusal {
    HttpRequest* request;
    std::string errorText;
  };

  // The libcurl handles, kept out of this header so that users of the
  // client do not see curl.
  struct Curl;

  void Refuse(HttpRequest& request, std::string errorText);
  void FinishRefusals();
  void FinishCompletedTransfers();
  // Takes a request out of the client without finishing it.
  void Detach(HttpRequest& request);

  HttpClientSettings settings_;
  std::unique_ptr<Curl> curl_;
  std::vector<HttpRequest*> transfers_;
  std::vector<Refusal> refusals_;
};

}  // namespace wardlux::engine
