#pragma once
// The cloth patterns of the sample clothes: a pattern kind, two colours and
// a size, evaluated at any point of a picture, so one fabric fills an icon,
// a preview and every panel of a template alike.

#include <cstdint>

#include "engine/core/math/color.h"
#include "tools/sample_content/paint.h"

namespace wardlux::tools {

enum class FabricPattern {
  kSolid,
  kStripes,
  kCheck,
  kPolka,
  kPlaid,
  kFade,
  kWaves,
  kZigzag,
  kGrid,
  kCamo,
  kStars,
  kBlossom,
};

inline constexpr int kFabricPatternCount = 12;

struct Fabric {
  FabricPattern pattern = FabricPattern::kSolid;
  engine::Color base;
  engine::Color accent;
  // The pattern's repeat in pixels.
  float scale = 16;
  // Varies the noise and scatter patterns between fabrics.
  std::uint32_t seed = 0;

  engine::Color At(float x, float y) const;
  Paint AsPaint() const {
    Fabric fabric = *this;
    return [fabric](float x, float y) { return fabric.At(x, y); };
  }
};

}  // namespace wardlux::tools
