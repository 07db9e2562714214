#pragma once
// A creative redrawn once at the size it is shown at. Ads stay on screen
// for many frames, and a picture drawn at its own size is copied pixel for
// pixel, where a scaled one is sampled afresh every frame; so the scaling
// is done once, when the ad is shown.

#include "engine/core/math/vector2.h"
#include "engine/media/texture.h"

namespace wardlux::platform {

// `picture` scaled to `size` whole pixels; the picture itself when it is
// that size already, or when there is none or the size is empty.
engine::TexturePtr PictureAtShownSize(const engine::TexturePtr& picture, engine::Vector2 size);

}  // namespace wardlux::platform
