#pragma once
// Undoing PNG's row filters for 8-bit samples: the reverse of
// png_row_filters.h, for rows of 1 to 4 bytes a pixel (grey, grey and
// alpha, RGB, RGBA). Four bytes a pixel, the form of our own files, run on
// SSE2 where the processor has it; plain loops give the same bytes.

#include <cstddef>
#include <cstdint>

namespace wardlux::engine {

// Reconstructs one row of `rowBytes` bytes filtered with `filterType` (the
// row's type byte, 0 to 4; false for any other) from `in` into `out`.
// `above` is the reconstructed row above, all zeros for the first row.
// `out` may start before `in` within the same buffer (a row reconstructed
// a few bytes earlier than it was read, as the in-place decode does) but
// must not overlap `above`; every byte of `in` is read before the byte of
// `out` at its address is written.
bool UnfilterPngRow(std::uint8_t filterType, const std::uint8_t* in, const std::uint8_t* above,
                    std::uint8_t* out, std::size_t rowBytes, std::size_t pixelBytes);

}  // namespace wardlux::engine
