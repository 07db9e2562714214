// Matching turns the input into tokens (literals, and matches of a length
// and a distance), a block at a time, for deflate_block_writer to write.

#include "engine/media/run_deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/media/deflate_block_writer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wardlux::engine {
namespace {

constexpr int kWindow = kDeflateWindow;
constexpr int kMinMatch = kDeflateMinMatch;
constexpr int kMaxMatch = kDeflateMaxMatch;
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
  std::vector<DeflateToken> tokens;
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
      flush(std::span<const DeflateToken>(tokens), false);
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
  flush(std::span<const DeflateToken>(tokens), true);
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
  DeflateBitWriter bits(out);
  RunningAdler running(in);
  Tokenize(in, running, [&](std::span<const DeflateToken> tokens, bool last) {
    WriteDeflateBlock(tokens, last, bits);
  });
  bits.AlignToByte();
  const std::uint32_t adler = running.Finish();
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(adler >> shift));
  return true;
}

}  // namespace wardlux::engine
