#pragma once
// Space kept free inside a layout group's rectangle, in its own units.

namespace wardlux::engine {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  constexpr float Horizontal() const { return left + right; }
  constexpr float Vertical() const { return top + bottom; }
  constexpr bool operator==(const Padding&) const = default;
};

}  // namespace wardlux::engine
