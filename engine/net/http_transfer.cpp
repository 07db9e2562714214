// Sets up one GET on a curl easy handle and turns its end into an outcome.

#include "engine/net/http_transfer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace wardlux::engine {
namespace {

// Enough for every redirect a content host would send, few enough that a
// loop ends quickly.
constexpr long kMaxRedirects = 5;
// Status lines are shown in logs; a hostile server may send a long one.
constexpr std::size_t kMaxStatusLineLength = 200;

// URLs quoted in messages are cut to this length.
constexpr std::size_t kMaxQuotedUrlLength = 200;

std::string TooLargeText(std::uint64_t limit) {
  return "the body is over the limit of " + std::to_string(limit) + " bytes";
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

bool IsHttps(std::string_view url) {
  return StartsWithNoCase(url, "https:");
}

// The statuses curl follows a Location of.
bool IsFollowedRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The status of a line "HTTP/1.1 302 Found"; 0 when there is none.
int StatusOfLine(std::string_view line) {
  std::size_t space = line.find(' ');
  if (space == std::string_view::npos || line.size() < space + 4)
    return 0;
  int status = 0;
  for (std::size_t i = space + 1; i < space + 4; ++i) {
    if (line[i] < '0' || line[i] > '9')
      return 0;
    status = status * 10 + (line[i] - '0');
  }
  return status;
}

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// `location` resolved against `base` as curl resolves it, with its scheme;
// none when curl's URL parser refuses it (curl then fails the transfer
// itself).
struct ResolvedUrl {
  std::string url;
  std::string scheme;
};
std::optional<ResolvedUrl> Resolve(const std::string& base, std::string_view location) {
  CURLU* handle = curl_url();
  if (handle == nullptr)
    return std::nullopt;
  std::optional<ResolvedUrl> resolved;
  const std::string target(location);
  if (curl_url_set(handle, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
      curl_url_set(handle, CURLUPART_URL, target.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    char* url = nullptr;
    char* scheme = nullptr;
    if (curl_url_get(handle, CURLUPART_URL, &url, 0) == CURLUE_OK &&
        curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
      resolved = ResolvedUrl{url, scheme};
    }
    curl_free(url);
    curl_free(scheme);
  }
  curl_url_cleanup(handle);
  return resolved;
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

HttpTransfer::HttpTransfer(std::string& body, HttpRequest& request, const std::string& url,
                           const HttpClientSettings& settings)
    : body_(&body),
      request_(&request),
      maxBodyBytes_(settings.maxBodyBytes),
      stallSeconds_(settings.stallSeconds),
      currentUrl_(url) {}

HttpTransfer::~HttpTransfer() {
  if (easy_ != nullptr)
    curl_easy_cleanup(easy_);
}

Result<std::unique_ptr<HttpTransfer>> HttpTransfer::Create(const std::string& url,
                                                           std::string& body, HttpRequest& request,
                                                           const Options& options) {
  const HttpClientSettings& settings = *options.settings;
  std::unique_ptr<HttpTransfer> transfer(new HttpTransfer(body, request, url, settings));
  transfer->easy_ = curl_easy_init();
  if (transfer->easy_ == nullptr) {
    return Error{"could not start a transfer: curl_easy_init failed"};
  }
  OptionSetter set{transfer->easy_};
  set(CURLOPT_ERRORBUFFER, transfer->errorBuffer_);
  set(CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  // A feed fetched over https must not be led to plain http, where anyone
  // on the way could answer it. OnHeader checks every hop as well, so a
  // plain start that went over to https cannot go back either.
  set(CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : "http,https");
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
  // Curl averages the speed over the last few seconds, so under a byte a
  // second for the whole stretch is a transfer that receives nothing. This
  // holds whether or not the request has a time-out of its own.
  if (settings.stallSeconds > 0) {
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.stallSeconds));
  }
  if (settings.maxIdleSecondsForReuse > 0)
    set(CURLOPT_MAXAGE_CONN, static_cast<long>(settings.maxIdleSecondsForReuse));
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
  } else if (StartsWithNoCase(line, "location:") &&
             IsFollowedRedirect(StatusOfLine(transfer.statusLine_))) {
    // Any count other than `bytes` makes curl abort the transfer before it
    // follows the redirect.
    if (!transfer.AcceptRedirect(TrimSpace(line.substr(9))))
      return 0;
  }
  return bytes;
}

bool HttpTransfer::AcceptRedirect(std::string_view location) {
  std::optional<ResolvedUrl> target = Resolve(currentUrl_, location);
  if (!target)
    return true;
  const std::string quoted = target->url.substr(0, kMaxQuotedUrlLength);
  const bool fromHttps = IsHttps(currentUrl_);
  if (target->scheme != "http" && target->scheme != "https") {
    redirectRefusal_ = "refused a redirect to " + target->scheme + ", not http or https: " + quoted;
    return false;
  }
  if (fromHttps && target->scheme != "https") {
    redirectRefusal_ = "refused a redirect from https to " + target->scheme + ": " + quoted;
    return false;
  }
  currentUrl_ = std::move(target->url);
  return true;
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
  } else if (!redirectRefusal_.empty()) {
    outcome.failure = HttpFailure::kRedirectRefused;
    outcome.errorText = redirectRefusal_;
  } else if (code == CURLE_TOO_MANY_REDIRECTS) {
    outcome.failure = HttpFailure::kRedirectRefused;
    outcome.errorText =
        "refused a redirect: more than " + std::to_string(kMaxRedirects) + " in a row";
  } else if (code == CURLE_OPERATION_TIMEDOUT &&
             std::string_view(errorBuffer_).starts_with("Operation too slow")) {
    // Curl words a stall as a speed; the log should say what happened.
    outcome.failure = HttpFailure::kConnectionError;
    outcome.errorText = "the transfer stalled: next to nothing received for " +
                        std::to_string(stallSeconds_) + " s";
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
