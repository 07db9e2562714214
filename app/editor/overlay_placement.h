#pragma once
// Where an overlay picture lies on a part's surface, in the fractions the
// overlay's confirm writes into the part materials: its centre, its width
// and height, and its turn counter-clockwise in degrees. The shaders ask,
// per pixel, which point of the picture lies under a surface point.

#include <optional>

#include "engine/core/math/vector2.h"

namespace wardlux::app {

struct OverlayPlacement {
  engine::Vector2 centre{0.5f, 0.5f};
  engine::Vector2 size;
  float degrees = 0;
};

// Turning once per draw rather than per pixel: the sine and cosine of the
// placement, and the reciprocals of its size.
class OverlayFrame {
 public:
  explicit OverlayFrame(const OverlayPlacement& placement);

  // Whether the placement covers anything: a size of zero (the shaders'
  // default) or one that is not a number shows no overlay.
  bool Shows() const { return shows_; }
  // The picture's own coordinates (0..1 across it, from its lower-left
  // corner) under the surface point `uv`, or none when the point lies
  // outside the picture.
  std::optional<engine::Vector2> PictureUv(engine::Vector2 uv) const;

 private:
  engine::Vector2 centre_;
  engine::Vector2 inverseSize_;
  float cosine_ = 1;
  float sine_ = 0;
  bool shows_ = false;
};

}  // namespace wardlux::app
