// Names of the failure kinds, for logs and test messages.

#include "engine/net/http_failure.h"

namespace wardlux::engine {

std::string_view HttpFailureName(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::kNone:
      return "none";
    case HttpFailure::kConnectionError:
      return "connection error";
    case HttpFailure::kHttpError:
      return "HTTP error";
    case HttpFailure::kDecodeError:
      return "decode error";
    case HttpFailure::kTooLarge:
      return "too large";
    case HttpFailure::kRedirectRefused:
      return "redirect refused";
  }
  return "unknown";
}

}  // namespace wardlux::engine
