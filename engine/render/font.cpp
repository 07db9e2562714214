// FreeType behind the Font: one library and one face per font, glyphs
// rendered as 8-bit coverage with light hinting (vertical only), which keeps
// stems crisp on the baseline grid without distorting the advance widths
// the layout adds up. Colour bitmap fonts are loaded with FT_LOAD_COLOR at
// their fixed size and scaled (color_glyph.h).

#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/color_glyph.h"

namespace wardlux::engine {
namespace {

std::string FreeTypeError(const std::string& what, FT_Error error) {
  return what + " (FreeType error " + std::to_string(static_cast<int>(error)) + ")";
}

}  // namespace

// Every early return drops a partly built Font, whose destructor then releases whatever was opened
// up to that point.
Result<std::unique_ptr<Font>> Font::Load(const std::filesystem::path& path, long faceIndex) {
  std::unique_ptr<Font> font(new Font());
  font->path_ = path;
  font->faceIndex_ = faceIndex;
  if (FT_Error error = FT_Init_FreeType(&font->library_)) {
    // A null handle tells the destructor that there is no library to release.
    font->library_ = nullptr;
    return Error{FreeTypeError("cannot start FreeType", error)};
  }
  if (FT_Error error = FT_New_Face(font->library_, path.c_str(), faceIndex, &font->face_)) {
    font->face_ = nullptr;
    return Error{FreeTypeError("cannot open the font file '" + path.string() + "'", error)};
  }
  // A face with outlines skips this block, so strikePixels_ stays 0 and the font counts as an
  // outline font even if it also has colour.
  if (!FT_IS_SCALABLE(font->face_)) {
    if (!FT_HAS_COLOR(font->face_) || !FT_HAS_FIXED_SIZES(font->face_) ||
        font->face_->num_fixed_sizes <= 0) {
      return Error{"the font file '" + path.string() +
                   "' holds neither scalable outlines nor colour pictures"};
    }
    // The largest size scales down best.
    int largest = 0;
    for (int i = 1; i < font->face_->num_fixed_sizes; ++i) {
      // Only a strictly larger size replaces the current one, so the first of equals wins.
      if (font->face_->available_sizes[i].y_ppem > font->face_->available_sizes[largest].y_ppem)
        largest = i;
    }
    if (FT_Error error = FT_Select_Size(font->face_, largest)) {
      return Error{
          FreeTypeError("cannot pick a size of the font file '" + path.string() + "'", error)};
    }
    // From here on IsColorBitmapFont() is true, which makes SelectSize leave the size picked above
    // alone. The check below keeps StrikeScale from dividing by zero.
    font->strikePixels_ = static_cast<float>(font->face_->size->metrics.y_ppem);
    if (font->strikePixels_ <= 0)
      return Error{"the font file '" + path.string() + "' has a size of no pixels"};
  }
  // Glyphs are looked up by Unicode code point, which needs this map to be the active one.
  if (FT_Select_Charmap(font->face_, FT_ENCODING_UNICODE) != 0) {
    return Error{"the font file '" + path.string() + "' has no Unicode character map"};
  }
  font->familyName_ = font->face_->family_name ? font->face_->family_name : "";
  font->styleName_ = font->face_->style_name ? font->face_->style_name : "";
  font->hasKerning_ = FT_HAS_KERNING(font->face_);
  // The fallback matters because Kerning divides by this value, and a face without outlines may
  // report 0.
  font->unitsPerEm_ = font->face_->units_per_EM > 0 ? font->face_->units_per_EM : 2048.0f;
  return font;
}

// The face goes first: releasing the library also destroys its faces, so the other order would
// release the face twice.
Font::~Font() {
  if (face_)
    FT_Done_Face(face_);
  if (library_)
    FT_Done_FreeType(library_);
}

// The face has one current size, shared by all the caches, so it must be set before metrics are
// read or a glyph is loaded. Remembering the last size saves setting it again for a run of glyphs.
void Font::SelectSize(int pixelSize) {
  // A colour bitmap font keeps its one size; glyphs are scaled instead.
  if (selectedSize_ == pixelSize || IsColorBitmapFont())
    return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  selectedSize_ = pixelSize;
}

// Clamping comes first, so that sizes 256 and 300 share one cache. Each cache is held by pointer,
// so lastCache_ and references to its metrics stay valid when the map grows.
Font::SizeCache& Font::CacheFor(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (lastCache_ && lastCache_->pixelSize == pixelSize)
    return *lastCache_;
  auto found = sizes_.find(pixelSize);
  if (found == sizes_.end()) {
    auto cache = std::make_unique<SizeCache>();
    cache->pixelSize = pixelSize;
    SelectSize(pixelSize);
    const FT_Size_Metrics& m = face_->size->metrics;
    // FreeType gives these measures in 64ths of a pixel. An outline font has a strike scale of 1,
    // so an ascender of 960 becomes 15 pixels.
    const float scale = StrikeScale(pixelSize) / 64.0f;
    cache->metrics.ascent = static_cast<float>(m.ascender) * scale;
    // FreeType's descender is normally negative below the baseline; the sign is turned so that the
    // stored descent is positive.
    cache->metrics.descent = -static_cast<float>(m.descender) * scale;
    cache->metrics.lineHeight = static_cast<float>(m.height) * scale;
    found = sizes_.emplace(pixelSize, std::move(cache)).first;
  }
  lastCache_ = found->second.get();
  return *lastCache_;
}

const FontMetrics& Font::Metrics(int pixelSize) {
  return CacheFor(pixelSize).metrics;
}

// ASCII is found by plain indexing and the rest by hash; only a miss reaches Render. The reference
// stays good as more glyphs are added, since an unordered_map does not move its elements.
const Glyph& Font::GetGlyph(int pixelSize, char32_t codepoint) {
  SizeCache& cache = CacheFor(pixelSize);
  if (codepoint < 128) {
    if (const Glyph* glyph = cache.ascii[codepoint])
      return *glyph;
  } else if (auto found = cache.glyphs.find(codepoint); found != cache.glyphs.end()) {
    return found->second;
  }
  return Render(cache, codepoint);
}

const Glyph& Font::Render(SizeCache& cache, char32_t codepoint) {
  // The entry is made before anything can fail, so a glyph that will not load is cached too and
  // not tried again at each lookup.
  Glyph& glyph = cache.glyphs[codepoint];
  if (codepoint < 128)
    cache.ascii[codepoint] = &glyph;
  ++renderedGlyphs_;
  // Needed even though CacheFor selected the size when it built this cache, since another size may
  // have been used in between.
  SelectSize(cache.pixelSize);
  glyph.index = FT_Get_Char_Index(face_, codepoint);
  if (IsColorBitmapFont()) {
    RenderColorBitmap(cache.pixelSize, glyph);
    return glyph;
  }
  FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;
  if (FT_Load_Glyph(face_, glyph.index, flags) != 0) {
    // A glyph that will not render still takes its place in the line.
    glyph.advance = static_cast<float>(cache.pixelSize) * 0.5f;
    return glyph;
  }
  const FT_GlyphSlot slot = face_->glyph;
  // The linear advance is the unhinted width in 16.16 fixed point: 491520 is 7.5 pixels. Fractions
  // are kept, so rounding errors do not add up along a line.
  glyph.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
  const FT_Bitmap& bitmap = slot->bitmap;
  // A space ends here, with its advance set but no coverage.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) {
    return glyph;
  }
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  const int pitch = bitmap.pitch;
  // Rows are copied one by one to drop any padding: the stored coverage is exactly width bytes per
  // row, top row first.
  for (int row = 0; row < glyph.height; ++row) {
    // A negative pitch means FreeType stored the rows bottom up.
    const unsigned char* src =
        pitch >= 0 ? bitmap.buffer + static_cast<std::ptrdiff_t>(row) * pitch
                   : bitmap.buffer + static_cast<std::ptrdiff_t>(glyph.height - 1 - row) * -pitch;
    std::memcpy(glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width, src,
                static_cast<std::size_t>(glyph.width));
  }
  return glyph;
}

float Font::StrikeScale(int pixelSize) const {
  // A strike of 100 pixels asked for at 20 gives 0.2; everything measured at the strike is
  // multiplied by this.
  return IsColorBitmapFont() ? static_cast<float>(pixelSize) / strikePixels_ : 1.0f;
}

void Font::RenderColorBitmap(int pixelSize, Glyph& glyph) {
  const float scale = StrikeScale(pixelSize);
  if (FT_Load_Glyph(face_, glyph.index, FT_LOAD_COLOR) != 0) {
    glyph.advance = static_cast<float>(pixelSize) * 0.5f;
    return;
  }
  const FT_GlyphSlot slot = face_->glyph;
  // This advance is in 64ths of a pixel at the strike's size: 6400 is 100 pixels, or 20 at a scale
  // of 0.2.
  glyph.advance = static_cast<float>(slot->advance.x) / 64.0f * scale;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0)
    return;
  // At least one pixel each way, since a thin picture could round to 0 and ScaleColorGlyph would
  // then return none.
  const int width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(bitmap.rows * scale)));
  glyph.color = ScaleColorGlyph(BgraBitmap{bitmap.buffer, static_cast<int>(bitmap.width),
                                           static_cast<int>(bitmap.rows), bitmap.pitch},
                                width, height);
  // Without a picture, the offsets and size are left unset, but the advance above still holds the
  // glyph's place.
  if (!glyph.color)
    return;
  glyph.left = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale));
  glyph.top = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_top) * scale));
  glyph.width = width;
  glyph.height = height;
}

// Asks the face directly, so nothing is rendered or cached; index 0 is the missing-glyph box.
bool Font::HasGlyph(char32_t codepoint) const {
  return FT_Get_Char_Index(face_, codepoint) != 0;
}

// Both glyphs must come from this font, since their indices mean nothing in another face. The
// missing-glyph box is never kerned.
float Font::Kerning(int pixelSize, const Glyph& left, const Glyph& right) const {
  if (!hasKerning_ || left.index == 0 || right.index == 0)
    return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_UNSCALED, &delta) != 0)
    return 0;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  // The adjustment is in font units, so the face's current size does not matter: -128 units at 16
  // pixels with 2048 units per em gives -1 pixel.
  return static_cast<float>(delta.x) * static_cast<float>(pixelSize) / unitsPerEm_;
}

}  // namespace wardlux::engine
