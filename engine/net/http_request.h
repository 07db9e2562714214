#pragma once
// One GET request made by an HttpClient. It is sent when it is made and
// finishes in a later poll of its client; until then IsDone() is false, so
// a task can wait for it with `co_await request;`.
//
// Requests are shared by std::shared_ptr. The client does not own them:
// dropping the last pointer to a request in flight cancels its transfer,
// and so does Release(), which also frees the body and the texture.
//
// Success means a complete response with a status below 400 and, for a
// picture, a body that decoded. Everything else says what went wrong in
// Failure() and ErrorText().

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/media/picture_fit.h"
#include "engine/media/texture.h"
#include "engine/net/http_failure.h"
#include "engine/net/http_response_kind.h"

namespace wardlux::engine {

class HttpClient;
class HttpTransfer;

class HttpRequest {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& Url() const { return url_; }
  HttpResponseKind Kind() const { return kind_; }

  bool IsDone() const { return done_; }
  bool Succeeded() const { return done_ && failure_ == HttpFailure::kNone; }
  // kNone while the request is in flight.
  HttpFailure Failure() const { return failure_; }
  // The final response's status; 0 when no response arrived.
  int Status() const { return status_; }
  // Empty on success; otherwise one line for the log: curl's own message,
  // the status line ("HTTP/1.1 404 Not Found"), the decoder's message or
  // the size limit.
  const std::string& ErrorText() const { return errorText_; }

  // The body of a complete response, also of an error status or of a
  // picture that did not decode. Empty after a connection error or when the
  // body was too large: part of a body is no body. As text, a leading UTF-8
  // byte-order mark is not part of it (the bytes keep it).
  std::string_view BodyText() const {
    std::string_view text = body_;
    if (text.starts_with("\xEF\xBB\xBF"))
      text.remove_prefix(3);
    return text;
  }
  std::span<const std::uint8_t> BodyBytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  // The decoded picture of a successful picture request; none otherwise.
  const TexturePtr& Texture() const { return texture_; }

  // Stops the transfer if it is still running (the request is then done,
  // failed as a connection error) and frees the body and the texture.
  // Harmless on a finished or already released request.
  void Release();

 private:
  friend class HttpClient;

  HttpRequest(std::string url, HttpResponseKind kind, PictureFit fit);

  void Finish(HttpFailure failure, std::string errorText);

  std::string url_;
  HttpResponseKind kind_;
  PictureFit fit_;
  // Set while the request is in flight, so that it can leave its client
  // when it is released or dropped early.
  HttpClient* client_ = nullptr;
  std::unique_ptr<HttpTransfer> transfer_;

  bool done_ = false;
  HttpFailure failure_ = HttpFailure::kNone;
  int status_ = 0;
  std::string errorText_;
  std::string body_;
  TexturePtr texture_;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace wardlux::engine
