#pragma once
// Outlines shared by the icons, previews and templates, in unit
// coordinates (0..1, y downwards) to be scaled to the picture.

#include <vector>

#include "engine/core/math/vector2.h"

namespace wardlux::tools {

// A T-shirt seen from the front, sleeves out; the neckline dips between the
// first and last points.
std::vector<engine::Vector2> ShirtOutline();
// The points of the shirt's neckline, left to right.
std::vector<engine::Vector2> ShirtNeckline();
// Trousers from the waist down.
std::vector<engine::Vector2> PantsOutline();
// A five-pointed star centred on `centre`.
std::vector<engine::Vector2> StarOutline(engine::Vector2 centre, float outerRadius,
                                         float innerRadius);

}  // namespace wardlux::tools
