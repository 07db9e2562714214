#pragma once
// Four floats: shader vector properties and homogeneous coordinates.

namespace wardlux::engine {

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}
  constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace wardlux::engine
