#pragma once
// Where an overlay picture lies on a part's surface, from the fractions the
// overlay's confirm writes into the part materials: its centre, its width
// and height, and its turn counter-clockwise in degrees. The shaders ask,
// per pixel, which point of the picture lies under a surface point.
//
// The centre and the width are fractions of the surface's width and
// height as they come. The height is not taken as it comes: the confirm
// measures it against the screen's height, which on a phone is more than
// twice its width, and a square sticker would lie on the shirt squashed to
// less than half its height. So the picture keeps its own proportions on
// the surface, measured in the surface's pixels (the template's, which are
// not quite square), and is turned there too, so a turned sticker is not
// sheared either. A height of zero still means no overlay is placed.

#include <optional>

#include "engine/core/math/vector2.h"

namespace wardlux::app {

struct OverlayPlacement {
  engine::Vector2 centre{0.5f, 0.5f};
  engine::Vector2 size;
  float degrees = 0;
  // The surface's size in pixels, and the picture's height over its width.
  engine::Vector2 surfacePixels{1, 1};
  float pictureAspect = 1;
};

// Turning once per draw rather than per pixel: the sine and cosine of the
// placement, and the reciprocals of the picture's size on the surface.
class OverlayFrame {
 public:
  explicit OverlayFrame(const OverlayPlacement& placement);

  // Whether the placement covers anything: a size of zero (the shaders'
  // default) or one that is not a number shows no overlay.
  bool Shows() const { return shows_; }
  // The picture's own coordinates (0..1 across it, from its lower-left
  // corner) under the surface point `uv`, or none when the point lies
  // outside the picture. Inline: the shaders ask at every pixel.
  [[gnu::always_inline]] std::optional<engine::Vector2> PictureUv(engine::Vector2 uv) const {
    if (!shows_)
      return std::nullopt;
    const engine::Vector2 picture = PicturePoint(uv);
    if (!(picture.x >= 0 && picture.x < 1 && picture.y >= 0 && picture.y < 1))
      return std::nullopt;
    return picture;
  }
  // Whether no point between the surface points `from` and `to` lies on
  // the picture, so that a row of pixels along them need not ask: the
  // picture's coordinates are a turn and a scale of the surface's, so the
  // stretch between the two is a straight line in the picture too, and it
  // misses when both ends lie beyond the same side of the picture (by a
  // margin far above the rounding of the points between).
  bool MissesAlong(engine::Vector2 from, engine::Vector2 to) const {
    if (!shows_)
      return true;
    constexpr float kMargin = 0.01f;
    const engine::Vector2 a = PicturePoint(from);
    const engine::Vector2 b = PicturePoint(to);
    return (a.x < -kMargin && b.x < -kMargin) || (a.x > 1 + kMargin && b.x > 1 + kMargin) ||
           (a.y < -kMargin && b.y < -kMargin) || (a.y > 1 + kMargin && b.y > 1 + kMargin);
  }

 private:
  // The picture's coordinates of a surface point, on the picture or not:
  // turning the point back by the overlay's turn, in pixels, puts it in the
  // picture's own axes.
  [[gnu::always_inline]] engine::Vector2 PicturePoint(engine::Vector2 uv) const {
    const float dx = (uv.x - centre_.x) * surfacePixels_.x;
    const float dy = (uv.y - centre_.y) * surfacePixels_.y;
    const float alongX = dx * cosine_ + dy * sine_;
    const float alongY = -dx * sine_ + dy * cosine_;
    return {alongX * inverseSize_.x + 0.5f, alongY * inverseSize_.y + 0.5f};
  }

  engine::Vector2 centre_;
  engine::Vector2 surfacePixels_;
  engine::Vector2 inverseSize_;
  float cosine_ = 1;
  float sine_ = 0;
  bool shows_ = false;
};

}  // namespace wardlux::app
