#pragma once
// The fill of a colour: a 1 x 1 RGBA texture of it, which the bake's
// folding spreads over a whole region and the part shader over a whole
// part. The editor makes one for every part painted with a colour, and the
// command-line baker for every colour a design names.

#include "engine/core/math/color.h"
#include "engine/media/texture.h"

namespace wardlux::app {

engine::TexturePtr SolidColorTexture(engine::Color color);

}  // namespace wardlux::app
