/*
 * Gives 3D vectors their arithmetic by value; only the compound assignments and the mutable index
 * change a vector in place. Length is built on Dot, and Normalized on Length. Quaternion uses
 * Cross to rotate vectors and Normalized to prepare its axis.
 */
#pragma once
// Three floats: positions, directions and scales in the 3D and UI worlds.

#include <cmath>

#include "engine/core/math/vector2.h"

namespace wardlux::engine {

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  // With z defaulting to 0, {x, y} also makes a Vector3 in the z = 0 plane.
  constexpr Vector3(float xValue, float yValue, float zValue = 0)
      : x(xValue), y(yValue), z(zValue) {}
  // Explicit, so that a Vector2 never turns into a Vector3 unnoticed in a call.
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  // Compares exactly, with no tolerance: results that differ only by rounding are unequal.
  constexpr bool operator==(const Vector3&) const = default;
  // The component along an axis: 0 for x, 1 for y, 2 for z.
  constexpr float& operator[](int axis) { return axis == 0 ? x : (axis == 1 ? y : z); }
  constexpr float operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

  constexpr Vector2 XY() const { return {x, y}; }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: x cross y is (0, 0, 1), while y cross x is (0, 0, -1).
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  float Length() const { return std::sqrt(Dot(*this, *this)); }
  Vector3 Normalized() const {
    float length = Length();
    // A vector this short has no usable direction, and dividing by a zero length would give NaN.
    // Callers get the zero vector instead, so the result is not always of length 1.
    return length > 1e-12f ? *this / length : Vector3{};
  }

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
};

}  // namespace wardlux::engine
