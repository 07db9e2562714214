#pragma once
// Hashed lattice noise for the generated art: the same numbers on every
// machine, no state, any point evaluated on its own. The tileable kind
// repeats after a whole picture's width, so a fill texture drawn with it
// joins its own edges without a seam.

#include <cstdint>

namespace wardlux::tools {

// A well-mixed hash of a lattice point.
std::uint32_t LatticeHash(std::int32_t x, std::int32_t y, std::uint32_t seed);
// The same as a number in [0, 1).
float LatticeUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth value noise in [0, 1) on a lattice of `cell` pixels.
float ValueNoise(float x, float y, float cell, std::uint32_t seed);
// The same, repeating every `period` pixels along x and along y: the cell
// is stretched to the nearest whole number of cells per period.
float TileableValueNoise(float x, float y, float cell, float period, std::uint32_t seed);

}  // namespace wardlux::tools
