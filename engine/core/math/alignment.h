#pragma once
// Where content sits inside a box: one of nine points, used by text and by
// layout groups for their children.

#include "engine/core/math/vector2.h"

namespace wardlux::engine {

enum class Alignment {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// The alignment as fractions of the box: x 0 left .. 1 right, y 0 bottom ..
// 1 top.
constexpr Vector2 AlignmentFraction(Alignment alignment) {
  int index = static_cast<int>(alignment);
  int column = index % 3;
  int row = index / 3;
  return {column * 0.5f, 1.0f - row * 0.5f};
}

}  // namespace wardlux::engine
