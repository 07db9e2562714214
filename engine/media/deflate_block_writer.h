#pragma once
// Deflate blocks (RFC 1951) of literals and matches, each with dynamic
// Huffman codes built from its own counts: the writing half of a deflate
// compressor, whose matching (run_deflate.h) decides the tokens.

#include <cstdint>
#include <span>
#include <vector>

namespace wardlux::engine {

inline constexpr int kDeflateWindow = 32768;
inline constexpr int kDeflateMinMatch = 3;
inline constexpr int kDeflateMaxMatch = 258;

// A literal byte (distance 0), or a match of 3 to 258 bytes at a distance
// of 1 to 32768.
struct DeflateToken {
  std::uint16_t lengthOrLiteral;
  std::uint16_t distance;
};

// Bits into a byte vector, low bit first, as deflate packs them.
class DeflateBitWriter {
 public:
  explicit DeflateBitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  // `count` bits of `bits`, low bit first; at most 32 at a time.
  void Put(std::uint32_t bits, int count) {
    buffer_ |= std::uint64_t{bits} << filled_;
    filled_ += count;
    while (filled_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }

  void AlignToByte() {
    if (filled_ > 0)
      Put(0, 8 - filled_);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t buffer_ = 0;
  int filled_ = 0;
};

// One block of `tokens`, the stream's last if `last`.
void WriteDeflateBlock(std::span<const DeflateToken> tokens, bool last, DeflateBitWriter& bits);

}  // namespace wardlux::engine
