#pragma once
// PNG's five row filters for 8-bit RGBA rows, and the choice among them
// that libpng makes by default: each row takes the filter whose output has
// the smallest sum of absolute values, read as signed bytes (a cheap
// stand-in for how well the row will compress). The filters predict each
// byte from the byte one pixel to the left (a), the one above (b) and the
// one above and to the left (c), all of the unfiltered picture; the first
// row has a row of zeros above it, the first pixel zeros to its left.
//
// The choice runs on SSE2, the baseline of every x86-64 processor, and on
// AVX2 where the processor has it; elsewhere plain loops give the same
// bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wardlux::engine {

enum class PngFilter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

inline constexpr int kPngFilterCount = 5;

// Filters `row` with `filter` into `out` (the row's size); `above` is the
// row above, or all zeros for the first row.
void FilterPngRow(PngFilter filter, std::span<const std::uint8_t> row, const std::uint8_t* above,
                  std::uint8_t* out);

// The sum of the bytes of a filtered row read as signed values, each taken
// without its sign.
std::uint64_t PngFilterCost(std::span<const std::uint8_t> filtered);

// How FilterPngRowEveryWay goes through a row: 32 bytes at a time where
// the processor has AVX2 (asked at run time) and 16 elsewhere on x86-64,
// or only 16, or byte by byte. Every path gives the same bytes.
enum class PngFilterPath { kWidest, kSse2, kPlain };

// The row under every filter at once: `outs` holds kPngFilterCount rows of
// row.size() bytes, in the order of PngFilter, and `costs` each one's
// PngFilterCost. The same bytes as FilterPngRow.
void FilterPngRowEveryWay(std::span<const std::uint8_t> row, const std::uint8_t* above,
                          std::uint8_t* outs, std::array<std::uint64_t, kPngFilterCount>& costs,
                          PngFilterPath path = PngFilterPath::kWidest);

struct PngRowChoice {
  PngFilter filter = PngFilter::kNone;
  // PngFilterCost of the row it gives.
  std::uint64_t cost = 0;
};

// Chooses each row's filter as described above and writes it: the filter
// type byte, then the filtered row. Keeps its scratch rows between calls.
class PngRowFilter {
 public:
  // Writes 1 + row.size() bytes to `out`.
  PngRowChoice FilterRow(std::span<const std::uint8_t> row, const std::uint8_t* above,
                         std::uint8_t* out);

 private:
  std::vector<std::uint8_t> scratch_;
};

}  // namespace wardlux::engine
