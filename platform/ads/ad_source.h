#pragma once
// Which network's which ad unit an ad on screen came from. The slot and the
// overlay show ads of both networks, and the automation dump says whose ad
// is up; nothing else reads it.

#include <string>

namespace wardlux::platform {

struct AdSource {
  // "primary" or "secondary".
  std::string network;
  std::string unitId;
};

}  // namespace wardlux::platform
