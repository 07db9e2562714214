// Names of the ad kinds and of the load errors.

#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_load_error.h"

namespace wardlux::platform {

// ParseAdAnswer() compares an answer's kind with these exact strings, so changing the spelling
// makes it refuse answers that use the old one.
std::string_view AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::kBanner:
      return "banner";
    case AdKind::kInterstitial:
      return "interstitial";
    case AdKind::kRewarded:
      return "rewarded";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "banner";
}

std::string_view AdLoadErrorKindName(AdLoadErrorKind kind) {
  switch (kind) {
    case AdLoadErrorKind::kNoFill:
      return "no fill";
    case AdLoadErrorKind::kHttpStatus:
      return "HTTP status";
    case AdLoadErrorKind::kConnection:
      return "connection";
    case AdLoadErrorKind::kMalformedAnswer:
      return "malformed answer";
    case AdLoadErrorKind::kBadPicture:
      return "bad picture";
    case AdLoadErrorKind::kBadRequest:
      return "bad request";
    case AdLoadErrorKind::kCancelled:
      return "cancelled";
  }
  // The fallback for a value outside the enumerators matches the default kind of AdLoadError.
  return "connection";
}

}  // namespace wardlux::platform
