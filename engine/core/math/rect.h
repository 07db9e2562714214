#pragma once
// An axis-aligned rectangle: x and y of its lower-left corner, width, height.

#include "engine/core/math/vector2.h"

namespace wardlux::engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float w, float h)
      : x(xValue), y(yValue), width(w), height(h) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Every coordinate times `s`, as a frame drawn at a render scale sees it.
  constexpr Rect Scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
};

}  // namespace wardlux::engine
