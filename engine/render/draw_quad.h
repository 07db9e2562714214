#pragma once
// A picture on the screen: a texture's uv rectangle over a quad, tinted, or
// a solid quad in the tint's colour when there is no texture; drawn whole,
// as nine slices, or filled in part.

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/media/texture.h"
#include "engine/render/image_fill.h"
#include "engine/render/screen_quad.h"
#include "engine/render/slice_borders.h"

namespace wardlux::engine {

enum class QuadShape { kWhole, kSliced, kFilled };

struct DrawQuad {
  // Screen pixels from the lower-left corner.
  ScreenQuad quad;
  // Lives at least until the list is drawn.
  const Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  Color tint = Color::White();
  QuadShape shape = QuadShape::kWhole;
  // Sliced: the rectangle's size in its own units and the borders in
  // texels.
  Vector2 localSize;
  SliceBorders borders;
  // Filled: how much shows, and how it grows.
  ImageFill fill;

  // The same picture: the same texture by pointer, and every other member
  // equal.
  bool operator==(const DrawQuad&) const = default;
};

}  // namespace wardlux::engine
