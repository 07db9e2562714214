// Every code is made complete (a lone used symbol gets a partner), which
// every inflater takes. Code lengths over the limit are flattened by
// halving the counts and building again, which costs little on blocks this
// size and keeps the builder a plain Huffman merge.

#include "engine/media/deflate_block_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <queue>
#include <utility>

namespace wardlux::engine {
namespace {

// Symbols 0 to 255 are literal bytes, 256 ends the block and 257 to 285 stand for the 29 length
// codes.
constexpr int kLiteralCodes = 286;
constexpr int kDistanceCodes = 30;
constexpr int kEndOfBlock = 256;

// A code covers the lengths from its base up to the next base, and its extra bits hold the offset
// from the base. Length 258 has a code of its own with no extra bits.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the code length code's lengths are sent in.
constexpr std::array<std::uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

// Finds the last code whose base is not over the length. The scan is slow but runs only while
// kTables is built at compile time.
constexpr int LengthCode(int length) {
  int code = 0;
  while (code + 1 < 29 && kLengthBase[static_cast<std::size_t>(code + 1)] <= length)
    ++code;
  return code;
}

constexpr int DistanceCode(int distance) {
  int code = 0;
  while (code + 1 < 30 && kDistanceBase[static_cast<std::size_t>(code + 1)] <= distance)
    ++code;
  return code;
}

struct CodeTables {
  std::array<std::uint8_t, kDeflateMaxMatch + 1> lengthCode{};
  // Distances 1 to 256 directly, larger ones by their 128s.
  std::array<std::uint8_t, 512> distanceCode{};

  constexpr CodeTables() {
    for (int length = kDeflateMinMatch; length <= kDeflateMaxMatch; ++length)
      lengthCode[static_cast<std::size_t>(length)] = static_cast<std::uint8_t>(LengthCode(length));
    for (int distance = 1; distance <= 256; ++distance)
      distanceCode[static_cast<std::size_t>(distance - 1)] =
          static_cast<std::uint8_t>(DistanceCode(distance));
    // From distance 257 on, every code has at least 7 extra bits, so the 128 distances of one step
    // share a code and the first of them can stand for all. Distance 300 gives (299 >> 7) = 2, and
    // entry 258 holds the code of distance 257, which is 16. Steps 0 and 1 are left out because
    // the direct half covers them.
    for (int high = 2; high < 256; ++high)
      distanceCode[static_cast<std::size_t>(256 + high)] =
          static_cast<std::uint8_t>(DistanceCode(high * 128 + 1));
  }

  constexpr int Distance(int distance) const {
    return distance <= 256 ? distanceCode[static_cast<std::size_t>(distance - 1)]
                           : distanceCode[static_cast<std::size_t>(256 + ((distance - 1) >> 7))];
  }
};

constexpr CodeTables kTables;

// Huffman code lengths for `counts`, none over `maxLength`. Unused symbols
// get 0; if fewer than two are used, unused ones join in so that the code
// is complete.
void BuildLengths(std::vector<std::uint32_t> counts, int maxLength, std::uint8_t* lengths) {
  const std::size_t n = counts.size();
  int used = 0;
  for (std::uint32_t count : counts)
    used += count > 0;
  // A block without matches arrives here with no distance counts at all. Symbols 0 and 1 then get
  // a count of 1 each and end up with one-bit codes.
  for (std::size_t i = 0; used < 2 && i < n; ++i) {
    if (counts[i] == 0) {
      counts[i] = 1;
      ++used;
    }
  }
  for (;;) {
    // Nodes: leaves first, then inner ones; parent links give the depths.
    std::vector<std::uint64_t> weight(counts.begin(), counts.end());
    std::vector<int> parent(n, -1);
    using Entry = std::pair<std::uint64_t, int>;
    // The lightest node comes out first, and equal weights are settled by the lower index, so the
    // same counts give the same lengths on every run.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (std::size_t i = 0; i < n; ++i) {
      if (counts[i] > 0)
        queue.emplace(counts[i], static_cast<int>(i));
    }
    // Each pass joins the two lightest nodes under a new one, until only the root is left with a
    // parent of -1. Counts 1, 1, 2 join the first two leaves into a node of weight 2, then that
    // node with the third leaf, which gives lengths 2, 2, 1.
    while (queue.size() > 1) {
      const Entry a = queue.top();
      queue.pop();
      const Entry b = queue.top();
      queue.pop();
      const int node = static_cast<int>(weight.size());
      weight.push_back(a.first + b.first);
      parent.push_back(-1);
      parent[static_cast<std::size_t>(a.second)] = node;
      parent[static_cast<std::size_t>(b.second)] = node;
      queue.emplace(a.first + b.first, node);
    }
    int deepest = 0;
    for (std::size_t i = 0; i < n; ++i) {
      int depth = 0;
      if (counts[i] > 0) {
        for (int at = parent[i]; at >= 0; at = parent[static_cast<std::size_t>(at)])
          ++depth;
      }
      lengths[i] = static_cast<std::uint8_t>(depth);
      deepest = std::max(deepest, depth);
    }
    if (deepest <= maxLength)
      return;
    // Too deep: flatten the counts and build again.
    for (std::uint32_t& count : counts) {
      // Rounding up keeps a used symbol at 1 or more, so it never loses its code. Repeated halving
      // brings all used counts to 1 at the latest, where the tree is balanced: at most 9 deep for
      // 286 symbols and 5 for 19, within the limits of 15 and 7 used here.
      if (count > 0)
        count = (count + 1) / 2;
    }
  }
}

// Canonical codes for `lengths`, bit-reversed, as deflate sends them.
void BuildCodes(const std::uint8_t* lengths, std::size_t n, std::uint16_t* codes) {
  std::array<int, 16> perLength{};
  for (std::size_t i = 0; i < n; ++i)
    ++perLength[lengths[i]];
  // Symbols of length 0 have no code and must not push up the first code of length 1.
  perLength[0] = 0;
  std::array<int, 16> next{};
  int code = 0;
  for (int length = 1; length < 16; ++length) {
    // The first code of a length follows the last one of the length before, with a zero bit added.
    // Lengths 2, 2, 1 give the third symbol 0 and the first two 10 and 11 in binary.
    code = (code + perLength[static_cast<std::size_t>(length - 1)]) << 1;
    next[static_cast<std::size_t>(length)] = code;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const int length = lengths[i];
    if (length == 0) {
      codes[i] = 0;
      continue;
    }
    int value = next[static_cast<std::size_t>(length)]++;
    int reversed = 0;
    // DeflateBitWriter sends the low bit first, but an inflater reads a Huffman code from its top
    // bit, so the code is turned round here.
    for (int bit = 0; bit < length; ++bit, value >>= 1)
      reversed = (reversed << 1) | (value & 1);
    codes[i] = static_cast<std::uint16_t>(reversed);
  }
}

}  // namespace

// Goes over the tokens twice: once to count symbols and build the codes, then, after the header
// that describes those codes, to write them. Token values are used as indexes unchecked, so they
// must keep to the ranges given for DeflateToken. The block may end within a byte; the next one
// goes on from there, and after the last one the caller needs AlignToByte to get the remaining
// bits out.
void WriteDeflateBlock(std::span<const DeflateToken> tokens, bool last, DeflateBitWriter& bits) {
  const CodeTables& tables = kTables;
  std::vector<std::uint32_t> literalCounts(kLiteralCodes);
  std::vector<std::uint32_t> distanceCounts(kDistanceCodes);
  for (const DeflateToken& token : tokens) {
    if (token.distance == 0) {
      ++literalCounts[token.lengthOrLiteral];
    } else {
      ++literalCounts[257u + tables.lengthCode[token.lengthOrLiteral]];
      ++distanceCounts[static_cast<std::size_t>(tables.Distance(token.distance))];
    }
  }
  // The end marker is written once per block, so even a block without tokens has a code for it.
  literalCounts[kEndOfBlock] = 1;
  std::array<std::uint8_t, kLiteralCodes + kDistanceCodes> lengths{};
  // Distance lengths sit behind the literal ones in one array, and the codes below use the same
  // layout.
  BuildLengths(literalCounts, 15, lengths.data());
  BuildLengths(distanceCounts, 15, lengths.data() + kLiteralCodes);
  int literalsSent = kLiteralCodes;
  // Unused symbols at the end need not be sent, but the header field counts from 257, so no fewer
  // can be named.
  while (literalsSent > 257 && lengths[static_cast<std::size_t>(literalsSent - 1)] == 0)
    --literalsSent;
  int distancesSent = kDistanceCodes;
  while (distancesSent > 1 &&
         lengths[static_cast<std::size_t>(kLiteralCodes + distancesSent - 1)] == 0)
    --distancesSent;

  // Both lists of lengths as one, run-length coded with symbols 16 to 18.
  std::vector<std::uint8_t> sequence(lengths.begin(), lengths.begin() + literalsSent);
  sequence.insert(sequence.end(), lengths.begin() + kLiteralCodes,
                  lengths.begin() + kLiteralCodes + distancesSent);
  struct LengthSymbol {
    std::uint8_t symbol;
    std::uint8_t extra;
  };
  std::vector<LengthSymbol> symbols;
  for (std::size_t i = 0; i < sequence.size();) {
    const std::uint8_t value = sequence[i];
    std::size_t run = 1;
    while (i + run < sequence.size() && sequence[i + run] == value)
      ++run;
    std::size_t left = run;
    if (value == 0) {
      // Symbol 18 stands for 11 to 138 zeros and symbol 17 for 3 to 10. A run of 150 zeros becomes
      // 18 with extra 127 for 138 of them, then 18 with extra 1 for the other 12.
      while (left >= 11) {
        const std::size_t take = std::min<std::size_t>(left, 138);
        symbols.push_back({18, static_cast<std::uint8_t>(take - 11)});
        left -= take;
      }
      if (left >= 3) {
        symbols.push_back({17, static_cast<std::uint8_t>(left - 3)});
        left = 0;
      }
    } else {
      // Symbol 16 repeats the length before it 3 to 6 times, so the value itself has to go first.
      // Nine lengths of 8 become a plain 8, a 16 with extra 3 for six more, and two plain 8s from
      // the loop below.
      symbols.push_back({value, 0});
      --left;
      while (left >= 3) {
        const std::size_t take = std::min<std::size_t>(left, 6);
        symbols.push_back({16, static_cast<std::uint8_t>(take - 3)});
        left -= take;
      }
    }
    for (; left > 0; --left)
      symbols.push_back({value, 0});
    i += run;
  }
  std::vector<std::uint32_t> codeLengthCounts(19);
  for (const LengthSymbol& s : symbols)
    ++codeLengthCounts[s.symbol];
  std::array<std::uint8_t, 19> codeLengthLengths{};
  // These lengths are sent in 3 bits each, so none may be over 7.
  BuildLengths(codeLengthCounts, 7, codeLengthLengths.data());
  std::array<std::uint16_t, 19> codeLengthCodes{};
  BuildCodes(codeLengthLengths.data(), 19, codeLengthCodes.data());
  int codeLengthsSent = 19;
  // Trimming follows the sending order, which puts rarely used lengths last. The header field
  // counts from 4, so at least four are sent.
  while (codeLengthsSent > 4 &&
         codeLengthLengths[kCodeLengthOrder[static_cast<std::size_t>(codeLengthsSent - 1)]] == 0) {
    --codeLengthsSent;
  }

  bits.Put(last ? 1 : 0, 1);
  bits.Put(2, 2);  // dynamic Huffman codes
  bits.Put(static_cast<std::uint32_t>(literalsSent - 257), 5);
  bits.Put(static_cast<std::uint32_t>(distancesSent - 1), 5);
  bits.Put(static_cast<std::uint32_t>(codeLengthsSent - 4), 4);
  for (int i = 0; i < codeLengthsSent; ++i)
    bits.Put(codeLengthLengths[kCodeLengthOrder[static_cast<std::size_t>(i)]], 3);
  for (const LengthSymbol& s : symbols) {
    bits.Put(codeLengthCodes[s.symbol], codeLengthLengths[s.symbol]);
    if (s.symbol == 16)
      bits.Put(s.extra, 2);
    else if (s.symbol == 17)
      bits.Put(s.extra, 3);
    else if (s.symbol == 18)
      bits.Put(s.extra, 7);
  }

  std::array<std::uint16_t, kLiteralCodes + kDistanceCodes> codes{};
  BuildCodes(lengths.data(), kLiteralCodes, codes.data());
  BuildCodes(lengths.data() + kLiteralCodes, kDistanceCodes, codes.data() + kLiteralCodes);
  for (const DeflateToken& token : tokens) {
    if (token.distance == 0) {
      bits.Put(codes[token.lengthOrLiteral], lengths[token.lengthOrLiteral]);
      continue;
    }
    const int lengthCode = tables.lengthCode[token.lengthOrLiteral];
    const std::size_t literal = 257u + static_cast<std::size_t>(lengthCode);
    bits.Put(codes[literal], lengths[literal]);
    // A match of length 20 has length code 12, so it is sent as symbol 269 and then 20 - 19 = 1 in
    // 2 extra bits.
    bits.Put(token.lengthOrLiteral - kLengthBase[static_cast<std::size_t>(lengthCode)],
             kLengthExtra[static_cast<std::size_t>(lengthCode)]);
    const int distanceCode = tables.Distance(token.distance);
    const std::size_t distanceSymbol = kLiteralCodes + static_cast<std::size_t>(distanceCode);
    bits.Put(codes[distanceSymbol], lengths[distanceSymbol]);
    // Distance 300 has code 16 with base 257, so 43 follows in 7 extra bits.
    bits.Put(token.distance - kDistanceBase[static_cast<std::size_t>(distanceCode)],
             kDistanceExtra[static_cast<std::size_t>(distanceCode)]);
  }
  bits.Put(codes[kEndOfBlock], lengths[kEndOfBlock]);
}

}  // namespace wardlux::engine
