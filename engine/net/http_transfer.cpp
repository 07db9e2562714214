// Sets up one GET on a curl easy handle and turns its end into an outcome.

#include "engine/net/http_transfer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>

namespace wardlux::engine {
namespace {

// Enough for every redirect a content host would send, few enough that a
// loop ends quickly.
constexpr long kMaxRedirects = 5;
// Status lines are shown in logs; a hostile server may send a long one.
constexpr std::size_t kMaxStatusLineLength = 200;

std::string TooLargeText(std::uint64_t limit) {
  return "the body is over the limit of " + std::to_string(limit) + " bytes";
}

// Every setopt below takes a value curl accepts; a failure means a libcurl
// built without a feature we rely on (TLS, for instance), and the request
// fails with curl's reason rather than going out unprotected.
struct OptionSetter {
  CURL* easy;
  CURLcode failed = CURLE_OK;
  template <typename T>
  void operator()(CURLoption option, T value) {
    if (failed != CURLE_OK)
      return;
    failed = curl_easy_setopt(easy, option, value);
  }
};

}  // namespace

HttpTransfer::HttpTransfer(std::string& body, HttpRequest& request, std::uint64_t maxBodyBytes)
    : body_(&body), request_(&request), maxBodyBytes_(maxBodyBytes) {}

HttpTransfer::~HttpTransfer() {
  if (easy_ != nullptr)
    curl_easy_cleanup(easy_);
}

Result<std::unique_ptr<HttpTransfer>> HttpTransfer::Create(const std::string& url,
                                                           std::string& body, HttpRequest& request,
                                                           const Options& options) {
  const HttpClientSettings& settings = *options.settings;
  std::unique_ptr<HttpTransfer> transfer(new HttpTransfer(body, request, settings.maxBodyBytes));
  transfer->easy_ = curl_easy_init();
  if (transfer->easy_ == nullptr) {
    return Error{"could not start a transfer: curl_easy_init failed"};
  }
  OptionSetter set{transfer->easy_};
  set(CURLOPT_ERRORBUFFER, transfer->errorBuffer_);
  set(CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caFile.empty()) {
    set(CURLOPT_CAINFO, settings.caFile.c_str());
  }
  if (options.connectTo != nullptr) {
    set(CURLOPT_CONNECT_TO, options.connectTo);
  }
  if (options.share != nullptr) {
    set(CURLOPT_SHARE, options.share);
  }
  set(CURLOPT_USERAGENT, settings.userAgent.c_str());
  // Signals are process-wide; the client must not touch them.
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
  set(CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  set(CURLOPT_HEADERDATA, static_cast<void*>(transfer.get()));
  // Refuses a declared Content-Length over the limit before any of the body
  // arrives; bodies without one are stopped by OnBody. 0 would mean no
  // limit to curl, and OnBody enforces that case alone.
  if (settings.maxBodyBytes > 0 &&
      settings.maxBodyBytes <= static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max())) {
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
  }
  if (options.timeoutSeconds && std::isfinite(*options.timeoutSeconds) &&
      *options.timeoutSeconds > 0) {
    double milliseconds = std::ceil(*options.timeoutSeconds * 1000.0);
    set(CURLOPT_TIMEOUT_MS,
        static_cast<long>(std::min(milliseconds, static_cast<double>(LONG_MAX))));
  }
  if (set.failed != CURLE_OK) {
    return Error{std::string("could not set up the transfer: ") + curl_easy_strerror(set.failed)};
  }
  return transfer;
}

HttpTransfer* HttpTransfer::Of(CURL* easy) {
  char* self = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
  return reinterpret_cast<HttpTransfer*>(self);
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  // curl always passes size 1; the product cannot overflow.
  size_t bytes = size * count;
  std::uint64_t room = transfer.maxBodyBytes_ - transfer.body_->size();
  if (bytes > room) {
    transfer.tooLarge_ = true;
    // Any count other than `bytes` makes curl abort the transfer.
    return 0;
  }
  if (!transfer.sized_) {
    transfer.sized_ = true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(transfer.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
            CURLE_OK &&
        length > 0 && static_cast<std::uint64_t>(length) <= transfer.maxBodyBytes_) {
      transfer.body_->reserve(static_cast<size_t>(length));
    }
  }
  transfer.body_->append(data, bytes);
  return bytes;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  size_t bytes = size * count;
  std::string_view line(data, bytes);
  if (line.starts_with("HTTP/")) {
    // A new response begins (after a redirect, or an interim 1xx); the
    // status line of the last one is the one that counts.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) {
      line.remove_suffix(1);
    }
    transfer.statusLine_.assign(line.substr(0, kMaxStatusLineLength));
  }
  return bytes;
}

TransferOutcome HttpTransfer::Outcome(CURLcode code) const {
  TransferOutcome outcome;
  long status = 0;
  if (curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) {
    outcome.status = static_cast<int>(status);
  }
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    outcome.failure = HttpFailure::kTooLarge;
    outcome.errorText = TooLargeText(maxBodyBytes_);
  } else if (code != CURLE_OK) {
    outcome.failure = HttpFailure::kConnectionError;
    outcome.errorText =
        errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code));
  } else if (outcome.status >= 400) {
    outcome.failure = HttpFailure::kHttpError;
    outcome.errorText =
        statusLine_.empty() ? "HTTP status " + std::to_string(outcome.status) : statusLine_;
  }
  return outcome;
}

}  // namespace wardlux::engine
