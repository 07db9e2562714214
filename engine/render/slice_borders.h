#pragma once
// The borders of a sliced (9-slice) picture in texels of its sprite: the
// corners keep their size, the edges stretch along one axis and the centre
// along both.

namespace wardlux::engine {

struct SliceBorders {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  constexpr bool operator==(const SliceBorders&) const = default;
  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

enum class FillCenter { kYes, kNo };

}  // namespace wardlux::engine
