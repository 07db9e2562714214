// Sub, Average and Paeth depend on the byte one pixel to the left as
// reconstructed, so they go pixel by pixel; at four bytes a pixel one SSE2
// register holds the pixel's channels side by side (in 16-bit lanes where
// the sums need nine bits). Up has no such chain and goes 16 bytes at a
// time. Each step loads its bytes of `in` before it stores to `out`, which
// keeps the in-place decode's overlap sound.

#include "engine/media/png_row_unfilter.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wardlux::engine {
namespace {

int Magnitude(int value) {
  return value < 0 ? -value : value;
}

std::uint8_t PaethPredictor(int a, int b, int c) {
  const int pa = Magnitude(b - c);
  const int pb = Magnitude(a - c);
  const int pc = Magnitude(a + b - 2 * c);
  if (pa <= pb && pa <= pc)
    return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// The bytes from `from` on, one at a time; `from` is past the first pixel
// for the filters that look left.
void UnfilterPlain(std::uint8_t filterType, const std::uint8_t* in, const std::uint8_t* above,
                   std::uint8_t* out, std::size_t from, std::size_t rowBytes,
                   std::size_t pixelBytes) {
  for (std::size_t i = from; i < rowBytes; ++i) {
    const int x = in[i];
    const int a = i >= pixelBytes ? out[i - pixelBytes] : 0;
    const int b = above[i];
    const int c = i >= pixelBytes ? above[i - pixelBytes] : 0;
    int predicted = 0;
    switch (filterType) {
      case 1:
        predicted = a;
        break;
      case 2:
        predicted = b;
        break;
      case 3:
        predicted = (a + b) >> 1;
        break;
      case 4:
        predicted = PaethPredictor(a, b, c);
        break;
      default:
        break;
    }
    out[i] = static_cast<std::uint8_t>(x + predicted);
  }
}

#if defined(__SSE2__)

__m128i LoadPixel(const std::uint8_t* p) {
  std::int32_t bytes;
  std::memcpy(&bytes, p, 4);
  return _mm_cvtsi32_si128(bytes);
}

void StorePixel(std::uint8_t* p, __m128i pixel) {
  const std::int32_t bytes = _mm_cvtsi128_si32(pixel);
  std::memcpy(p, &bytes, 4);
}

// Returns how many bytes were done: whole 16-byte blocks.
std::size_t UnfilterUpBlocks(const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out,
                             std::size_t rowBytes) {
  std::size_t i = 0;
  for (; i + 16 <= rowBytes; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi8(x, b));
  }
  return i;
}

// Four bytes a pixel, whole pixels; returns the bytes done.
std::size_t UnfilterPixels4(std::uint8_t filterType, const std::uint8_t* in,
                            const std::uint8_t* above, std::uint8_t* out, std::size_t rowBytes) {
  const std::size_t end = rowBytes & ~std::size_t{3};
  const __m128i zero = _mm_setzero_si128();
  if (filterType == 1) {
    __m128i a = zero;
    for (std::size_t i = 0; i < end; i += 4) {
      a = _mm_add_epi8(LoadPixel(in + i), a);
      StorePixel(out + i, a);
    }
  } else if (filterType == 3) {
    __m128i a = zero;
    for (std::size_t i = 0; i < end; i += 4) {
      const __m128i x = _mm_unpacklo_epi8(LoadPixel(in + i), zero);
      const __m128i b = _mm_unpacklo_epi8(LoadPixel(above + i), zero);
      const __m128i average = _mm_srli_epi16(_mm_add_epi16(a, b), 1);
      a = _mm_and_si128(_mm_add_epi16(x, average), _mm_set1_epi16(0xFF));
      StorePixel(out + i, _mm_packus_epi16(a, a));
    }
  } else if (filterType == 4) {
    __m128i a = zero;
    __m128i c = zero;
    for (std::size_t i = 0; i < end; i += 4) {
      const __m128i x = _mm_unpacklo_epi8(LoadPixel(in + i), zero);
      const __m128i b = _mm_unpacklo_epi8(LoadPixel(above + i), zero);
      const __m128i bc = _mm_sub_epi16(b, c);
      const __m128i ac = _mm_sub_epi16(a, c);
      const __m128i abc = _mm_add_epi16(ac, bc);
      const __m128i pa = _mm_max_epi16(bc, _mm_sub_epi16(zero, bc));
      const __m128i pb = _mm_max_epi16(ac, _mm_sub_epi16(zero, ac));
      const __m128i pc = _mm_max_epi16(abc, _mm_sub_epi16(zero, abc));
      const __m128i smallest = _mm_min_epi16(_mm_min_epi16(pa, pb), pc);
      // a where pa is the smallest, else b where pb is, else c: the
      // predictor's order of preference on ties.
      const __m128i takeA = _mm_cmpeq_epi16(pa, smallest);
      const __m128i takeB = _mm_cmpeq_epi16(pb, smallest);
      __m128i predicted = _mm_or_si128(_mm_and_si128(takeB, b), _mm_andnot_si128(takeB, c));
      predicted = _mm_or_si128(_mm_and_si128(takeA, a), _mm_andnot_si128(takeA, predicted));
      a = _mm_and_si128(_mm_add_epi16(x, predicted), _mm_set1_epi16(0xFF));
      c = b;
      StorePixel(out + i, _mm_packus_epi16(a, a));
    }
  } else {
    return 0;
  }
  return end;
}

#endif

}  // namespace

bool UnfilterPngRow(std::uint8_t filterType, const std::uint8_t* in, const std::uint8_t* above,
                    std::uint8_t* out, std::size_t rowBytes, std::size_t pixelBytes) {
  if (filterType > 4 || pixelBytes == 0)
    return false;
  if (filterType == 0) {
    std::memmove(out, in, rowBytes);
    return true;
  }
  std::size_t done = 0;
#if defined(__SSE2__)
  if (filterType == 2)
    done = UnfilterUpBlocks(in, above, out, rowBytes);
  else if (pixelBytes == 4)
    done = UnfilterPixels4(filterType, in, above, out, rowBytes);
#endif
  UnfilterPlain(filterType, in, above, out, done, rowBytes, pixelBytes);
  return true;
}

}  // namespace wardlux::engine
