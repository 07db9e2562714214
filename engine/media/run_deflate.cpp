// Matching first turns the input into tokens (literals, and matches of a
// length and a distance), a block at a time; each block is then written
// with dynamic Huffman codes built from its own counts. Every code is made
// complete (a lone used symbol gets a partner), which every inflater takes.

#include "engine/media/run_deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <queue>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wardlux::engine {
namespace {

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
// A run at least this long is sent as it is found, without a search.
constexpr int kLongRun = 32;
constexpr int kHashBits = 14;
constexpr int kChainDepth = 48;
// A match this long is taken without looking one byte further.
constexpr int kNiceMatch = 258;
constexpr std::size_t kTokensPerBlock = 1 << 15;
// A match longer than this enters only its last few positions in the hash
// chains.
constexpr int kLongMatch = 128;
constexpr int kLongMatchInserts = 8;

constexpr int kLiteralCodes = 286;
constexpr int kDistanceCodes = 30;
constexpr int kEndOfBlock = 256;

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
  std::array<std::uint8_t, kMaxMatch + 1> lengthCode{};
  // Distances 1 to 256 directly, larger ones by their 128s.
  std::array<std::uint8_t, 512> distanceCode{};

  constexpr CodeTables() {
    for (int length = kMinMatch; length <= kMaxMatch; ++length)
      lengthCode[static_cast<std::size_t>(length)] = static_cast<std::uint8_t>(LengthCode(length));
    for (int distance = 1; distance <= 256; ++distance)
      distanceCode[static_cast<std::size_t>(distance - 1)] =
          static_cast<std::uint8_t>(DistanceCode(distance));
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

// A literal byte (distance 0) or a match.
struct Token {
  std::uint16_t lengthOrLiteral;
  std::uint16_t distance;
};

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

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

// Huffman code lengths for `counts`, none over `maxLength`. Unused symbols
// get 0; if fewer than two are used, unused ones join in so that the code
// is complete.
void BuildLengths(std::vector<std::uint32_t> counts, int maxLength, std::uint8_t* lengths) {
  const std::size_t n = counts.size();
  int used = 0;
  for (std::uint32_t count : counts)
    used += count > 0;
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
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (std::size_t i = 0; i < n; ++i) {
      if (counts[i] > 0)
        queue.emplace(counts[i], static_cast<int>(i));
    }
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
  perLength[0] = 0;
  std::array<int, 16> next{};
  int code = 0;
  for (int length = 1; length < 16; ++length) {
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
    for (int bit = 0; bit < length; ++bit, value >>= 1)
      reversed = (reversed << 1) | (value & 1);
    codes[i] = static_cast<std::uint16_t>(reversed);
  }
}

void WriteBlock(std::span<const Token> tokens, bool last, BitWriter& bits) {
  const CodeTables& tables = kTables;
  std::vector<std::uint32_t> literalCounts(kLiteralCodes);
  std::vector<std::uint32_t> distanceCounts(kDistanceCodes);
  for (const Token& token : tokens) {
    if (token.distance == 0) {
      ++literalCounts[token.lengthOrLiteral];
    } else {
      ++literalCounts[257u + tables.lengthCode[token.lengthOrLiteral]];
      ++distanceCounts[static_cast<std::size_t>(tables.Distance(token.distance))];
    }
  }
  literalCounts[kEndOfBlock] = 1;
  std::array<std::uint8_t, kLiteralCodes + kDistanceCodes> lengths{};
  BuildLengths(literalCounts, 15, lengths.data());
  BuildLengths(distanceCounts, 15, lengths.data() + kLiteralCodes);
  int literalsSent = kLiteralCodes;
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
  BuildLengths(codeLengthCounts, 7, codeLengthLengths.data());
  std::array<std::uint16_t, 19> codeLengthCodes{};
  BuildCodes(codeLengthLengths.data(), 19, codeLengthCodes.data());
  int codeLengthsSent = 19;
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
  for (const Token& token : tokens) {
    if (token.distance == 0) {
      bits.Put(codes[token.lengthOrLiteral], lengths[token.lengthOrLiteral]);
      continue;
    }
    const int lengthCode = tables.lengthCode[token.lengthOrLiteral];
    const std::size_t literal = 257u + static_cast<std::size_t>(lengthCode);
    bits.Put(codes[literal], lengths[literal]);
    bits.Put(token.lengthOrLiteral - kLengthBase[static_cast<std::size_t>(lengthCode)],
             kLengthExtra[static_cast<std::size_t>(lengthCode)]);
    const int distanceCode = tables.Distance(token.distance);
    const std::size_t distanceSymbol = kLiteralCodes + static_cast<std::size_t>(distanceCode);
    bits.Put(codes[distanceSymbol], lengths[distanceSymbol]);
    bits.Put(token.distance - kDistanceBase[static_cast<std::size_t>(distanceCode)],
             kDistanceExtra[static_cast<std::size_t>(distanceCode)]);
  }
  bits.Put(codes[kEndOfBlock], lengths[kEndOfBlock]);
}

// How many bytes from `a` on equal those from `b` on, at most `limit`.
int CommonLength(const std::uint8_t* a, const std::uint8_t* b, int limit) {
  int length = 0;
#if defined(__SSE2__)
  while (length + 16 <= limit) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + length));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + length));
    const int same = _mm_movemask_epi8(_mm_cmpeq_epi8(x, y));
    if (same != 0xFFFF)
      return length + __builtin_ctz(static_cast<unsigned>(~same));
    length += 16;
  }
#endif
  while (length < limit && a[length] == b[length])
    ++length;
  return length;
}

std::uint32_t Hash4(const std::uint8_t* p) {
  std::uint32_t value;
  std::memcpy(&value, p, 4);
  return (value * 2654435761u) >> (32 - kHashBits);
}

struct Match {
  int length = 0;
  int distance = 0;
};

class Matcher {
 public:
  explicit Matcher(std::span<const std::uint8_t> in)
      : in_(in), head_(std::size_t{1} << kHashBits, -1), previous_(kWindow, -1) {}

  void Insert(int at) {
    if (static_cast<std::size_t>(at) + 4 > in_.size())
      return;
    const std::uint32_t hash = Hash4(in_.data() + at);
    previous_[static_cast<std::size_t>(at & (kWindow - 1))] = head_[hash];
    head_[hash] = at;
  }

  // After a long match from `at`, only its last few positions: the ones
  // inside it are rarely where a later match starts, and a long match of
  // row after row would otherwise visit every byte, as the runs would.
  void InsertLast(int at, int length) {
    for (int i = std::max(1, length - kLongMatchInserts); i < length; ++i)
      Insert(at + i);
  }

  // The longest match for the bytes at `at` among earlier positions with
  // the same hash, longer than `atLeast`.
  Match Find(int at, int atLeast) const {
    Match best;
    const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, in_.size() - at));
    if (limit < kMinMatch || static_cast<std::size_t>(at) + 4 > in_.size())
      return best;
    const std::uint8_t* here = in_.data() + at;
    int candidate = head_[Hash4(here)];
    int bestLength = std::max(atLeast, kMinMatch - 1);
    if (bestLength >= limit)
      return best;
    for (int depth = 0; depth < kChainDepth && candidate >= 0 && at - candidate <= kWindow;
         ++depth) {
      const std::uint8_t* there = in_.data() + candidate;
      if (there[bestLength] == here[bestLength] && there[0] == here[0]) {
        const int length = CommonLength(here, there, limit);
        if (length > bestLength) {
          bestLength = length;
          best = {length, at - candidate};
          if (length >= limit || length >= kNiceMatch)
            break;
        }
      }
      const int next = previous_[static_cast<std::size_t>(candidate & (kWindow - 1))];
      if (next >= candidate)
        break;
      candidate = next;
    }
    return best;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::vector<int> head_;
  std::vector<int> previous_;
};

// The Adler-32 checksum of the input, kept up as the runs are found: a run
// of n bytes of one value moves the checksum by a sum in closed form, so
// the bytes of a run are not read again; the bytes between runs go
// through libdeflate's checksum.
class RunningAdler {
 public:
  explicit RunningAdler(std::span<const std::uint8_t> in) : in_(in) {}

  // Takes in every byte before `from`, then `count` bytes of `value`.
  void AddRun(std::size_t from, std::size_t count, std::uint8_t value) {
    CatchUp(from);
    constexpr std::uint64_t kModulus = 65521;
    std::uint64_t s1 = sum_ & 0xFFFF;
    std::uint64_t s2 = sum_ >> 16;
    s2 = (s2 + count * s1 + std::uint64_t{value} * (count * (count + 1) / 2)) % kModulus;
    s1 = (s1 + count * value) % kModulus;
    sum_ = static_cast<std::uint32_t>((s2 << 16) | s1);
    done_ = from + count;
  }

  std::uint32_t Finish() {
    CatchUp(in_.size());
    return sum_;
  }

 private:
  void CatchUp(std::size_t end) {
    if (end > done_)
      sum_ = libdeflate_adler32(sum_, in_.data() + done_, end - done_);
    done_ = end;
  }

  std::span<const std::uint8_t> in_;
  std::uint32_t sum_ = 1;
  std::size_t done_ = 0;
};

// Tokens for all of `in`, handed to `flush` a block at a time; the input's
// checksum is left in `adler`.
template <typename Flush>
void Tokenize(std::span<const std::uint8_t> in, RunningAdler& adler, Flush&& flush) {
  std::vector<Token> tokens;
  tokens.reserve(kTokensPerBlock + 2);
  Matcher matcher(in);
  const int size = static_cast<int>(in.size());
  auto literal = [&](int at) { tokens.push_back({in[static_cast<std::size_t>(at)], 0}); };
  auto match = [&](Match m) {
    tokens.push_back(
        {static_cast<std::uint16_t>(m.length), static_cast<std::uint16_t>(m.distance)});
  };
  int at = 0;
  // A match found one byte back, waiting to see whether the next byte
  // starts a longer one.
  Match pending;
  while (at < size) {
    if (tokens.size() >= kTokensPerBlock) {
      flush(std::span<const Token>(tokens), false);
      tokens.clear();
    }
    if (pending.length == 0 && at > 0) {
      const int limit = std::min(kMaxMatch, size - at);
      const int run = CommonLength(in.data() + at, in.data() + at - 1, limit);
      if (run >= kLongRun || run == limit) {
        if (run >= kMinMatch) {
          match({run, 1});
          adler.AddRun(static_cast<std::size_t>(at), static_cast<std::size_t>(run),
                       in[static_cast<std::size_t>(at - 1)]);
          at += run;
          matcher.Insert(at - 1);
          continue;
        }
      }
    }
    const Match found = matcher.Find(at, pending.length);
    matcher.Insert(at);
    if (pending.length > 0) {
      if (found.length > pending.length) {
        // The byte before goes alone; the longer match waits in its turn.
        literal(at - 1);
        pending = found;
        if (pending.length >= kNiceMatch) {
          match(pending);
          matcher.InsertLast(at, pending.length);
          at += pending.length;
          pending = {};
          continue;
        }
        ++at;
        continue;
      }
      match(pending);
      // The pending match began one byte back.
      if (pending.length > kLongMatch) {
        matcher.InsertLast(at - 1, pending.length);
      } else {
        for (int i = 1; i < pending.length - 1; ++i)
          matcher.Insert(at + i);
      }
      at += pending.length - 1;
      pending = {};
      continue;
    }
    if (found.length >= kMinMatch) {
      if (found.length >= kNiceMatch) {
        match(found);
        matcher.InsertLast(at, found.length);
        at += found.length;
        continue;
      }
      pending = found;
      ++at;
      continue;
    }
    literal(at);
    ++at;
  }
  if (pending.length > 0)
    match(pending);
  flush(std::span<const Token>(tokens), true);
}

}  // namespace

bool RunDeflateZlib(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
  // Positions are ints in the matcher.
  static_assert(kMaxRunDeflateBytes <= static_cast<std::size_t>(INT32_MAX));
  if (in.size() > kMaxRunDeflateBytes)
    return false;
  // Deflate, a 32 KiB window, the default level's flag; the check bits make
  // the pair a multiple of 31.
  out.push_back(0x78);
  out.push_back(0x9C);
  BitWriter bits(out);
  RunningAdler running(in);
  Tokenize(in, running,
           [&](std::span<const Token> tokens, bool last) { WriteBlock(tokens, last, bits); });
  bits.AlignToByte();
  const std::uint32_t adler = running.Finish();
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(adler >> shift));
  return true;
}

}  // namespace wardlux::engine
