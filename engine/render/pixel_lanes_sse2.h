#pragma once
// pixel_blend.h's lane arithmetic on SSE2, the x86-64 baseline, two pixels
// to a register: each channel in a 16-bit lane (r lowest), the first pixel
// in the low half. Every sum and product of the 64-bit lanes stays below
// 65536, so 16-bit lanes hold exactly what those do, and the loops that use
// these give the same bytes as the ones that use pixel_blend.h.

#if defined(__SSE2__)

#include <emmintrin.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/core/math/color32.h"

namespace wardlux::engine::wide {

inline __m128i Load2(const Color32* pixels) {
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)),
                           _mm_setzero_si128());
}

inline void Store2(Color32* pixels, __m128i lanes) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(lanes, lanes));
}

inline int Bits(Color32 c) {
  return std::bit_cast<int>(c);
}

// Each lane / 255 rounded, as Div255; lanes at most 65025.
inline __m128i Div255(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its lanes.
inline __m128i Alphas(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
}

// (a * (256 - w) + b * w + 128) / 256, lane by lane; a, b at most 255 and
// w at most 256.
inline __m128i Mix(__m128i a, __m128i b, __m128i weight) {
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), weight);
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, rest), _mm_mullo_epi16(b, weight));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// (x * factor + 128) / 256, lane by lane: a tint's factors scaled to 256.
inline __m128i Scale256(__m128i x, __m128i factors) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, factors), _mm_set1_epi16(128)), 8);
}

// lanes::Premultiply: colour lanes times alpha / 255 rounded, alpha kept.
inline __m128i Premultiply(__m128i straight) {
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i scaled = Div255(_mm_mullo_epi16(straight, Alphas(straight)));
  return _mm_or_si128(_mm_andnot_si128(alphaLanes, scaled), _mm_and_si128(alphaLanes, straight));
}

// Source-over of premultiplied `source` onto `below`, as lanes::BlendOver
// gives it: that one's shortcuts (an opaque source is stored, nothing
// leaves the pixel) are what the general blend gives in those cases too.
inline __m128i BlendOver(__m128i source, __m128i below) {
  const __m128i kept = _mm_sub_epi16(_mm_set1_epi16(255), Alphas(source));
  return _mm_add_epi16(source, Div255(_mm_mullo_epi16(below, kept)));
}

// One premultiplied colour (in the 16-bit lanes of both halves of
// `source`) over `count` pixels, not opaque.
inline void BlendColorOver(Color32* pixels, int count, __m128i source) {
  const __m128i kept = _mm_sub_epi16(_mm_set1_epi16(255), Alphas(source));
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const __m128i low =
        _mm_add_epi16(source, Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), kept)));
    const __m128i high =
        _mm_add_epi16(source, Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), kept)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
  }
  for (; i + 2 <= count; i += 2)
    Store2(pixels + i, _mm_add_epi16(source, Div255(_mm_mullo_epi16(Load2(pixels + i), kept))));
  if (i < count) {
    const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(Bits(pixels[i])), zero);
    const __m128i blended = _mm_add_epi16(source, Div255(_mm_mullo_epi16(one, kept)));
    pixels[i] = std::bit_cast<Color32>(_mm_cvtsi128_si32(_mm_packus_epi16(blended, blended)));
  }
}

// A premultiplied colour (in both halves of `color`) scaled by a coverage
// 0..255 per pixel and blended over `count` pixels, as BlendCoverage does
// one: scaling by 255 keeps the colour (x * 255 / 255 is x), and a
// coverage of 0 gives nothing, which the blend leaves the pixel as it is
// for; so four pixels are skipped only when all four are uncovered.
inline void BlendCoverageRow(Color32* pixels, const std::uint8_t* coverage, int count,
                             __m128i color) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    std::uint32_t four;
    std::memcpy(&four, coverage + i, sizeof four);
    if (four == 0)
      continue;
    // Each pixel's coverage in the four lanes of its channels.
    const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(four));
    const __m128i words = _mm_unpacklo_epi8(bytes, zero);
    const __m128i spread = _mm_unpacklo_epi16(words, words);
    const __m128i lowCoverage = _mm_unpacklo_epi32(spread, spread);
    const __m128i highCoverage = _mm_unpackhi_epi32(spread, spread);
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const __m128i low =
        BlendOver(Div255(_mm_mullo_epi16(color, lowCoverage)), _mm_unpacklo_epi8(below, zero));
    const __m128i high =
        BlendOver(Div255(_mm_mullo_epi16(color, highCoverage)), _mm_unpackhi_epi8(below, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(low, high));
  }
  for (; i < count; ++i) {
    if (coverage[i] == 0)
      continue;
    const __m128i amount = _mm_set1_epi16(static_cast<short>(coverage[i]));
    const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(Bits(pixels[i])), zero);
    const __m128i blended = BlendOver(Div255(_mm_mullo_epi16(color, amount)), one);
    pixels[i] = std::bit_cast<Color32>(_mm_cvtsi128_si32(_mm_packus_epi16(blended, blended)));
  }
}

}  // namespace wardlux::engine::wide

#endif
