#pragma once
// What a failed load or show hands to app code: a kind for loads (the ad
// server client's, platform/ads/ad_load_error.h) and one line for the log.

#include <optional>
#include <string>

#include "platform/ads/ad_load_error.h"

namespace wardlux::platform::primary {

struct AdError {
  // Set for a failed load; none for a failed show.
  std::optional<AdLoadErrorKind> loadKind;
  std::string message;
};

}  // namespace wardlux::platform::primary
