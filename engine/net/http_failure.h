#pragma once
// Why a finished request did not succeed. Callers branch on the kind: the
// catalog retries another host on any failure, while some screens still
// parse the body of an HTTP error page and only give up on a connection
// error.
//
//   kConnectionError  no response as a whole: no server reached, TLS
//                     refused, the transfer broke off or timed out, the URL
//                     was unusable, or the request was released or its
//                     client shut down before it finished.
//   kHttpError        a complete response with a status of 400 or above;
//                     the body (an error page) is kept.
//   kDecodeError      a complete response whose picture did not decode.
//   kTooLarge         the body went over the client's limit and was dropped.
//   kRedirectRefused  a redirect was not followed: from https to anything
//                     but https, to a scheme other than http and https, or
//                     one more than the client follows. No final response,
//                     so no body; the status is that of the redirect.

#include <string_view>

namespace wardlux::engine {

enum class HttpFailure {
  kNone,
  kConnectionError,
  kHttpError,
  kDecodeError,
  kTooLarge,
  kRedirectRefused,
};

// "none", "connection error", "HTTP error", "decode error", "too large",
// "redirect refused".
std::string_view HttpFailureName(HttpFailure failure);

}  // namespace wardlux::engine
