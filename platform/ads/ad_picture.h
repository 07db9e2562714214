#pragma once
// What an ad network hands over for showing one ad: the picture, where a tap
// on it leads, and the size it is meant to be shown at in screen pixels
// (a banner's slot; a full-screen ad fits its picture to the screen
// whatever the size says).

#include <string>

#include "engine/core/math/vector2.h"
#include "engine/media/texture.h"

namespace wardlux::platform {

struct AdPicture {
  engine::TexturePtr texture;
  std::string clickUrl;
  engine::Vector2 size;
};

}  // namespace wardlux::platform
