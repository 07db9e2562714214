#pragma once
// A loaded ad, ready to be shown: its picture decoded at the size it is
// shown at, where a tap on it leads, its size and, for a rewarded ad, how
// long it must be watched.

#include <string>

#include "engine/media/texture.h"
#include "platform/ads/ad_kind.h"

namespace wardlux::platform {

struct AdCreative {
  AdKind kind = AdKind::kBanner;
  engine::TexturePtr picture;
  std::string clickUrl;
  // In density-independent pixels, as the server gave them.
  int width = 0;
  int height = 0;
  // Zero for an ad that is not rewarded.
  double watchSeconds = 0;
};

}  // namespace wardlux::platform
