#pragma once
// The ad server's answer to one ad request, a JSON object:
//
//   {"status": "fill", "kind": "rewarded",
//    "pictureUrl": "https://content.wardlux.com/ads/primary/creatives/x.png",
//    "clickUrl": "https://content.wardlux.com/ads/click/x",
//    "width": 360, "height": 640, "watchSeconds": 15}
//
// or {"status": "no_fill"} when the server has no ad for the unit. Members
// not listed are ignored, so servers may add their own. width and height
// are the creative's size in density-independent pixels; watchSeconds is
// required of a rewarded ad and may be left out for the others.
//
// The answer comes from outside, so everything the app would act on is
// checked: both URLs absolute http or https, the kind the one asked for,
// the size and the watch time within bounds.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_load_error.h"

namespace wardlux::platform {

struct AdAnswer {
  std::string pictureUrl;
  std::string clickUrl;
  int width = 0;
  int height = 0;
  // Zero for a banner or an interstitial that names none.
  double watchSeconds = 0;
};

// Bounds of what an answer may ask for; beyond them it is refused as
// malformed rather than shown.
inline constexpr std::size_t kMaxAdAnswerBytes = 65536;
inline constexpr int kMaxAdSideDp = 4096;
inline constexpr double kMaxWatchSeconds = 300;

// The answer, or an error of kind kNoFill or kMalformedAnswer.
std::variant<AdAnswer, AdLoadError> ParseAdAnswer(std::string_view text, AdKind kind);

}  // namespace wardlux::platform
