#pragma once
// What one ad load asks for, and the URL it asks it at:
//
//   <serverUrl>/<kind>.json?unit=<unit id>&kind=<kind>&<extras...>
//
// e.g. https://content.wardlux.com/ads/primary/rewarded.json
//        ?unit=ca-app-pub-7315962800194467%2F4690127758&kind=rewarded&npa=1
//
// Values are percent-encoded; the extras follow in the order of their keys,
// so a request always has the same URL.

#include <map>
#include <optional>
#include <string>

#include "engine/core/result.h"
#include "engine/media/picture_fit.h"
#include "platform/ads/ad_kind.h"

namespace wardlux::platform {

struct AdRequest {
  // Which network asks ("primary", "secondary"); not sent, but kept in the
  // client's record of the requests it sent.
  std::string network;
  // The network's ad server (settings), without a trailing slash or query.
  std::string serverUrl;
  std::string unitId;
  AdKind kind = AdKind::kBanner;
  // The request's string extras, such as "npa" = "1" for non-personalised
  // ads. "unit" and "kind" are the protocol's own and may not be used.
  std::map<std::string, std::string> extras;
  // The size the creative will be shown at on screen; the picture is
  // decoded reduced to it. None keeps it whole.
  engine::PictureFit shownSize;
  // Bounds the answer and the picture download each; none: the client's
  // stall limit alone.
  std::optional<double> timeoutSeconds;
};

// The request's URL, or an error naming what cannot be sent.
engine::Result<std::string> AdRequestUrl(const AdRequest& request);

}  // namespace wardlux::platform
