// Point lists of the clothing outlines.

#include "tools/sample_content/clothing_outlines.h"

#include <cmath>
#include <numbers>

namespace wardlux::tools {

// The lists trace each garment in drawing order without repeating the first point at the end,
// while StarOutline computes its points from a centre and two radii.
std::vector<engine::Vector2> ShirtOutline() {
  return {{0.38f, 0.16f}, {0.24f, 0.20f}, {0.07f, 0.38f}, {0.18f, 0.51f},  {0.28f, 0.43f},
          {0.28f, 0.87f}, {0.72f, 0.87f}, {0.72f, 0.43f}, {0.82f, 0.51f},  {0.93f, 0.38f},
          {0.76f, 0.20f}, {0.62f, 0.16f}, {0.57f, 0.22f}, {0.50f, 0.245f}, {0.43f, 0.22f}};
}

// These are the outline's first point and its last four, reversed; move them together or the
// collar leaves the shirt's edge.
std::vector<engine::Vector2> ShirtNeckline() {
  return {{0.38f, 0.16f}, {0.43f, 0.22f}, {0.50f, 0.245f}, {0.57f, 0.22f}, {0.62f, 0.16f}};
}

std::vector<engine::Vector2> PantsOutline() {
  return {{0.30f, 0.13f}, {0.70f, 0.13f},  {0.77f, 0.88f}, {0.555f, 0.88f},
          {0.50f, 0.40f}, {0.445f, 0.88f}, {0.23f, 0.88f}};
}

std::vector<engine::Vector2> StarOutline(engine::Vector2 centre, float outerRadius,
                                         float innerRadius) {
  constexpr float kPi = std::numbers::pi_v<float>;
  std::vector<engine::Vector2> points;
  // Ten points 36 degrees apart alternate between the radii. Starting at -90 degrees puts the
  // first tip at the top, since y runs downwards.
  for (int i = 0; i < 10; ++i) {
    float radius = i % 2 == 0 ? outerRadius : innerRadius;
    float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return points;
}

}  // namespace wardlux::tools
