// The client's multi handle: sending, the per-frame poll, and finishing
// transfers into their requests.

#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "engine/media/picture_decoder.h"
#include "engine/net/http_transfer.h"
#include "engine/net/request_url_check.h"

namespace wardlux::engine {
namespace {

// Idle connections kept for reuse across all hosts: enough for a catalog
// page's icons, which download side by side, to find theirs again on the
// next page. The content server holds a thread per kept-alive connection,
// so the client keeps no more than that.
constexpr long kMaxIdleConnections = 16;

}  // namespace

struct HttpClient::Curl {
  CURLM* multi = nullptr;
  // TLS state and resolved names shared by every transfer, so that a new
  // connection to a known host can skip most of its TLS handshake.
  CURLSH* share = nullptr;
  curl_slist* connectTo = nullptr;
  bool globalInit = false;
};

HttpClient::HttpClient(HttpClientSettings settings)
    : settings_(std::move(settings)), curl_(std::make_unique<Curl>()) {
  curl_->globalInit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  curl_->multi = curl_multi_init();
  if (curl_->multi != nullptr) {
    curl_multi_setopt(curl_->multi, CURLMOPT_MAXCONNECTS, kMaxIdleConnections);
  }
  curl_->share = curl_share_init();
  if (curl_->share != nullptr) {
    curl_share_setopt(curl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(curl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  }
  for (const std::string& entry : settings_.connectTo) {
    curl_slist* extended = curl_slist_append(curl_->connectTo, entry.c_str());
    if (extended != nullptr)
      curl_->connectTo = extended;
  }
  // Room for a typical page of downloads, so sending rarely allocates here.
  transfers_.reserve(16);
}

HttpClient::~HttpClient() {
  for (HttpRequest* request : transfers_) {
    curl_multi_remove_handle(curl_->multi, request->transfer_->Easy());
    request->transfer_.reset();
    request->client_ = nullptr;
    std::string().swap(request->body_);
    request->Finish(HttpFailure::kConnectionError,
                    "the HTTP client was shut down before the request finished");
  }
  transfers_.clear();
  for (Refusal& refusal : refusals_) {
    refusal.request->client_ = nullptr;
    refusal.request->Finish(HttpFailure::kConnectionError, std::move(refusal.errorText));
  }
  refusals_.clear();
  // Connections close with the multi handle; the share must outlive every
  // easy handle that used it, and the connect-to list every transfer.
  if (curl_->multi != nullptr)
    curl_multi_cleanup(curl_->multi);
  if (curl_->share != nullptr)
    curl_share_cleanup(curl_->share);
  curl_slist_free_all(curl_->connectTo);
  if (curl_->globalInit)
    curl_global_cleanup();
}

HttpRequestPtr HttpClient::Get(std::string_view url, HttpResponseKind kind,
                               std::optional<double> timeoutSeconds, PictureFit fit) {
  HttpRequestPtr request(new HttpRequest(std::string(url), kind, fit));
  if (Status valid = CheckRequestUrl(url); !valid) {
    Refuse(*request, valid.ErrorMessage());
    return request;
  }
  if (curl_->multi == nullptr) {
    Refuse(*request, "the HTTP client could not start: curl_multi_init failed");
    return request;
  }
  HttpTransfer::Options options;
  options.settings = &settings_;
  options.connectTo = curl_->connectTo;
  options.share = curl_->share;
  options.timeoutSeconds = timeoutSeconds;
  auto transfer = HttpTransfer::Create(request->url_, request->body_, *request, options);
  if (!transfer) {
    Refuse(*request, transfer.ErrorMessage());
    return request;
  }
  if (CURLMcode added = curl_multi_add_handle(curl_->multi, transfer.Value()->Easy());
      added != CURLM_OK) {
    Refuse(*request, std::string("could not send the request: ") + curl_multi_strerror(added));
    return request;
  }
  request->transfer_ = std::move(transfer).Value();
  request->client_ = this;
  transfers_.push_back(request.get());
  // Under way at once rather than at the next frame's poll: on a kept-alive
  // connection the request is sent now, on a new one the connection
  // starts. Whatever finishes here is finished by the next poll.
  int running = 0;
  curl_multi_perform(curl_->multi, &running);
  return request;
}

void HttpClient::Refuse(HttpRequest& request, std::string errorText) {
  request.client_ = this;
  refusals_.push_back({&request, std::move(errorText)});
}

void HttpClient::Poll() {
  if (!refusals_.empty())
    FinishRefusals();
  if (transfers_.empty())
    return;
  int running = 0;
  curl_multi_perform(curl_->multi, &running);
  FinishCompletedTransfers();
}

void HttpClient::FinishRefusals() {
  for (Refusal& refusal : refusals_) {
    refusal.request->client_ = nullptr;
    refusal.request->Finish(HttpFailure::kConnectionError, std::move(refusal.errorText));
  }
  refusals_.clear();
}

void HttpClient::FinishCompletedTransfers() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(curl_->multi, &queued)) {
    if (message->msg != CURLMSG_DONE)
      continue;
    // The message belongs to the handle and goes with it: read it first.
    CURL* easy = message->easy_handle;
    CURLcode code = message->data.result;
    HttpTransfer* transfer = HttpTransfer::Of(easy);
    HttpRequest& request = transfer->Request();
    TransferOutcome outcome = transfer->Outcome(code);
    curl_multi_remove_handle(curl_->multi, easy);
    transfers_.erase(std::find(transfers_.begin(), transfers_.end(), &request));
    request.transfer_.reset();
    request.client_ = nullptr;
    request.status_ = outcome.status;

    if (outcome.failure == HttpFailure::kConnectionError ||
        outcome.failure == HttpFailure::kTooLarge ||
        outcome.failure == HttpFailure::kRedirectRefused) {
      std::string().swap(request.body_);
    }
    if (outcome.failure == HttpFailure::kNone && request.kind_ == HttpResponseKind::kPicture) {
      PictureLimits limits;
      limits.maxPixels = settings_.maxPicturePixels;
      auto texture = DecodePicture(request.BodyBytes(), limits, request.fit_);
      if (texture) {
        request.texture_ = std::move(texture).Value();
      } else {
        outcome.failure = HttpFailure::kDecodeError;
        outcome.errorText = texture.ErrorMessage();
      }
    }
    request.Finish(outcome.failure, std::move(outcome.errorText));
  }
}

void HttpClient::Detach(HttpRequest& request) {
  if (request.transfer_) {
    curl_multi_remove_handle(curl_->multi, request.transfer_->Easy());
    request.transfer_.reset();
    transfers_.erase(std::remove(transfers_.begin(), transfers_.end(), &request), transfers_.end());
  }
  refusals_.erase(
      std::remove_if(refusals_.begin(), refusals_.end(),
                     [&request](const Refusal& refusal) { return refusal.request == &request; }),
      refusals_.end());
  request.client_ = nullptr;
}

}  // namespace wardlux::engine
