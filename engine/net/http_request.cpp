// A request's own side: its lifetime against the client, and releasing.

#include "engine/net/http_request.h"

#include <utility>

#include "engine/net/http_client.h"
#include "engine/net/http_transfer.h"

namespace wardlux::engine {

HttpRequest::HttpRequest(std::string url, HttpResponseKind kind, PictureFit fit)
    : url_(std::move(url)), kind_(kind), fit_(fit) {}

HttpRequest::~HttpRequest() {
  // The last owner let go while the transfer still runs: the client must
  // forget this request before its memory goes.
  if (client_ != nullptr)
    client_->Detach(*this);
}

void HttpRequest::Release() {
  if (client_ != nullptr) {
    client_->Detach(*this);
    Finish(HttpFailure::kConnectionError, "the request was released before it finished");
  }
  std::string().swap(body_);
  texture_.reset();
}

void HttpRequest::Finish(HttpFailure failure, std::string errorText) {
  done_ = true;
  failure_ = failure;
  errorText_ = std::move(errorText);
}

}  // namespace wardlux::engine
