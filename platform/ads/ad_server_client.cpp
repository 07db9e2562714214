// The two stages of a load: the answer, then the picture. Each HTTP failure
// is turned into the error kind the SDK stand-ins report.

#include "platform/ads/ad_server_client.h"

#include <utility>

#include "platform/ads/ad_answer.h"

namespace wardlux::platform {
namespace {

AdLoadError FromHttp(const engine::HttpRequest& request, const char* what) {
  const std::string prefix = std::string(what) + " " + request.Url() + ": ";
  switch (request.Failure()) {
    case engine::HttpFailure::kHttpError:
      // Only failures that came with a whole response keep its status; connection failures report
      // 0 below.
      return {AdLoadErrorKind::kHttpStatus, prefix + request.ErrorText(), request.Status()};
    case engine::HttpFailure::kDecodeError:
    case engine::HttpFailure::kTooLarge:
      return {AdLoadErrorKind::kBadPicture, prefix + request.ErrorText(), request.Status()};
    case engine::HttpFailure::kNone:
    case engine::HttpFailure::kConnectionError:
    case engine::HttpFailure::kRedirectRefused:
      break;
  }
  // A status line may have come before the connection broke; no whole
  // response did.
  return {AdLoadErrorKind::kConnection, prefix + request.ErrorText(), 0};
}

}  // namespace

void AdLoad::Cancel() {
  if (done_)
    return;
  if (http_)
    http_->Release();
  http_.reset();
  // Dropped so that the next Poll, which still finds this load in its list and removes it as done,
  // has nothing to call.
  callback_ = nullptr;
  Fail({AdLoadErrorKind::kCancelled, "the ad load was cancelled", 0});
}

// The error comes by value because Advance may pass the one held in result_, and because its text
// must not depend on the request dropped here.
void AdLoad::Fail(AdLoadError error) {
  http_.reset();
  stage_ = Stage::kDone;
  done_ = true;
  result_ = std::move(error);
}

// Takes at most one step per call, so a load that succeeds needs at least two polls: one to read
// the answer and start the picture, another to collect it. A null http_ gets past this guard on
// purpose, as it marks a request that was never sent.
void AdLoad::Advance(engine::HttpClient& http) {
  if (done_ || (http_ && !http_->IsDone()))
    return;
  if (stage_ == Stage::kAnswer) {
    if (!http_) {
      // The request could not be built; Load left the reason in the result.
      Fail(std::get<AdLoadError>(result_));
      return;
    }
    // Handled before FromHttp, which would file an oversized download as a bad picture, while at
    // this stage it is the answer that is too large.
    if (http_->Failure() == engine::HttpFailure::kTooLarge) {
      Fail({AdLoadErrorKind::kMalformedAnswer,
            "the ad answer from " + http_->Url() + " is too large: " + http_->ErrorText(), 0});
      return;
    }
    if (!http_->Succeeded()) {
      Fail(FromHttp(*http_, "the ad server at"));
      return;
    }
    std::variant<AdAnswer, AdLoadError> answer = ParseAdAnswer(http_->BodyText(), request_.kind);
    if (AdLoadError* error = std::get_if<AdLoadError>(&answer)) {
      // The parser is given just the body and the kind, so the HTTP status is added here.
      error->status = http_->Status();
      Fail(std::move(*error));
      return;
    }
    const AdAnswer& ad = std::get<AdAnswer>(answer);
    // The creative is gathered here but moves to result_ only once its picture has arrived, so
    // callers never see half an ad.
    creative_.kind = request_.kind;
    creative_.clickUrl = ad.clickUrl;
    creative_.width = ad.width;
    creative_.height = ad.height;
    creative_.watchSeconds = ad.watchSeconds;
    http_->Release();
    http_ = http.GetPicture(ad.pictureUrl, request_.shownSize, request_.timeoutSeconds);
    stage_ = Stage::kPicture;
    return;
  }
  if (!http_->Succeeded() || http_->Texture() == nullptr) {
    Fail(FromHttp(*http_, "the ad picture"));
    return;
  }
  creative_.picture = http_->Texture();
  http_->Release();
  http_.reset();
  stage_ = Stage::kDone;
  done_ = true;
  result_ = std::move(creative_);
}

AdServerClient::~AdServerClient() {
  // Cancel runs no callback, so the list cannot change during this loop. Tasks still holding a
  // load see it done with a kCancelled error.
  for (const AdLoadPtr& load : loads_)
    load->Cancel();
}

AdLoadPtr AdServerClient::Load(AdRequest request, AdLoadCallback callback) {
  // The constructor is private and open to this class only as a friend, so std::make_shared could
  // not call it.
  auto load = std::shared_ptr<AdLoad>(new AdLoad());
  load->callback_ = std::move(callback);
  // Built before the request is moved into the load; from then on only load->request_ may be read.
  engine::Result<std::string> url = AdRequestUrl(request);
  load->request_ = std::move(request);
  if (url) {
    load->requestUrl_ = *url;
    load->http_ = http_.GetText(*url, load->request_.timeoutSeconds);
    const AdRequest& sent = load->request_;
    sent_.push_back({sent.network, sent.kind, sent.unitId, sent.extras});
    // The 101st request pushes out the oldest, so the record stays at 100.
    if (sent_.size() > kSentKept)
      sent_.pop_front();
  } else {
    load->result_ = AdLoadError{AdLoadErrorKind::kBadRequest,
                                "the ad request cannot be sent: " + url.ErrorMessage(), 0};
  }
  // An unsendable request is listed too: with http_ null, the next Poll turns the stored error
  // into its outcome and runs the callback.
  loads_.push_back(load);
  return load;
}

void AdServerClient::Poll() {
  if (loads_.empty())
    return;
  // Holds the finished loads alive until their callbacks have run, even if nobody else kept a
  // pointer.
  std::vector<AdLoadPtr> finished;
  for (auto it = loads_.begin(); it != loads_.end();) {
    (*it)->Advance(http_);
    if ((*it)->IsDone()) {
      finished.push_back(std::move(*it));
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks run once the list is settled, so they may start new loads.
  for (const AdLoadPtr& load : finished) {
    if (load->callback_) {
      AdLoadCallback callback = std::move(load->callback_);
      // A moved-from std::function is in an unspecified state, so it is cleared explicitly before
      // the call.
      load->callback_ = nullptr;
      callback(load->result_);
    }
  }
}

}  // namespace wardlux::platform
