#pragma once
// How an image in fill mode shows part of itself: a bar that grows from one
// side (horizontal, vertical) or a pie that sweeps around a centre (radial),
// with the fill amount 0..1 saying how much is shown. Radial angles are
// measured in the rectangle's own fractions, so a quarter of a 360 fill is
// always one quadrant whatever the rectangle's shape.

namespace wardlux::engine {

enum class FillShape { kHorizontal, kVertical, kRadial90, kRadial180, kRadial360 };

// Where the fill starts. Horizontal uses kLeft or kRight, vertical kBottom
// or kTop; radial 180 starts from the middle of the named side and radial
// 360 points from the centre towards it; radial 90 pivots on a corner. A
// start that does not fit the shape counts as the shape's first one.
enum class FillStart {
  kLeft,
  kRight,
  kBottom,
  kTop,
  kBottomLeft,
  kTopLeft,
  kTopRight,
  kBottomRight,
};

enum class SweepDirection { kClockwise, kCounterClockwise };

struct ImageFill {
  FillShape shape = FillShape::kHorizontal;
  FillStart start = FillStart::kLeft;
  float amount = 1.0f;
  SweepDirection direction = SweepDirection::kClockwise;

  constexpr bool operator==(const ImageFill&) const = default;
};

}  // namespace wardlux::engine
