#pragma once
// Why an ad did not load. The SDK stand-ins hand the kind to their
// load-failed events; the message is one line for the log.
//
//   kNoFill           the server answered that it has no ad for the unit.
//   kHttpStatus       the answer or the creative came with a status of 400
//                     or above (status holds it).
//   kConnection       no answer as a whole: the server was not reached, the
//                     connection dropped, the time-out passed, or a
//                     redirect was refused.
//   kMalformedAnswer  the answer is not an ad: not JSON of the protocol's
//                     shape, over the size limit, an unusable picture or
//                     click URL, a size or watch time out of range, or the
//                     wrong kind of ad.
//   kBadPicture       the creative's picture did not decode, or it is too
//                     large.
//   kBadRequest       the load was asked for with an unusable server URL,
//                     unit id or extra; nothing was sent.
//   kCancelled        the load was cancelled; no callback sees this.

#include <string>
#include <string_view>

namespace wardlux::platform {

enum class AdLoadErrorKind {
  kNoFill,
  kHttpStatus,
  kConnection,
  kMalformedAnswer,
  kBadPicture,
  kBadRequest,
  kCancelled,
};

// "no fill", "HTTP status", "connection", "malformed answer", "bad picture",
// "bad request", "cancelled".
std::string_view AdLoadErrorKindName(AdLoadErrorKind kind);

struct AdLoadError {
  AdLoadErrorKind kind = AdLoadErrorKind::kConnection;
  std::string message;
  // The HTTP status of the whole response the error came from; 0 when
  // none arrived.
  int status = 0;
};

}  // namespace wardlux::platform
