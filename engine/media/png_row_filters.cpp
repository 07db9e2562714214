// The filters byte by byte, and the choice among them 16 or 32 bytes at a
// time. Every filter reads only unfiltered bytes, so the five can be worked
// out side by side in one pass over the row; the plain loops finish the
// bytes past the last whole block and stand in where there is no SSE2.

#include "engine/media/png_row_filters.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Wider blocks where the processor has AVX2, asked at run time: the build
// targets the x86-64 baseline.
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WARDLUX_PNG_AVX2 1
#endif

namespace wardlux::engine {
namespace {

// Bytes from a pixel to the next.
constexpr std::size_t kPixelBytes = 4;

int Magnitude(int value) {
  return value < 0 ? -value : value;
}

std::uint8_t PaethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = Magnitude(p - a);
  const int pb = Magnitude(p - b);
  const int pc = Magnitude(p - c);
  if (pa <= pb && pa <= pc)
    return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

std::uint8_t FilterByte(PngFilter filter, const std::uint8_t* row, const std::uint8_t* above,
                        std::size_t i) {
  const int x = row[i];
  const int a = i >= kPixelBytes ? row[i - kPixelBytes] : 0;
  const int b = above[i];
  const int c = i >= kPixelBytes ? above[i - kPixelBytes] : 0;
  switch (filter) {
    case PngFilter::kNone:
      return static_cast<std::uint8_t>(x);
    case PngFilter::kSub:
      return static_cast<std::uint8_t>(x - a);
    case PngFilter::kUp:
      return static_cast<std::uint8_t>(x - b);
    case PngFilter::kAverage:
      return static_cast<std::uint8_t>(x - ((a + b) >> 1));
    case PngFilter::kPaeth:
      return static_cast<std::uint8_t>(x - PaethPredictor(a, b, c));
  }
  return static_cast<std::uint8_t>(x);
}

std::uint32_t ByteCost(std::uint8_t filtered) {
  return filtered < 128 ? filtered : 256u - filtered;
}

// Filters bytes [begin, end) of the row with every filter, into five rows
// of `stride` bytes, adding each filter's cost.
void FilterTail(const std::uint8_t* row, const std::uint8_t* above, std::size_t begin,
                std::size_t end, std::uint8_t* outs, std::size_t stride,
                std::array<std::uint64_t, kPngFilterCount>& costs) {
  for (int f = 0; f < kPngFilterCount; ++f) {
    std::uint8_t* out = outs + static_cast<std::size_t>(f) * stride;
    for (std::size_t i = begin; i < end; ++i) {
      out[i] = FilterByte(static_cast<PngFilter>(f), row, above, i);
      costs[static_cast<std::size_t>(f)] += ByteCost(out[i]);
    }
  }
}

#if defined(__SSE2__)

// |v| of signed bytes, as unsigned bytes (128 for -128).
inline __m128i ByteMagnitude(__m128i v) {
  return _mm_min_epu8(v, _mm_sub_epi8(_mm_setzero_si128(), v));
}

inline __m128i Magnitude16(__m128i v) {
  return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// The Paeth predictor of eight bytes widened to 16-bit lanes.
inline __m128i Paeth16(__m128i a, __m128i b, __m128i c) {
  const __m128i bc = _mm_sub_epi16(b, c);
  const __m128i ac = _mm_sub_epi16(a, c);
  const __m128i pa = Magnitude16(bc);
  const __m128i pb = Magnitude16(ac);
  const __m128i pc = Magnitude16(_mm_add_epi16(bc, ac));
  const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
  const __m128i notB = _mm_cmpgt_epi16(pb, pc);
  const __m128i bOrC = _mm_or_si128(_mm_andnot_si128(notB, b), _mm_and_si128(notB, c));
  return _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
}

inline __m128i PaethBytes(__m128i a, __m128i b, __m128i c) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i low =
      Paeth16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero));
  const __m128i high =
      Paeth16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero));
  return _mm_packus_epi16(low, high);
}

inline void Store(std::uint8_t* out, __m128i value, __m128i& cost) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), value);
  cost = _mm_add_epi64(cost, _mm_sad_epu8(ByteMagnitude(value), _mm_setzero_si128()));
}

std::uint64_t Total(__m128i cost) {
  std::uint64_t halves[2];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), cost);
  return halves[0] + halves[1];
}

#if defined(WARDLUX_PNG_AVX2)

#define WARDLUX_AVX2 __attribute__((target("avx2")))

WARDLUX_AVX2 inline __m256i ByteMagnitude256(__m256i v) {
  return _mm256_min_epu8(v, _mm256_sub_epi8(_mm256_setzero_si256(), v));
}

WARDLUX_AVX2 inline __m256i Magnitude256(__m256i v) {
  return _mm256_abs_epi16(v);
}

WARDLUX_AVX2 inline __m256i Paeth256(__m256i a, __m256i b, __m256i c) {
  const __m256i bc = _mm256_sub_epi16(b, c);
  const __m256i ac = _mm256_sub_epi16(a, c);
  const __m256i pa = Magnitude256(bc);
  const __m256i pb = Magnitude256(ac);
  const __m256i pc = Magnitude256(_mm256_add_epi16(bc, ac));
  const __m256i notA = _mm256_or_si256(_mm256_cmpgt_epi16(pa, pb), _mm256_cmpgt_epi16(pa, pc));
  const __m256i notB = _mm256_cmpgt_epi16(pb, pc);
  return _mm256_blendv_epi8(a, _mm256_blendv_epi8(b, c, notB), notA);
}

WARDLUX_AVX2 inline __m256i PaethBytes256(__m256i a, __m256i b, __m256i c) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = Paeth256(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero),
                               _mm256_unpacklo_epi8(c, zero));
  const __m256i high = Paeth256(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero),
                                _mm256_unpackhi_epi8(c, zero));
  return _mm256_packus_epi16(low, high);
}

WARDLUX_AVX2 inline void Store256(std::uint8_t* out, __m256i value, __m256i& cost) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), value);
  cost = _mm256_add_epi64(cost, _mm256_sad_epu8(ByteMagnitude256(value), _mm256_setzero_si256()));
}

// Blocks of 32 bytes from `begin` (at least one pixel in); returns where
// they end.
WARDLUX_AVX2 std::size_t FilterBlocks256(const std::uint8_t* row, const std::uint8_t* above,
                                         std::size_t begin, std::size_t size, std::uint8_t* outs,
                                         std::size_t stride,
                                         std::array<std::uint64_t, kPngFilterCount>& costs) {
  __m256i cost[kPngFilterCount];
  for (__m256i& c : cost)
    c = _mm256_setzero_si256();
  const __m256i one = _mm256_set1_epi8(1);
  std::size_t i = begin;
  for (; i + 32 <= size; i += 32) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + i));
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i - kPixelBytes));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + i - kPixelBytes));
    const __m256i mean =
        _mm256_sub_epi8(_mm256_avg_epu8(a, b), _mm256_and_si256(_mm256_xor_si256(a, b), one));
    Store256(outs + i, x, cost[0]);
    Store256(outs + stride + i, _mm256_sub_epi8(x, a), cost[1]);
    Store256(outs + 2 * stride + i, _mm256_sub_epi8(x, b), cost[2]);
    Store256(outs + 3 * stride + i, _mm256_sub_epi8(x, mean), cost[3]);
    Store256(outs + 4 * stride + i, _mm256_sub_epi8(x, PaethBytes256(a, b, c)), cost[4]);
  }
  for (int f = 0; f < kPngFilterCount; ++f) {
    std::uint64_t lanes[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), cost[f]);
    costs[static_cast<std::size_t>(f)] += lanes[0] + lanes[1] + lanes[2] + lanes[3];
  }
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#endif

// Blocks of 16 bytes from `begin` while whole ones fit; returns where they
// end. The block at the row's start reads zeros left of its first pixel.
std::size_t FilterBlocks128(const std::uint8_t* row, const std::uint8_t* above, std::size_t begin,
                            std::size_t size, std::uint8_t* outs, std::size_t stride,
                            std::array<std::uint64_t, kPngFilterCount>& costs) {
  __m128i cost[kPngFilterCount];
  for (__m128i& c : cost)
    c = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi8(1);
  std::size_t i = begin;
  for (; i + 16 <= size; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
    __m128i a;
    __m128i c;
    if (i == 0) {
      a = _mm_slli_si128(x, kPixelBytes);
      c = _mm_slli_si128(b, kPixelBytes);
    } else {
      a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - kPixelBytes));
      c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i - kPixelBytes));
    }
    // floor((a + b) / 2): the rounded-up mean less the bit it rounded by.
    const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
    Store(outs + i, x, cost[0]);
    Store(outs + stride + i, _mm_sub_epi8(x, a), cost[1]);
    Store(outs + 2 * stride + i, _mm_sub_epi8(x, b), cost[2]);
    Store(outs + 3 * stride + i, _mm_sub_epi8(x, mean), cost[3]);
    Store(outs + 4 * stride + i, _mm_sub_epi8(x, PaethBytes(a, b, c)), cost[4]);
  }
  for (int f = 0; f < kPngFilterCount; ++f)
    costs[static_cast<std::size_t>(f)] += Total(cost[f]);
  return i;
}

#endif

}  // namespace

void FilterPngRow(PngFilter filter, std::span<const std::uint8_t> row, const std::uint8_t* above,
                  std::uint8_t* out) {
  for (std::size_t i = 0; i < row.size(); ++i)
    out[i] = FilterByte(filter, row.data(), above, i);
}

std::uint64_t PngFilterCost(std::span<const std::uint8_t> filtered) {
  std::uint64_t cost = 0;
  for (std::uint8_t byte : filtered)
    cost += ByteCost(byte);
  return cost;
}

void FilterPngRowEveryWay(std::span<const std::uint8_t> row, const std::uint8_t* above,
                          std::uint8_t* outs, std::array<std::uint64_t, kPngFilterCount>& costs,
                          PngFilterPath path) {
  costs = {};
  const std::size_t size = row.size();
  std::size_t done = 0;
#if defined(__SSE2__)
  if (path != PngFilterPath::kPlain) {
    done =
        FilterBlocks128(row.data(), above, 0, std::min<std::size_t>(size, 16), outs, size, costs);
#if defined(WARDLUX_PNG_AVX2)
    if (done > 0 && path == PngFilterPath::kWidest && HasAvx2())
      done = FilterBlocks256(row.data(), above, done, size, outs, size, costs);
#endif
    done = FilterBlocks128(row.data(), above, done, size, outs, size, costs);
  }
#else
  (void)path;
#endif
  FilterTail(row.data(), above, done, size, outs, size, costs);
}

PngRowChoice PngRowFilter::FilterRow(std::span<const std::uint8_t> row, const std::uint8_t* above,
                                     std::uint8_t* out) {
  const std::size_t size = row.size();
  // A row the same as the one above, as most of a template's are: Up makes
  // it all zeros, the cheapest a row can be. Only None and Sub come before
  // Up, and either is as cheap only on a row of zeros, which None leaves as
  // it is. The same choice as the full reckoning below, without it.
  if (size > 0 && std::memcmp(row.data(), above, size) == 0) {
    const bool zeros = row[0] == 0 && std::memcmp(row.data(), row.data() + 1, size - 1) == 0;
    const PngFilter filter = zeros ? PngFilter::kNone : PngFilter::kUp;
    out[0] = static_cast<std::uint8_t>(filter);
    std::memset(out + 1, 0, size);
    return {filter, 0};
  }
  if (scratch_.size() < size * kPngFilterCount)
    scratch_.resize(size * kPngFilterCount);
  std::array<std::uint64_t, kPngFilterCount> costs{};
  FilterPngRowEveryWay(row, above, scratch_.data(), costs);
  // The first of the cheapest, as libpng takes it.
  int best = 0;
  for (int f = 1; f < kPngFilterCount; ++f) {
    if (costs[static_cast<std::size_t>(f)] < costs[static_cast<std::size_t>(best)])
      best = f;
  }
  out[0] = static_cast<std::uint8_t>(best);
  std::memcpy(out + 1, scratch_.data() + static_cast<std::size_t>(best) * size, size);
  return {static_cast<PngFilter>(best), costs[static_cast<std::size_t>(best)]};
}

}  // namespace wardlux::engine
