/*
 * Computes smooth noise by hashing the four lattice corners around a point and blending their
 * values. Both public noise functions share LatticeNoise; the tileable one passes a cell count, so
 * corner indices wrap and opposite edges meet.
 */
#include "tools/sample_content/value_noise.h"

#include <algorithm>
#include <cmath>

namespace wardlux::tools {
namespace {

// The remainder keeps the sign of index, so negatives are shifted up: with count 4, -1 becomes 3.
// A count of 0 skips the division and leaves the lattice endless.
std::int32_t Fold(std::int32_t index, std::int32_t count) {
  if (count <= 0)
    return index;
  std::int32_t folded = index % count;
  return folded < 0 ? folded + count : folded;
}

// `cells` lattice cells per repeat, or 0 for a lattice that never repeats.
float LatticeNoise(float x, float y, float cell, std::int32_t cells, std::uint32_t seed) {
  float fx = x / cell;
  float fy = y / cell;
  auto ix = static_cast<std::int32_t>(std::floor(fx));
  auto iy = static_cast<std::int32_t>(std::floor(fy));
  float tx = fx - static_cast<float>(ix);
  float ty = fy - static_cast<float>(iy);
  // This curve has zero slope at 0 and 1, which hides creases at cell borders.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const std::int32_t x0 = Fold(ix, cells);
  const std::int32_t x1 = Fold(ix + 1, cells);
  const std::int32_t y0 = Fold(iy, cells);
  const std::int32_t y1 = Fold(iy + 1, cells);
  float a = LatticeUnit(x0, y0, seed);
  float b = LatticeUnit(x1, y0, seed);
  float c = LatticeUnit(x0, y1, seed);
  float d = LatticeUnit(x1, y1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace

std::uint32_t LatticeHash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                    static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

float LatticeUnit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // A float holds 24 bits exactly, so the result cannot round up to 1.
  return static_cast<float>(LatticeHash(x, y, seed) & 0xffffff) / static_cast<float>(0x1000000);
}

float ValueNoise(float x, float y, float cell, std::uint32_t seed) {
  return LatticeNoise(x, y, cell, 0, seed);
}

float TileableValueNoise(float x, float y, float cell, float period, std::uint32_t seed) {
  // Period 100 with cell 30 gives 3 cells of 33.3 pixels.
  const auto cells =
      std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(period / cell)));
  return LatticeNoise(x, y, period / static_cast<float>(cells), cells, seed);
}

}  // namespace wardlux::tools
