// The painter's drawing loops. Every primitive becomes one or more convex
// polygons in screen space plus, for pictures, an affine map from a pixel
// centre to a texel position; the span loops then step that map in 16.16
// fixed point along each row, so the inner loops are integer arithmetic.
//
// The shortcuts keep the plain loops' arithmetic step for step: a span that
// reads only alike texels along each texel row samples one colour, which is
// worked out once and filled; a span that keeps to one texel row position
// (any quad that is not turned) has the same two rows and vertical weight
// throughout, and fetches a column pair's texels once.

#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>

#include "engine/render/convex_spans.h"
#include "engine/render/pixel_blend.h"
#include "engine/render/pixel_fill.h"
#include "engine/render/pixel_lanes_sse2.h"

namespace wardlux::engine {
namespace {

constexpr float kFixedOne = 65536.0f;

// From a screen point to a texel position, where texel i spans [i, i + 1).
struct TexelMap {
  Vector2 origin;
  float u0 = 0;
  float dudx = 0;
  float dudy = 0;
  float v0 = 0;
  float dvdx = 0;
  float dvdy = 0;
};

bool MakeTexelMap(Vector2 pa, Vector2 pb, Vector2 pc, Vector2 ta, Vector2 tb, Vector2 tc,
                  TexelMap& map) {
  Vector2 e1 = pb - pa;
  Vector2 e2 = pc - pa;
  float det = e1.x * e2.y - e1.y * e2.x;
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f)
    return false;
  float inverse = 1.0f / det;
  Vector2 d1 = tb - ta;
  Vector2 d2 = tc - ta;
  map.origin = pa;
  map.u0 = ta.x;
  map.v0 = ta.y;
  map.dudx = (d1.x * e2.y - d2.x * e1.y) * inverse;
  map.dudy = (d2.x * e1.x - d1.x * e2.x) * inverse;
  map.dvdx = (d1.y * e2.y - d2.y * e1.y) * inverse;
  map.dvdy = (d2.y * e1.x - d1.y * e2.x) * inverse;
  return true;
}

// The texels a draw may read, with the rectangle reads are clamped to.
struct TexelSource {
  const Color32* pixels = nullptr;
  int stride = 0;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  // The texture's uniform runs, or none when the shortcuts are off.
  const TexelRuns* runs = nullptr;
  // Whether every texel is opaque (worked out with the shortcuts on only).
  bool opaque = false;
};

TexelSource MakeSource(const Texture& texture, const Rect& uv, PaintShortcuts shortcuts) {
  const float width = static_cast<float>(texture.Width());
  const float height = static_cast<float>(texture.Height());
  float u0 = std::min(uv.x, uv.XMax()) * width;
  float u1 = std::max(uv.x, uv.XMax()) * width;
  float v0 = std::min(uv.y, uv.YMax()) * height;
  float v1 = std::max(uv.y, uv.YMax()) * height;
  // A small tolerance keeps a rectangle computed as fractions from losing
  // its last texel to rounding.
  auto clampX = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, width - 1)); };
  auto clampY = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, height - 1)); };
  TexelSource source;
  source.pixels = texture.Pixels().data();
  source.stride = texture.Width();
  source.minX = clampX(std::floor(u0 + 1e-3f));
  source.maxX = std::max(source.minX, clampX(std::ceil(u1 - 1e-3f) - 1));
  source.minY = clampY(std::floor(v0 + 1e-3f));
  source.maxY = std::max(source.minY, clampY(std::ceil(v1 - 1e-3f) - 1));
  if (shortcuts == PaintShortcuts::kOn) {
    source.runs = &texture.RowRuns();
    source.opaque = texture.IsOpaque();
  }
  return source;
}

// A tint as premultiplied factors scaled to 256.
struct TintFactors {
  std::uint32_t r = 256;
  std::uint32_t g = 256;
  std::uint32_t b = 256;
  std::uint32_t a = 256;
  bool identity = true;
  // White with some alpha: one factor for all four channels.
  bool uniform = true;
};

TintFactors MakeTint(const Color& tint) {
  auto unit = [](float v) { return std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f); };
  float alpha = unit(tint.a);
  TintFactors t;
  t.a = static_cast<std::uint32_t>(alpha * 256.0f + 0.5f);
  t.r = static_cast<std::uint32_t>(unit(tint.r) * alpha * 256.0f + 0.5f);
  t.g = static_cast<std::uint32_t>(unit(tint.g) * alpha * 256.0f + 0.5f);
  t.b = static_cast<std::uint32_t>(unit(tint.b) * alpha * 256.0f + 0.5f);
  t.uniform = t.r == t.a && t.g == t.a && t.b == t.a;
  t.identity = t.uniform && t.a == 256;
  return t;
}

std::int64_t ToFixed(double v) {
  return static_cast<std::int64_t>(std::floor(v * kFixedOne + 0.5));
}

// Premultiplied bilinear sample with edge clamping at the fixed-point
// position (fu, fv), already shifted by half a texel, in lanes.
inline std::uint64_t SampleBilinear(const TexelSource& s, std::int64_t fu, std::int64_t fv) {
  int x0 = static_cast<int>(fu >> 16);
  int y0 = static_cast<int>(fv >> 16);
  const std::uint32_t wx = static_cast<std::uint32_t>((fu >> 8) & 0xFF);
  const std::uint32_t wy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
  const int x1 = std::clamp(x0 + 1, s.minX, s.maxX);
  const int y1 = std::clamp(y0 + 1, s.minY, s.maxY);
  x0 = std::clamp(x0, s.minX, s.maxX);
  y0 = std::clamp(y0, s.minY, s.maxY);
  const Color32* row0 = s.pixels + static_cast<std::ptrdiff_t>(y0) * s.stride;
  const Color32* row1 = s.pixels + static_cast<std::ptrdiff_t>(y1) * s.stride;
  return lanes::MixBilinear(row0[x0], row0[x1], row1[x0], row1[x1], wx, wy);
}

inline std::uint64_t ApplyTint(const TintFactors& t, std::uint64_t c) {
  if (t.uniform)
    return lanes::Scale256(c, t.a);
  const std::uint64_t r = ((c & 0xFFFF) * t.r + 128) >> 8;
  const std::uint64_t g = (((c >> 16) & 0xFFFF) * t.g + 128) >> 8;
  const std::uint64_t b = (((c >> 32) & 0xFFFF) * t.b + 128) >> 8;
  const std::uint64_t a = ((c >> 48) * t.a + 128) >> 8;
  return r | g << 16 | b << 32 | a << 48;
}

// The tint decided once per span rather than per pixel.
enum class TintKind { kIdentity, kUniform, kPerChannel };

template <TintKind kKind>
inline std::uint64_t Tinted(const TintFactors& t, std::uint64_t c) {
  if constexpr (kKind == TintKind::kIdentity) {
    return c;
  } else if constexpr (kKind == TintKind::kUniform) {
    return lanes::Scale256(c, t.a);
  } else {
    const std::uint64_t r = ((c & 0xFFFF) * t.r + 128) >> 8;
    const std::uint64_t g = (((c >> 16) & 0xFFFF) * t.g + 128) >> 8;
    const std::uint64_t b = (((c >> 32) & 0xFFFF) * t.b + 128) >> 8;
    const std::uint64_t a = ((c >> 48) * t.a + 128) >> 8;
    return r | g << 16 | b << 32 | a << 48;
  }
}

// A premultiplied colour in lanes, not opaque and not nothing, over
// `count` pixels.
void BlendColor(Color32* dst, int count, std::uint64_t c) {
#if defined(__SSE2__)
  wide::BlendColorOver(dst, count, _mm_set1_epi64x(static_cast<long long>(c)));
#else
  const std::uint32_t inverse = 255 - lanes::Alpha(c);
  for (int i = 0; i < count; ++i)
    dst[i] = lanes::Pack(c + lanes::Div255(lanes::Spread(dst[i]) * inverse));
#endif
}

// One premultiplied colour in lanes over `count` pixels, as BlendOver
// would put it on each: stored where it is opaque.
void FillSpan(Color32* dst, int count, std::uint64_t c) {
  const std::uint32_t alpha = lanes::Alpha(c);
  if (alpha == 255) {
    FillPixels(dst, static_cast<std::size_t>(count), lanes::Pack(c));
    return;
  }
  if (c == 0)
    return;
  BlendColor(dst, count, c);
}

// Whether every pixel of a span that keeps to one texel row position
// (dv == 0) reads texels that are alike along each of the rows it reads:
// then every pixel samples the same colour, whatever its horizontal
// weights. The columns are those of the first and last pixel and the one
// right of them, clamped as the reads are.
bool SpanReadsUniformRows(const TexelSource& s, std::int64_t fu, std::int64_t fv, std::int64_t du,
                          int count) {
  const std::int64_t last = fu + du * (count - 1);
  const std::int64_t low = std::min(fu, last) >> 16;
  const std::int64_t high = (std::max(fu, last) >> 16) + 1;
  const int x0 = static_cast<int>(std::clamp<std::int64_t>(low, s.minX, s.maxX));
  const int x1 = static_cast<int>(std::clamp<std::int64_t>(high, s.minX, s.maxX));
  const std::int64_t row = fv >> 16;
  const int y0 = static_cast<int>(std::clamp<std::int64_t>(row, s.minY, s.maxY));
  if (!s.runs->RowIsUniform(y0, x0, x1))
    return false;
  // With no vertical weight the row above is not read at all.
  if ((fv & 0xFF00) == 0)
    return true;
  const int y1 = static_cast<int>(std::clamp<std::int64_t>(row + 1, s.minY, s.maxY));
  return y1 == y0 || s.runs->RowIsUniform(y1, x0, x1);
}

// The bilinear loop of a span along one texel row position: the two rows
// and the vertical weight hold for the whole span, and the four texels of
// a column pair are fetched once for all the pixels that read them. The
// arithmetic is SampleBilinear's, step for step.
template <TintKind kKind>
void RowSpan(Color32* row, int xBegin, int xEnd, std::int64_t fu, std::int64_t du, std::int64_t fv,
             const TexelSource& s, const TintFactors& tint) {
  const std::int64_t rowIndex = fv >> 16;
  const std::uint32_t wy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
  const int y0 = static_cast<int>(std::clamp<std::int64_t>(rowIndex, s.minY, s.maxY));
  const int y1 = static_cast<int>(std::clamp<std::int64_t>(rowIndex + 1, s.minY, s.maxY));
  const Color32* row0 = s.pixels + static_cast<std::ptrdiff_t>(y0) * s.stride;
  const Color32* row1 = s.pixels + static_cast<std::ptrdiff_t>(y1) * s.stride;
  std::int64_t fetched = std::numeric_limits<std::int64_t>::min();
  std::uint64_t c00 = 0, c10 = 0, c01 = 0, c11 = 0;
  // Whether the four texels fetched are all see-through: they premultiply
  // to nothing, every pixel reading them mixes to nothing, and blending
  // nothing leaves the pixel as it is. An icon's ground is most of it.
  bool clear = false;
  for (int x = xBegin; x < xEnd; ++x, fu += du) {
    const std::int64_t column = fu >> 16;
    if (column != fetched) {
      fetched = column;
      const int x0 = static_cast<int>(std::clamp<std::int64_t>(column, s.minX, s.maxX));
      const int x1 = static_cast<int>(std::clamp<std::int64_t>(column + 1, s.minX, s.maxX));
      const Color32 t00 = row0[x0];
      const Color32 t10 = row0[x1];
      const Color32 t01 = row1[x0];
      const Color32 t11 = row1[x1];
      clear = (t00.a | t10.a | t01.a | t11.a) == 0;
      c00 = lanes::Spread(t00);
      c10 = lanes::Spread(t10);
      c01 = lanes::Spread(t01);
      c11 = lanes::Spread(t11);
      if ((t00.a & t10.a & t01.a & t11.a) != 255) {
        c00 = lanes::Premultiply(c00);
        c10 = lanes::Premultiply(c10);
        c01 = lanes::Premultiply(c01);
        c11 = lanes::Premultiply(c11);
      }
    }
    if (clear)
      continue;
    const std::uint32_t wx = static_cast<std::uint32_t>((fu >> 8) & 0xFF);
    const std::uint64_t bottom = ((c00 * (256 - wx) + c10 * wx + lanes::kHalf) >> 8) & lanes::kMask;
    std::uint64_t c = bottom;
    // With no vertical weight the mix below gives the bottom row exactly.
    if (wy != 0) {
      const std::uint64_t top = ((c01 * (256 - wx) + c11 * wx + lanes::kHalf) >> 8) & lanes::kMask;
      c = ((bottom * (256 - wy) + top * wy + lanes::kHalf) >> 8) & lanes::kMask;
    }
    lanes::BlendOver(row[x], Tinted<kKind>(tint, c));
  }
}

#if defined(__SSE2__)

// A tint's factors in the 16-bit lanes of two pixels, for wide::Scale256.
template <TintKind kKind>
__m128i WideTint(const TintFactors& tint) {
  if constexpr (kKind == TintKind::kUniform) {
    return _mm_set1_epi16(static_cast<short>(tint.a));
  } else {
    return _mm_set_epi16(static_cast<short>(tint.a), static_cast<short>(tint.b),
                         static_cast<short>(tint.g), static_cast<short>(tint.r),
                         static_cast<short>(tint.a), static_cast<short>(tint.b),
                         static_cast<short>(tint.g), static_cast<short>(tint.r));
  }
}

// RowSpan two pixels at a time on SSE2 (see pixel_lanes_sse2.h). Steps
// RowSpan takes only for some pixels are taken for all, which changes
// nothing: premultiplying opaque texels (x * 255 / 255 is x) and mixing in
// the row above with no weight. Only texels that are all see-through are
// skipped, as RowSpan skips them. `kOpaque`: every texel of the texture is
// opaque, so none needs premultiplying.
template <TintKind kKind, bool kOpaque>
void RowSpanWide(Color32* row, int xBegin, int xEnd, std::int64_t fu, std::int64_t du,
                 std::int64_t fv, const TexelSource& s, const TintFactors& tint) {
  const std::int64_t rowIndex = fv >> 16;
  const int y0 = static_cast<int>(std::clamp<std::int64_t>(rowIndex, s.minY, s.maxY));
  const int y1 = static_cast<int>(std::clamp<std::int64_t>(rowIndex + 1, s.minY, s.maxY));
  const Color32* row0 = s.pixels + static_cast<std::ptrdiff_t>(y0) * s.stride;
  const Color32* row1 = s.pixels + static_cast<std::ptrdiff_t>(y1) * s.stride;
  const __m128i vertical = _mm_set1_epi16(static_cast<short>((fv >> 8) & 0xFF));
  const __m128i factors = WideTint<kKind>(tint);
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int x = xBegin;
  for (; x + 2 <= xEnd; x += 2, fu += 2 * du) {
    const std::int64_t first = fu >> 16;
    const std::int64_t second = (fu + du) >> 16;
    // The left texels of both pixels in the low half, the right ones in
    // the high half.
    __m128i lower;
    __m128i upper;
    if (std::min(first, second) >= s.minX && std::max(first, second) < s.maxX) {
      // Inside the picture each pixel's two texels sit side by side.
      const auto pairs = [&](const Color32* texels) {
        const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + first));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + second));
        return _mm_shuffle_epi32(_mm_unpacklo_epi64(a, b), _MM_SHUFFLE(3, 1, 2, 0));
      };
      lower = pairs(row0);
      upper = pairs(row1);
    } else {
      const int a0 = static_cast<int>(std::clamp<std::int64_t>(first, s.minX, s.maxX));
      const int a1 = static_cast<int>(std::clamp<std::int64_t>(first + 1, s.minX, s.maxX));
      const int b0 = static_cast<int>(std::clamp<std::int64_t>(second, s.minX, s.maxX));
      const int b1 = static_cast<int>(std::clamp<std::int64_t>(second + 1, s.minX, s.maxX));
      lower = _mm_set_epi32(wide::Bits(row0[b1]), wide::Bits(row0[a1]), wide::Bits(row0[b0]),
                            wide::Bits(row0[a0]));
      upper = _mm_set_epi32(wide::Bits(row1[b1]), wide::Bits(row1[a1]), wide::Bits(row1[b0]),
                            wide::Bits(row1[a0]));
    }
    if constexpr (!kOpaque) {
      // Eight see-through texels premultiply to nothing, which mixes to
      // nothing and leaves both pixels as they are.
      const __m128i alphas = _mm_and_si128(_mm_or_si128(lower, upper), alphaBytes);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF)
        continue;
    }
    __m128i lowerLeft = _mm_unpacklo_epi8(lower, zero);
    __m128i lowerRight = _mm_unpackhi_epi8(lower, zero);
    __m128i upperLeft = _mm_unpacklo_epi8(upper, zero);
    __m128i upperRight = _mm_unpackhi_epi8(upper, zero);
    if constexpr (!kOpaque) {
      lowerLeft = wide::Premultiply(lowerLeft);
      lowerRight = wide::Premultiply(lowerRight);
      upperLeft = wide::Premultiply(upperLeft);
      upperRight = wide::Premultiply(upperRight);
    }
    const __m128i horizontal =
        _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>((fu >> 8) & 0xFF)),
                           _mm_set1_epi16(static_cast<short>(((fu + du) >> 8) & 0xFF)));
    const __m128i bottom = wide::Mix(lowerLeft, lowerRight, horizontal);
    const __m128i top = wide::Mix(upperLeft, upperRight, horizontal);
    __m128i c = wide::Mix(bottom, top, vertical);
    if constexpr (kKind != TintKind::kIdentity)
      c = wide::Scale256(c, factors);
    wide::Store2(row + x, wide::BlendOver(c, wide::Load2(row + x)));
  }
  if (x < xEnd)
    RowSpan<kKind>(row, x, xEnd, fu, du, fv, s, tint);
}

// A picture shown at its own size, texel by texel from column `tx` of
// `src`, two pixels at a time: what the one-pixel copy in TexturedSpan
// gives, premultiplying every texel (an opaque one stays as it is) and
// blending every pixel (an opaque colour is stored by the blend too).
template <TintKind kKind>
void CopySpanWide(Color32* row, int xBegin, int xEnd, const Color32* src, int tx,
                  const TexelSource& s, const TintFactors& tint) {
  const __m128i factors = WideTint<kKind>(tint);
  const __m128i zero = _mm_setzero_si128();
  int x = xBegin;
  for (; x + 2 <= xEnd; x += 2, tx += 2) {
    const Color32 first = src[std::clamp(tx, s.minX, s.maxX)];
    const Color32 second = src[std::clamp(tx + 1, s.minX, s.maxX)];
    if ((first.a | second.a) == 0)
      continue;
    __m128i c = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, wide::Bits(second), wide::Bits(first)), zero);
    if ((first.a & second.a) != 255)
      c = wide::Premultiply(c);
    if constexpr (kKind != TintKind::kIdentity)
      c = wide::Scale256(c, factors);
    wide::Store2(row + x, wide::BlendOver(c, wide::Load2(row + x)));
  }
  if (x < xEnd) {
    std::uint64_t c = lanes::Spread(src[std::clamp(tx, s.minX, s.maxX)]);
    if (lanes::Alpha(c) != 255)
      c = lanes::Premultiply(c);
    lanes::BlendOver(row[x], Tinted<kKind>(tint, c));
  }
}

#endif

template <TintKind kKind>
void SampledSpan(Color32* row, int xBegin, int xEnd, std::int64_t fu, std::int64_t du,
                 std::int64_t fv, std::int64_t dv, const TexelSource& s, const TintFactors& tint) {
  for (int x = xBegin; x < xEnd; ++x, fu += du, fv += dv)
    lanes::BlendOver(row[x], Tinted<kKind>(tint, SampleBilinear(s, fu, fv)));
}

template <TintKind kKind>
void ShortcutSpan(Color32* row, int xBegin, int xEnd, std::int64_t fu, std::int64_t du,
                  std::int64_t fv, std::int64_t dv, const TexelSource& s, const TintFactors& tint) {
  if (dv == 0) {
#if defined(__SSE2__)
    if (s.opaque) {
      RowSpanWide<kKind, true>(row, xBegin, xEnd, fu, du, fv, s, tint);
    } else {
      RowSpanWide<kKind, false>(row, xBegin, xEnd, fu, du, fv, s, tint);
    }
#else
    RowSpan<kKind>(row, xBegin, xEnd, fu, du, fv, s, tint);
#endif
  } else {
    SampledSpan<kKind>(row, xBegin, xEnd, fu, du, fv, dv, s, tint);
  }
}

// Calls `fill(x0, x1)` for the parts of pixel row `y` from x0 to x1 that
// none of `covered` holds: pixels a later draw paints opaquely, whose
// colour from this one would only be painted over. Each rectangle cuts at
// most two parts, which the ones after it cut further.
template <typename Fill>
void ForEachUncovered(int y, int x0, int x1, std::span<const PixelRect> covered, Fill&& fill) {
  for (std::size_t i = 0; i < covered.size(); ++i) {
    const PixelRect& r = covered[i];
    if (y < r.y0 || y >= r.y1 || r.x1 <= x0 || r.x0 >= x1)
      continue;
    const std::span<const PixelRect> rest = covered.subspan(i + 1);
    if (r.x0 > x0)
      ForEachUncovered(y, x0, r.x0, rest, fill);
    if (r.x1 < x1)
      ForEachUncovered(y, r.x1, x1, rest, fill);
    return;
  }
  if (x1 > x0)
    fill(x0, x1);
}

void TexturedSpan(Color32* row, int y, int xBegin, int xEnd, const TexelMap& m,
                  const TexelSource& s, const TintFactors& tint,
                  std::span<const PixelRect> covered) {
  const float centreY = static_cast<float>(y) + 0.5f;
  const double cx = xBegin + 0.5;
  const double dy = centreY - m.origin.y;
  const double u = m.u0 + m.dudx * (cx - m.origin.x) + m.dudy * dy - 0.5;
  const double v = m.v0 + m.dvdx * (cx - m.origin.x) + m.dvdy * dy - 0.5;
  std::int64_t fu = ToFixed(u);
  std::int64_t fv = ToFixed(v);
  const std::int64_t du = ToFixed(m.dudx);
  const std::int64_t dv = ToFixed(m.dvdx);

  // One texel per pixel on texel centres (a picture shown at its own size):
  // bilinear reads would all have zero weights, so the picture is copied
  // texel by texel, with or without the shortcuts.
  if (du == 65536 && dv == 0 && (fu & 0xFFFF) == 0 && (fv & 0xFFFF) == 0) {
    const int ty = std::clamp(static_cast<int>(fv >> 16), s.minY, s.maxY);
    const Color32* src = s.pixels + static_cast<std::ptrdiff_t>(ty) * s.stride;
    int tx = static_cast<int>(fu >> 16);
#if defined(__SSE2__)
    // A tinted copy (a swatch drawn in its colour) blends every pixel.
    if (s.runs && !tint.identity) {
      if (tint.uniform) {
        CopySpanWide<TintKind::kUniform>(row, xBegin, xEnd, src, tx, s, tint);
      } else {
        CopySpanWide<TintKind::kPerChannel>(row, xBegin, xEnd, src, tx, s, tint);
      }
      return;
    }
#endif
    for (int x = xBegin; x < xEnd; ++x, ++tx) {
      const Color32 texel = src[std::clamp(tx, s.minX, s.maxX)];
      // An opaque texel shown as it is covers the pixel: no blend.
      if (texel.a == 255 && tint.identity) {
        row[x] = texel;
        continue;
      }
      std::uint64_t c = lanes::Spread(texel);
      if (texel.a != 255)
        c = lanes::Premultiply(c);
      if (!tint.identity)
        c = ApplyTint(tint, c);
      lanes::BlendOver(row[x], c);
    }
    return;
  }

  if (s.runs) {
    // A span whose texels are alike along the rows it reads (the middle of
    // a sliced card, a row of a vertical gradient) shows one colour.
    if (dv == 0 && SpanReadsUniformRows(s, fu, fv, du, xEnd - xBegin)) {
      std::uint64_t c = SampleBilinear(s, fu, fv);
      if (!tint.identity)
        c = ApplyTint(tint, c);
      ForEachUncovered(y, xBegin, xEnd, covered,
                       [&](int x0, int x1) { FillSpan(row + x0, x1 - x0, c); });
      return;
    }
    if (tint.identity) {
      ShortcutSpan<TintKind::kIdentity>(row, xBegin, xEnd, fu, du, fv, dv, s, tint);
    } else if (tint.uniform) {
      ShortcutSpan<TintKind::kUniform>(row, xBegin, xEnd, fu, du, fv, dv, s, tint);
    } else {
      ShortcutSpan<TintKind::kPerChannel>(row, xBegin, xEnd, fu, du, fv, dv, s, tint);
    }
    return;
  }

  for (int x = xBegin; x < xEnd; ++x, fu += du, fv += dv) {
    std::uint64_t c = SampleBilinear(s, fu, fv);
    if (!tint.identity)
      c = ApplyTint(tint, c);
    lanes::BlendOver(row[x], c);
  }
}

// A coverage sample; texels outside the bitmap read as empty so a glyph's
// edge fades out instead of smearing its last row.
inline std::uint32_t SampleCoverage(const CoverageBitmap& bitmap, std::int64_t fu,
                                    std::int64_t fv) {
  int x0 = static_cast<int>(fu >> 16);
  int y0 = static_cast<int>(fv >> 16);
  std::uint32_t wx = static_cast<std::uint32_t>((fu >> 8) & 0xFF);
  std::uint32_t wy = static_cast<std::uint32_t>((fv >> 8) & 0xFF);
  auto texel = [&](int x, int yFromBottom) -> std::uint32_t {
    if (x < 0 || yFromBottom < 0 || x >= bitmap.width || yFromBottom >= bitmap.height)
      return 0;
    return bitmap
        .data[static_cast<std::ptrdiff_t>(bitmap.height - 1 - yFromBottom) * bitmap.pitch + x];
  };
  std::uint32_t sum = texel(x0, y0) * (256 - wx) * (256 - wy) +
                      texel(x0 + 1, y0) * wx * (256 - wy) + texel(x0, y0 + 1) * (256 - wx) * wy +
                      texel(x0 + 1, y0 + 1) * wx * wy;
  return (sum + 32768) >> 16;
}

// A premultiplied colour in lanes, scaled by a coverage 0..255, blended.
inline void BlendCoverage(Color32& dst, std::uint64_t color, std::uint32_t coverage) {
  if (coverage == 0)
    return;
  lanes::BlendOver(dst, coverage >= 255 ? color : lanes::Div255(color * coverage));
}

// Keeps the part of a polygon where dot(normal, p - point) >= 0.
int ClipPolygon(const Vector2* in, int count, Vector2 point, Vector2 normal, Vector2* out) {
  int written = 0;
  for (int i = 0; i < count; ++i) {
    const Vector2& p = in[i];
    const Vector2& q = in[i + 1 == count ? 0 : i + 1];
    float dp = Vector2::Dot(normal, p - point);
    float dq = Vector2::Dot(normal, q - point);
    if (dp >= 0)
      out[written++] = p;
    // A vertex on the line is kept as it is, not doubled by a crossing.
    if ((dp > 0 && dq < 0) || (dp < 0 && dq > 0)) {
      float t = dp / (dp - dq);
      out[written++] = p + (q - p) * t;
    }
    if (written >= kMaxPolygonVertices - 1)
      break;
  }
  return written;
}

}  // namespace

Painter::Painter() {
  clips_.reserve(16);
  clips_.push_back({});
}

Painter::Painter(Framebuffer& target) : Painter() {
  Retarget(target);
}

void Painter::Retarget(Framebuffer& target) {
  target_ = &target;
  clips_.clear();
  clips_.push_back({0, 0, target.Width(), target.Height()});
}

void Painter::PushClip(const Rect& screenRect) {
  PushClip(PixelRect::Covering(screenRect));
}

void Painter::PushClip(const PixelRect& pixels) {
  clips_.push_back(Clip().Intersect(pixels));
}

void Painter::PopClip() {
  if (clips_.size() > 1)
    clips_.pop_back();
}

bool Painter::IsVisible(const Rect& bounds) const {
  if (!std::isfinite(bounds.x) || !std::isfinite(bounds.y) || !std::isfinite(bounds.width) ||
      !std::isfinite(bounds.height)) {
    return false;
  }
  // Most rejected quads (rows scrolled out of a list) miss the clip by far,
  // which plain comparisons tell.
  const PixelRect& clip = Clip();
  if (bounds.x >= static_cast<float>(clip.x1) || bounds.XMax() <= static_cast<float>(clip.x0) ||
      bounds.y >= static_cast<float>(clip.y1) || bounds.YMax() <= static_cast<float>(clip.y0)) {
    return false;
  }
  // Bounds that cover no pixel centre of the clip can hold no covered pixel.
  return !PixelRect::Covering(bounds).Intersect(clip).Empty();
}

namespace {

// What a region of a quad is painted with: a picture or a solid colour.
struct QuadPaint {
  const TexelSource* source = nullptr;
  // The texel positions of the quad's four corners.
  std::array<Vector2, 4> texels{};
  TintFactors tint;
  PremultipliedColor solid;
  // What later draws cover (see Painter::SetCovered).
  std::span<const PixelRect> covered;
};

void PaintPolygon(Framebuffer& target, const PixelRect& clip, const Vector2* screen, int count,
                  const TexelMap* map, const QuadPaint& paint) {
  if (!paint.source) {
    const PremultipliedColor c = paint.solid;
    if (c.a == 0 && (c.r | c.g | c.b) == 0)
      return;
    const std::uint64_t source = lanes::Spread(c);
    ForEachConvexSpan(screen, count, clip, [&](int y, int x0, int x1) {
      Color32* row = target.ScreenRow(y);
      ForEachUncovered(y, x0, x1, paint.covered, [&](int from, int to) {
        if (c.a == 255) {
          FillPixels(row + from, static_cast<std::size_t>(to - from), lanes::Pack(source));
        } else {
          BlendColor(row + from, to - from, source);
        }
      });
    });
    return;
  }
  ForEachConvexSpan(screen, count, clip, [&](int y, int x0, int x1) {
    TexturedSpan(target.ScreenRow(y), y, x0, x1, *map, *paint.source, paint.tint, paint.covered);
  });
}

Vector2 Bilinear(const std::array<Vector2, 4>& c, Vector2 st) {
  Vector2 bottom = c[0] + (c[3] - c[0]) * st.x;
  Vector2 top = c[1] + (c[2] - c[1]) * st.x;
  return bottom + (top - bottom) * st.y;
}

// Paints the part of `quad` given as a convex polygon of (s, t) fractions.
void PaintQuadRegion(Framebuffer& target, const PixelRect& clip, const ScreenQuad& quad,
                     const Vector2* st, int count, const QuadPaint& paint) {
  if (count < 3)
    return;
  Vector2 screen[kMaxPolygonVertices];
  for (int i = 0; i < count; ++i)
    screen[i] = quad.At(st[i].x, st[i].y);
  if (!paint.source) {
    PaintPolygon(target, clip, screen, count, nullptr, paint);
    return;
  }
  TexelMap map;
  if (quad.IsParallelogram()) {
    // One map for the whole quad keeps neighbouring regions seamless.
    if (!MakeTexelMap(quad.corners[0], quad.corners[1], quad.corners[3], paint.texels[0],
                      paint.texels[1], paint.texels[3], map)) {
      return;
    }
    PaintPolygon(target, clip, screen, count, &map, paint);
    return;
  }
  // A quad seen through a perspective camera: the widest triangle of the
  // region gives its map.
  int best = 1;
  float bestArea = 0;
  for (int i = 1; i + 1 < count; ++i) {
    Vector2 e1 = screen[i] - screen[0];
    Vector2 e2 = screen[i + 1] - screen[0];
    float area = std::fabs(e1.x * e2.y - e1.y * e2.x);
    if (area > bestArea) {
      bestArea = area;
      best = i;
    }
  }
  if (!MakeTexelMap(screen[0], screen[best], screen[best + 1], Bilinear(paint.texels, st[0]),
                    Bilinear(paint.texels, st[best]), Bilinear(paint.texels, st[best + 1]), map)) {
    return;
  }
  PaintPolygon(target, clip, screen, count, &map, paint);
}

void PaintWholeQuad(Framebuffer& target, const PixelRect& clip, const ScreenQuad& quad,
                    const QuadPaint& paint) {
  if (quad.IsParallelogram()) {
    static constexpr Vector2 kSquare[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    PaintQuadRegion(target, clip, quad, kSquare, 4, paint);
    return;
  }
  static constexpr Vector2 kUpperLeft[3] = {{0, 0}, {0, 1}, {1, 1}};
  static constexpr Vector2 kLowerRight[3] = {{0, 0}, {1, 1}, {1, 0}};
  PaintQuadRegion(target, clip, quad, kUpperLeft, 3, paint);
  PaintQuadRegion(target, clip, quad, kLowerRight, 3, paint);
}

std::array<Vector2, 4> UvCornersInTexels(const Texture& texture, const Rect& uv) {
  const float w = static_cast<float>(texture.Width());
  const float h = static_cast<float>(texture.Height());
  return {Vector2{uv.x * w, uv.y * h}, Vector2{uv.x * w, uv.YMax() * h},
          Vector2{uv.XMax() * w, uv.YMax() * h}, Vector2{uv.XMax() * w, uv.y * h}};
}

// The start direction (degrees, counter-clockwise from +x) and the centre
// of a radial fill, and its full sweep.
struct RadialShape {
  Vector2 centre;
  float startDegrees = 0;
  float fullSweep = 360;
};

// Where a radial 90 or 180 fill pivots for one start: its centre, and the
// inward direction (degrees) its sweep is centred on. The first entry of a
// table is the shape's first start, which a start that does not fit the
// shape counts as.
struct RadialPivot {
  FillStart start;
  Vector2 centre;
  float inwardDegrees;
};

// Radial 90 pivots on a corner; the inward direction is the diagonal.
constexpr RadialPivot kCornerPivots[] = {
    {FillStart::kBottomLeft, {0, 0}, 45},
    {FillStart::kTopLeft, {0, 1}, 315},
    {FillStart::kTopRight, {1, 1}, 225},
    {FillStart::kBottomRight, {1, 0}, 135},
};

// Radial 180 pivots on the middle of a side.
constexpr RadialPivot kSidePivots[] = {
    {FillStart::kBottom, {0.5f, 0}, 90},
    {FillStart::kTop, {0.5f, 1}, 270},
    {FillStart::kLeft, {0, 0.5f}, 0},
    {FillStart::kRight, {1, 0.5f}, 180},
};

template <std::size_t N>
const RadialPivot& PivotFor(const RadialPivot (&pivots)[N], FillStart start) {
  for (const RadialPivot& pivot : pivots) {
    if (pivot.start == start)
      return pivot;
  }
  return pivots[0];
}

// A sweep of `fullSweep` degrees centred on the pivot's inward direction.
RadialShape PivotedShape(const RadialPivot& pivot, float fullSweep, SweepDirection direction) {
  const float half = fullSweep / 2;
  RadialShape shape;
  shape.centre = pivot.centre;
  shape.fullSweep = fullSweep;
  shape.startDegrees = direction == SweepDirection::kClockwise ? pivot.inwardDegrees + half
                                                               : pivot.inwardDegrees - half;
  return shape;
}

RadialShape RadialShapeOf(const ImageFill& fill) {
  switch (fill.shape) {
    case FillShape::kRadial90:
      return PivotedShape(PivotFor(kCornerPivots, fill.start), 90, fill.direction);
    case FillShape::kRadial180:
      return PivotedShape(PivotFor(kSidePivots, fill.start), 180, fill.direction);
    default: {
      RadialShape shape;
      shape.centre = {0.5f, 0.5f};
      switch (fill.start) {
        case FillStart::kRight:
          shape.startDegrees = 0;
          break;
        case FillStart::kTop:
          shape.startDegrees = 90;
          break;
        case FillStart::kLeft:
          shape.startDegrees = 180;
          break;
        default:
          shape.startDegrees = 270;
          break;
      }
      shape.fullSweep = 360;
      return shape;
    }
  }
}

Vector2 Direction(float degrees) {
  float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
  return {std::cos(radians), std::sin(radians)};
}

// Where a sliced picture's nine pieces lie: fractions s, t of the quad
// and texel positions u, v of the picture, four each way.
struct SliceGrid {
  float s[4];
  float t[4];
  float u[4];
  float v[4];
};

// False when the picture is drawn whole instead: no borders, or a size
// that cannot be sliced.
bool MakeSliceGrid(const Texture& texture, Vector2 localSize, const Rect& uv,
                   const SliceBorders& borders, float texelsPerUnit, SliceGrid& grid) {
  if (borders.IsZero() || !(localSize.x > 0) || !(localSize.y > 0) || !(texelsPerUnit > 0))
    return false;
  float left = borders.left / texelsPerUnit;
  float right = borders.right / texelsPerUnit;
  float bottom = borders.bottom / texelsPerUnit;
  float top = borders.top / texelsPerUnit;
  if (left + right > localSize.x) {
    float k = localSize.x / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > localSize.y) {
    float k = localSize.y / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float w = static_cast<float>(texture.Width());
  const float h = static_cast<float>(texture.Height());
  grid = {{0, left / localSize.x, 1 - right / localSize.x, 1},
          {0, bottom / localSize.y, 1 - top / localSize.y, 1},
          {uv.x * w, uv.x * w + borders.left, uv.XMax() * w - borders.right, uv.XMax() * w},
          {uv.y * h, uv.y * h + borders.bottom, uv.YMax() * h - borders.top, uv.YMax() * h}};
  return true;
}

// Whether every texel a draw reading the texel positions [u0, u1] x [v0,
// v1] may read is opaque: those and one more on each side (the bilinear
// reads' neighbours), clamped as reads are.
bool TexelsOpaque(const Texture& texture, float u0, float u1, float v0, float v1) {
  if (!(u1 >= u0) || !(v1 >= v0))
    return false;
  const auto clamp = [](float value, int size) {
    return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(size - 1)));
  };
  const int x0 = clamp(std::floor(u0) - 1, texture.Width());
  const int x1 = clamp(std::ceil(u1) + 1, texture.Width());
  const int y0 = clamp(std::floor(v0) - 1, texture.Height());
  const int y1 = clamp(std::ceil(v1) + 1, texture.Height());
  const std::span<const Color32> pixels = texture.Pixels();
  for (int y = y0; y <= y1; ++y) {
    const Color32* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * texture.Width();
    for (int x = x0; x <= x1; ++x) {
      if (row[x].a != 255)
        return false;
    }
  }
  return true;
}

// The pixels of an axis-aligned quad that lie a whole pixel inside it, in
// `clip`: those a draw of the quad paints whatever rule its edges take.
PixelRect InteriorPixels(const ScreenQuad& quad, const PixelRect& clip) {
  if (!quad.IsAxisAligned())
    return {};
  const Rect b = quad.Bounds();
  if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.width) ||
      !std::isfinite(b.height)) {
    return {};
  }
  const PixelRect inside = PixelRect::Covering({b.x + 1, b.y + 1, b.width - 2, b.height - 2});
  return inside.Intersect(clip);
}

}  // namespace

void Painter::FillQuad(const ScreenQuad& quad, const Color& color) {
  if (!IsVisible(quad))
    return;
  QuadPaint paint;
  paint.covered = covered_;
  paint.solid = PremultipliedColor::FromColor(color);
  PaintWholeQuad(*target_, Clip(), quad, paint);
}

void Painter::DrawQuad(const Texture& texture, const ScreenQuad& quad, const Rect& uv,
                       const Color& tint) {
  if (!IsVisible(quad))
    return;
  TexelSource source = MakeSource(texture, uv, shortcuts_);
  QuadPaint paint;
  paint.covered = covered_;
  paint.source = &source;
  paint.tint = MakeTint(tint);
  if (paint.tint.a == 0)
    return;
  paint.texels = UvCornersInTexels(texture, uv);
  PaintWholeQuad(*target_, Clip(), quad, paint);
}

void Painter::DrawSliced(const Texture& texture, const ScreenQuad& quad, Vector2 localSize,
                         const Rect& uv, const SliceBorders& borders, const Color& tint,
                         FillCenter center, float texelsPerUnit) {
  if (!IsVisible(quad))
    return;
  SliceGrid grid;
  if (!MakeSliceGrid(texture, localSize, uv, borders, texelsPerUnit, grid)) {
    DrawQuad(texture, quad, uv, tint);
    return;
  }
  const float* s = grid.s;
  const float* t = grid.t;
  const float* u = grid.u;
  const float* v = grid.v;

  TexelSource source = MakeSource(texture, uv, shortcuts_);
  QuadPaint paint;
  paint.covered = covered_;
  paint.source = &source;
  paint.tint = MakeTint(tint);
  if (paint.tint.a == 0)
    return;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (center == FillCenter::kNo && i == 1 && j == 1)
        continue;
      if (!(s[i + 1] > s[i]) || !(t[j + 1] > t[j]))
        continue;
      ScreenQuad piece = quad.Sub(s[i], t[j], s[i + 1], t[j + 1]);
      if (!IsVisible(piece))
        continue;
      paint.texels = {Vector2{u[i], v[j]}, Vector2{u[i], v[j + 1]}, Vector2{u[i + 1], v[j + 1]},
                      Vector2{u[i + 1], v[j]}};
      PaintWholeQuad(*target_, Clip(), piece, paint);
    }
  }
}

void Painter::DrawFilled(const Texture* texture, const ScreenQuad& quad, const Rect& uv,
                         const ImageFill& fill, const Color& tint) {
  const float amount = std::isnan(fill.amount) ? 0.0f : std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0 || !IsVisible(quad))
    return;

  TexelSource source;
  QuadPaint paint;
  paint.covered = covered_;
  if (texture) {
    source = MakeSource(*texture, uv, shortcuts_);
    paint.source = &source;
    paint.tint = MakeTint(tint);
    if (paint.tint.a == 0)
      return;
    paint.texels = UvCornersInTexels(*texture, uv);
  } else {
    paint.solid = PremultipliedColor::FromColor(tint);
  }
  if (amount >= 1) {
    PaintWholeQuad(*target_, Clip(), quad, paint);
    return;
  }

  if (fill.shape == FillShape::kHorizontal || fill.shape == FillShape::kVertical) {
    // A start that does not fit the shape counts as its first one (left,
    // bottom).
    const bool fromFar = fill.shape == FillShape::kHorizontal ? fill.start == FillStart::kRight
                                                              : fill.start == FillStart::kTop;
    const float low = fromFar ? 1 - amount : 0;
    const float high = fromFar ? 1 : amount;
    Vector2 region[4];
    if (fill.shape == FillShape::kHorizontal) {
      region[0] = {low, 0};
      region[1] = {low, 1};
      region[2] = {high, 1};
      region[3] = {high, 0};
    } else {
      region[0] = {0, low};
      region[1] = {0, high};
      region[2] = {1, high};
      region[3] = {1, low};
    }
    PaintQuadRegion(*target_, Clip(), quad, region, 4, paint);
    return;
  }

  // A radial fill: the covered angles, cut into sectors of at most 90
  // degrees so that each one is the square cut by two half-planes.
  const RadialShape shape = RadialShapeOf(fill);
  const float sweep = shape.fullSweep * amount;
  const float from = fill.direction == SweepDirection::kClockwise ? shape.startDegrees - sweep
                                                                  : shape.startDegrees;
  const int sectors = std::max(1, static_cast<int>(std::ceil(sweep / 90.0f - 1e-4f)));
  static constexpr Vector2 kSquare[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int k = 0; k < sectors; ++k) {
    const float a0 = from + sweep * static_cast<float>(k) / static_cast<float>(sectors);
    const float a1 = k + 1 == sectors
                         ? from + sweep
                         : from + sweep * static_cast<float>(k + 1) / static_cast<float>(sectors);
    Vector2 d0 = Direction(a0);
    Vector2 d1 = Direction(a1);
    // Left of the ray at a0, right of the ray at a1.
    Vector2 n0{-d0.y, d0.x};
    Vector2 n1{d1.y, -d1.x};
    Vector2 once[kMaxPolygonVertices];
    Vector2 twice[kMaxPolygonVertices];
    int count = ClipPolygon(kSquare, 4, shape.centre, n0, once);
    count = ClipPolygon(once, count, shape.centre, n1, twice);
    PaintQuadRegion(*target_, Clip(), quad, twice, count, paint);
  }
}

void Painter::DrawCoverage(const CoverageBitmap& bitmap, int left, int top, const Color& color) {
  if (bitmap.Empty())
    return;
  const PixelRect area{left, top - bitmap.height, left + bitmap.width, top};
  const PixelRect visible = area.Intersect(Clip());
  if (visible.Empty())
    return;
  const PremultipliedColor premultiplied = PremultipliedColor::FromColor(color);
  if (premultiplied.a == 0)
    return;
  const std::uint64_t c = lanes::Spread(premultiplied);
  for (int y = visible.y0; y < visible.y1; ++y) {
    const std::uint8_t* src =
        bitmap.data + static_cast<std::ptrdiff_t>(top - 1 - y) * bitmap.pitch + (visible.x0 - left);
    Color32* dst = target_->ScreenRow(y) + visible.x0;
#if defined(__SSE2__)
    wide::BlendCoverageRow(dst, src, visible.x1 - visible.x0,
                           _mm_set1_epi64x(static_cast<long long>(c)));
#else
    for (int x = visible.x0; x < visible.x1; ++x, ++src, ++dst)
      BlendCoverage(*dst, c, *src);
#endif
  }
}

void Painter::DrawCoverageQuad(const CoverageBitmap& bitmap, const ScreenQuad& quad,
                               const Color& color) {
  if (bitmap.Empty() || !IsVisible(quad))
    return;
  const PremultipliedColor premultiplied = PremultipliedColor::FromColor(color);
  if (premultiplied.a == 0)
    return;
  const std::uint64_t c = lanes::Spread(premultiplied);
  TexelMap map;
  const float w = static_cast<float>(bitmap.width);
  const float h = static_cast<float>(bitmap.height);
  if (!MakeTexelMap(quad.corners[0], quad.corners[1], quad.corners[3], {0, 0}, {0, h}, {w, 0},
                    map)) {
    return;
  }
  ForEachConvexSpan(quad.corners.data(), 4, Clip(), [&](int y, int x0, int x1) {
    const double cx = x0 + 0.5;
    const double dy = y + 0.5 - map.origin.y;
    std::int64_t fu = ToFixed(map.u0 + map.dudx * (cx - map.origin.x) + map.dudy * dy - 0.5);
    std::int64_t fv = ToFixed(map.v0 + map.dvdx * (cx - map.origin.x) + map.dvdy * dy - 0.5);
    const std::int64_t du = ToFixed(map.dudx);
    const std::int64_t dv = ToFixed(map.dvdx);
    Color32* row = target_->ScreenRow(y);
    for (int x = x0; x < x1; ++x, fu += du, fv += dv) {
      BlendCoverage(row[x], c, SampleCoverage(bitmap, fu, fv));
    }
  });
}

PixelRect Painter::OpaqueInterior(const Texture* texture, const ScreenQuad& quad, const Color& tint,
                                  const PixelRect& clip) {
  if (!(tint.a >= 1))
    return {};
  if (texture && !texture->IsOpaque())
    return {};
  return InteriorPixels(quad, clip);
}

std::array<PixelRect, 2> Painter::OpaqueSlicedInterior(const Texture& texture,
                                                       const ScreenQuad& quad, Vector2 localSize,
                                                       const Rect& uv, const SliceBorders& borders,
                                                       const Color& tint, const PixelRect& clip,
                                                       float texelsPerUnit) {
  SliceGrid grid;
  if (!MakeSliceGrid(texture, localSize, uv, borders, texelsPerUnit, grid))
    return {OpaqueInterior(&texture, quad, tint, clip), PixelRect{}};
  if (!(tint.a >= 1) || !(grid.s[2] > grid.s[1]) || !(grid.t[2] > grid.t[1]))
    return {};
  const auto low = [](const float* a, int i, int j) { return std::min(a[i], a[j]); };
  const auto high = [](const float* a, int i, int j) { return std::max(a[i], a[j]); };
  const float* u = grid.u;
  const float* v = grid.v;
  // The middle piece with the side pieces beside it (a band across) and
  // with those above and below it (a band up), as their texels allow: the
  // corners are what a rounded card lets through.
  std::array<PixelRect, 2> covered{};
  if (TexelsOpaque(texture, low(u, 0, 3), high(u, 0, 3), low(v, 1, 2), high(v, 1, 2))) {
    covered[0] = InteriorPixels(quad.Sub(0, grid.t[1], 1, grid.t[2]), clip);
  } else if (TexelsOpaque(texture, low(u, 1, 2), high(u, 1, 2), low(v, 1, 2), high(v, 1, 2))) {
    covered[0] = InteriorPixels(quad.Sub(grid.s[1], grid.t[1], grid.s[2], grid.t[2]), clip);
  }
  if (TexelsOpaque(texture, low(u, 1, 2), high(u, 1, 2), low(v, 0, 3), high(v, 0, 3)))
    covered[1] = InteriorPixels(quad.Sub(grid.s[1], 0, grid.s[2], 1), clip);
  return covered;
}

Rect TexelRectToUv(const Texture& texture, const Rect& texels) {
  const float w = static_cast<float>(texture.Width());
  const float h = static_cast<float>(texture.Height());
  return {texels.x / w, texels.y / h, texels.width / w, texels.height / h};
}

}  // namespace wardlux::engine
