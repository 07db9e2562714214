// Each pattern is a small function of the point; the scattered ones (camo,
// stars, blossoms) hash the cell a point falls in, so they need no state
// and draw the same wherever they start.

#include "tools/sample_content/fabric.h"

#include <cmath>
#include <numbers>

#include "tools/sample_content/art_color.h"
#include "tools/sample_content/value_noise.h"

namespace wardlux::tools {
namespace {

// Fabric::At turns a point into the base colour, the accent or a shade of them, mostly by folding
// the coordinates into one repeat of the pattern with Wrap and testing where the point falls.
// Stars and Blossom handle the two patterns that need more geometry. Results depend on the point
// and the fabric's fields alone. Wrap uses floor, so negative coordinates continue the pattern:
// Wrap(-3, 16) is 13.
float Wrap(float value, float period) {
  return value - std::floor(value / period) * period;
}

// Each cell of two repeats holds one star. The seeds f.seed, f.seed + 1 and f.seed + 2 give its x,
// its y and its size separate values.
engine::Color Stars(const Fabric& f, float x, float y) {
  const float cell = f.scale * 2;
  auto cx = static_cast<std::int32_t>(std::floor(x / cell));
  auto cy = static_cast<std::int32_t>(std::floor(y / cell));
  float sx = (static_cast<float>(cx) + 0.2f + 0.6f * LatticeUnit(cx, cy, f.seed)) * cell;
  float sy = (static_cast<float>(cy) + 0.2f + 0.6f * LatticeUnit(cx, cy, f.seed + 1)) * cell;
  float dx = std::fabs(x - sx);
  float dy = std::fabs(y - sy);
  float size = f.scale * (0.25f + 0.25f * LatticeUnit(cx, cy, f.seed + 2));
  // A four-pointed star: a diamond with its sides drawn in.
  bool inStar = dx + dy < size && (dx * dy) < size * size * 0.06f;
  bool inCore = dx * dx + dy * dy < size * size * 0.05f;
  return inStar || inCore ? f.accent : f.base;
}

// One flower sits in the middle of each cell. The petal edge swings five times per turn between
// 0.10 and 0.34 of the cell, so it stays outside the 0.09 centre and inside the cell's borders.
engine::Color Blossom(const Fabric& f, float x, float y) {
  const float cell = f.scale * 2;
  float lx = Wrap(x, cell) - cell / 2;
  float ly = Wrap(y, cell) - cell / 2;
  float radius = std::sqrt(lx * lx + ly * ly);
  if (radius < cell * 0.09f) {
    return Lighter(f.accent, 0.6f);
  }
  float angle = std::atan2(ly, lx);
  float petal = cell * (0.22f + 0.12f * std::cos(5 * angle));
  return radius < petal ? f.accent : f.base;
}

}  // namespace

engine::Color Fabric::At(float x, float y) const {
  const float s = scale;
  switch (pattern) {
    case FabricPattern::kSolid:
      return base;
    case FabricPattern::kStripes:
      return Wrap(y, s) < s / 2 ? base : accent;
    case FabricPattern::kCheck:
      // The parity of column plus row picks the colour. A negative odd sum gives -1, still not 0,
      // so the squares keep alternating across zero.
      return (static_cast<int>(std::floor(x / s)) + static_cast<int>(std::floor(y / s))) % 2 == 0
                 ? base
                 : accent;
    case FabricPattern::kPolka: {
      float lx = Wrap(x, s) - s / 2;
      float ly = Wrap(y, s) - s / 2;
      return lx * lx + ly * ly < s * s * 0.07f ? accent : base;
    }
    case FabricPattern::kPlaid: {
      bool across = Wrap(y, s * 2) < s * 0.5f;
      bool down = Wrap(x, s * 2) < s * 0.5f;
      bool thin = Wrap(x + s, s * 2) < s * 0.12f || Wrap(y + s, s * 2) < s * 0.12f;
      // Crossings must be tested before single bands, or they would come out in the plain accent.
      if (across && down) {
        return Darker(accent, 0.25f);
      }
      if (across || down) {
        return accent;
      }
      return thin ? Lighter(base, 0.45f) : base;
    }
    // Twelve bands, each scale high, run from t = 0 to t = 11 / 11. With scale 16 and y = 100 the
    // band is 6 and t is about 0.55.
    case FabricPattern::kFade: {
      // Bands rather than a smooth ramp: as pleasant, and it packs far
      // smaller.
      float t = std::floor(Wrap(y, s * 12) / s) / 11.0f;
      return Mix(base, accent, t);
    }
    case FabricPattern::kWaves: {
      float offset = std::sin(x / s * std::numbers::pi_v<float>) * s * 0.3f;
      return Wrap(y + offset, s) < s * 0.45f ? accent : base;
    }
    case FabricPattern::kZigzag: {
      // phase rises to one half and falls back, so the stripe shifts by up to half a repeat and
      // returns.
      float phase = Wrap(x, s) / s;
      float offset = (phase < 0.5f ? phase : 1 - phase) * s;
      return Wrap(y + offset, s) < s * 0.4f ? accent : base;
    }
    case FabricPattern::kGrid:
      return Wrap(x, s) < s * 0.15f || Wrap(y, s) < s * 0.15f ? accent : base;
    // The weights add up to 1, which keeps n in the range of the noise itself, and the different
    // seeds keep the coarse and fine layers from lining up.
    case FabricPattern::kCamo: {
      float n =
          ValueNoise(x, y, s * 1.5f, seed) * 0.65f + ValueNoise(x, y, s * 0.6f, seed + 7) * 0.35f;
      if (n < 0.42f) {
        return base;
      }
      return n < 0.6f ? accent : Darker(accent, 0.45f);
    }
    case FabricPattern::kStars:
      return Stars(*this, x, y);
    case FabricPattern::kBlossom:
      return Blossom(*this, x, y);
  }
  return base;
}

}  // namespace wardlux::tools
