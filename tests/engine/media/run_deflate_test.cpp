// The compressor for rows of runs: whatever the input, zlib and libdeflate
// both inflate its stream to exactly that input; and on rows of runs its
// stream is no larger than libdeflate's at level 6.

#include "engine/media/run_deflate.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace wardlux::testing {
namespace {

std::vector<std::uint8_t> Random(std::size_t size, std::uint32_t seed, int range = 256) {
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& byte : bytes) {
    seed = seed * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>((seed >> 24) % static_cast<std::uint32_t>(range));
  }
  return bytes;
}

// Rows as a flat template filters to: a type byte, zeros, and now and then
// a few bytes of an outline.
std::vector<std::uint8_t> RowsOfRuns(std::size_t rows, std::size_t rowBytes) {
  std::vector<std::uint8_t> bytes;
  const std::vector<std::uint8_t> noise = Random(rows * 8, 7);
  for (std::size_t row = 0; row < rows; ++row) {
    bytes.push_back(row % 3 == 0 ? 1 : 2);
    std::vector<std::uint8_t> line(rowBytes, 0);
    if (row % 5 == 0) {
      for (std::size_t i = 0; i < 8; ++i)
        line[(row * 37 + i * 5) % rowBytes] = noise[row * 8 + i];
    }
    bytes.insert(bytes.end(), line.begin(), line.end());
  }
  return bytes;
}

struct Input {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

std::vector<Input> Inputs() {
  std::vector<Input> inputs = {
      {"empty", {}},
      {"one byte", {42}},
      {"three equal bytes", {9, 9, 9}},
      {"a run to the end", std::vector<std::uint8_t>(1000, 0)},
      {"a megabyte of zeros", std::vector<std::uint8_t>(1 << 20, 0)},
      {"random", Random(100000, 1)},
      {"random over four values", Random(200000, 2, 4)},
      {"rows of runs", RowsOfRuns(559, 2340)},
  };
  // Runs of every length from 1 to 300, each of another value: every
  // length code and its extra bits, and runs just under and over the
  // longest match.
  std::vector<std::uint8_t> runs;
  for (int length = 1; length <= 300; ++length)
    runs.insert(runs.end(), static_cast<std::size_t>(length), static_cast<std::uint8_t>(length));
  inputs.push_back({"runs of every length", runs});
  // A block of noise sent again at distances up to and past the window.
  for (std::size_t gap : {1u, 255u, 257u, 4000u, 32768u - 600u, 32768u - 512u, 40000u}) {
    std::vector<std::uint8_t> repeated = Random(512, 3);
    const std::vector<std::uint8_t> filler = Random(gap > 512 ? gap - 512 : 0, 4, 2);
    repeated.insert(repeated.end(), filler.begin(), filler.end());
    const std::vector<std::uint8_t> again = Random(512, 3);
    repeated.insert(repeated.end(), again.begin(), again.end());
    inputs.push_back({"noise again after " + std::to_string(gap), repeated});
  }
  return inputs;
}

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& input) {
  std::vector<std::uint8_t> stream = {0xAB};
  EXPECT_TRUE(engine::RunDeflateZlib(input, stream));
  EXPECT_EQ(stream.front(), 0xAB) << "what was in the buffer before is kept";
  return {stream.begin() + 1, stream.end()};
}

TEST(RunDeflate, ZlibAndLibdeflateInflateEveryStreamToItsInput) {
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  for (const Input& input : Inputs()) {
    SCOPED_TRACE(input.name);
    const std::vector<std::uint8_t> stream = Compressed(input.bytes);

    std::vector<std::uint8_t> inflated(input.bytes.size() + 1);
    std::size_t size = 0;
    ASSERT_EQ(libdeflate_zlib_decompress(decompressor, stream.data(), stream.size(),
                                         inflated.data(), inflated.size(), &size),
              LIBDEFLATE_SUCCESS);
    inflated.resize(size);
    EXPECT_TRUE(inflated == input.bytes);

    std::vector<std::uint8_t> byZlib(input.bytes.size() + 1);
    uLongf zlibSize = byZlib.size();
    ASSERT_EQ(uncompress(byZlib.data(), &zlibSize, stream.data(), stream.size()), Z_OK);
    byZlib.resize(zlibSize);
    EXPECT_TRUE(byZlib == input.bytes);
  }
  libdeflate_free_decompressor(decompressor);
}

TEST(RunDeflate, RowsOfRunsComeOutNoLargerThanLibdeflatesAtLevel6) {
  const std::vector<std::uint8_t> rows = RowsOfRuns(559, 2340);
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  std::vector<std::uint8_t> out(libdeflate_zlib_compress_bound(compressor, rows.size()));
  const std::size_t level6 =
      libdeflate_zlib_compress(compressor, rows.data(), rows.size(), out.data(), out.size());
  libdeflate_free_compressor(compressor);
  EXPECT_LE(Compressed(rows).size(), level6);
}

}  // namespace
}  // namespace wardlux::testing
