#pragma once
// A deflate compressor for PNG rows that are nearly all runs: a baked
// template filters to long runs of zeros with a few thousand other bytes
// about its outlines. libdeflate spends about the same time on such rows at
// every level, since its match finders visit each byte of a run; here a run
// of one repeated byte is measured 16 bytes at a time and sent as matches at
// distance 1 without visiting its bytes one by one. The bytes between runs
// get lazy matching over hash chains, and each block its own Huffman codes,
// as the usual compressors do.
//
// For other data it is correct but no quicker than libdeflate, and its files
// are larger: it is meant only for rows known to be mostly runs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace wardlux::engine {

// The most bytes it takes: as many as one PNG image chunk can hold.
inline constexpr std::size_t kMaxRunDeflateBytes = 0x7FFFFFFF;

// Appends the zlib stream (RFC 1950 around RFC 1951 data) of `in` to `out`;
// false, with nothing appended, for more than kMaxRunDeflateBytes.
bool RunDeflateZlib(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out);

}  // namespace wardlux::engine
