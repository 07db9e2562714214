/*
 * Compares rendered pixels with expected colours and returns GoogleTest assertion results, so a
 * test can wrap the calls in EXPECT_TRUE and get the details printed. PixelsMatch checks a whole
 * framebuffer against a text picture, and ColorNear a single colour. Both compare the four
 * channels separately, alpha included.
 */
#pragma once
// Pixel-by-pixel checks of a framebuffer against a picture drawn in text:
// one string per row, top row first as it reads on screen, one character
// per pixel looked up in a palette; '*' skips a pixel whose value depends
// on filtering the check does not care about.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math/color32.h"
#include "engine/render/framebuffer.h"

namespace wardlux::testing {

// The opaque colours the render tests draw with.
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};

using Palette = std::map<char, engine::Color32>;

inline ::testing::AssertionResult PixelsMatch(const engine::Framebuffer& framebuffer,
                                              const std::vector<std::string>& rows,
                                              const Palette& palette, int tolerance = 0) {
  // Both dimensions are checked before indexing, since the loops below use the framebuffer's size
  // to index the picture.
  if (static_cast<int>(rows.size()) != framebuffer.Height()) {
    return ::testing::AssertionFailure() << "the picture has " << rows.size()
                                         << " rows, the framebuffer " << framebuffer.Height();
  }
  // Gathers each differing pixel, so one failure shows the whole pattern and not just its first
  // pixel.
  std::string faults;
  for (int row = 0; row < framebuffer.Height(); ++row) {
    const std::string& line = rows[row];
    if (static_cast<int>(line.size()) != framebuffer.Width()) {
      return ::testing::AssertionFailure() << "row " << row << " has " << line.size()
                                           << " pixels, the framebuffer " << framebuffer.Width();
    }
    for (int x = 0; x < framebuffer.Width(); ++x) {
      if (line[x] == '*')
        continue;
      // The picture starts at the top but framebuffer rows count from the bottom: at height 4,
      // picture row 0 is y = 3. Fault messages give this y, not the picture's row.
      const int y = framebuffer.Height() - 1 - row;
      // at() throws for a character the palette lacks, where operator[] would quietly insert a
      // default colour.
      engine::Color32 want = palette.at(line[x]);
      engine::Color32 got = framebuffer.GetPixel(x, y);
      // A difference equal to the tolerance still passes: with a tolerance of 4, 251 matches 255
      // but 250 does not.
      auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
      if (off(want.r, got.r) || off(want.g, got.g) || off(want.b, got.b) || off(want.a, got.a)) {
        faults += "  (" + std::to_string(x) + ", " + std::to_string(y) + ") '" + line[x] +
                  "': got " + std::to_string(got.r) + "," + std::to_string(got.g) + "," +
                  std::to_string(got.b) + "," + std::to_string(got.a) + "\n";
      }
    }
  }
  if (!faults.empty())
    return ::testing::AssertionFailure() << "pixels differ:\n" << faults;
  return ::testing::AssertionSuccess();
}

// Allows a difference of 1 per channel by default, enough for a rounding step, while PixelsMatch
// defaults to an exact match.
inline ::testing::AssertionResult ColorNear(engine::Color32 got, engine::Color32 want,
                                            int tolerance = 1) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(want.r, got.r) || off(want.g, got.g) || off(want.b, got.b) || off(want.a, got.a)) {
    // The int() casts make the channels print as numbers; 8-bit values would be streamed as
    // characters.
    return ::testing::AssertionFailure()
           << "got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
           << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
           << int(want.a);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace wardlux::testing
