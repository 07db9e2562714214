// FreeType behind the Font: one library and one face per font, glyphs
// rendered as 8-bit coverage with light hinting (vertical only), which keeps
// stems crisp on the baseline grid without distorting the advance widths
// the layout adds up.

#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

namespace wardlux::engine {
namespace {

std::string FreeTypeError(const std::string& what, FT_Error error) {
  return what + " (FreeType error " + std::to_string(static_cast<int>(error)) + ")";
}

}  // namespace

Result<std::unique_ptr<Font>> Font::Load(const std::filesystem::path& path, long faceIndex) {
  std::unique_ptr<Font> font(new Font());
  font->path_ = path;
  font->faceIndex_ = faceIndex;
  if (FT_Error error = FT_Init_FreeType(&font->library_)) {
    font->library_ = nullptr;
    return Error{FreeTypeError("cannot start FreeType", error)};
  }
  if (FT_Error error = FT_New_Face(font->library_, path.c_str(), faceIndex, &font->face_)) {
    font->face_ = nullptr;
    return Error{FreeTypeError("cannot open the font file '" + path.string() + "'", error)};
  }
  if (!FT_IS_SCALABLE(font->face_)) {
    return Error{"the font file '" + path.string() + "' holds no scalable outlines"};
  }
  if (FT_Select_Charmap(font->face_, FT_ENCODING_UNICODE) != 0) {
    return Error{"the font file '" + path.string() + "' has no Unicode character map"};
  }
  font->familyName_ = font->face_->family_name ? font->face_->family_name : "";
  font->styleName_ = font->face_->style_name ? font->face_->style_name : "";
  font->hasKerning_ = FT_HAS_KERNING(font->face_);
  font->unitsPerEm_ = font->face_->units_per_EM > 0 ? font->face_->units_per_EM : 2048.0f;
  return font;
}

Font::~Font() {
  if (face_)
    FT_Done_Face(face_);
  if (library_)
    FT_Done_FreeType(library_);
}

void Font::SelectSize(int pixelSize) {
  if (selectedSize_ == pixelSize)
    return;
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  selectedSize_ = pixelSize;
}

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
    cache->metrics.ascent = static_cast<float>(m.ascender) / 64.0f;
    cache->metrics.descent = -static_cast<float>(m.descender) / 64.0f;
    cache->metrics.lineHeight = static_cast<float>(m.height) / 64.0f;
    found = sizes_.emplace(pixelSize, std::move(cache)).first;
  }
  lastCache_ = found->second.get();
  return *lastCache_;
}

const FontMetrics& Font::Metrics(int pixelSize) {
  return CacheFor(pixelSize).metrics;
}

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
  Glyph& glyph = cache.glyphs[codepoint];
  if (codepoint < 128)
    cache.ascii[codepoint] = &glyph;
  ++renderedGlyphs_;
  SelectSize(cache.pixelSize);
  glyph.index = FT_Get_Char_Index(face_, codepoint);
  FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;
  if (FT_Load_Glyph(face_, glyph.index, flags) != 0) {
    // A glyph that will not render still takes its place in the line.
    glyph.advance = static_cast<float>(cache.pixelSize) * 0.5f;
    return glyph;
  }
  const FT_GlyphSlot slot = face_->glyph;
  glyph.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) {
    return glyph;
  }
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  const int pitch = bitmap.pitch;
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

bool Font::HasGlyph(char32_t codepoint) const {
  return FT_Get_Char_Index(face_, codepoint) != 0;
}

float Font::Kerning(int pixelSize, const Glyph& left, const Glyph& right) const {
  if (!hasKerning_ || left.index == 0 || right.index == 0)
    return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_UNSCALED, &delta) != 0)
    return 0;
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  return static_cast<float>(delta.x) * static_cast<float>(pixelSize) / unitsPerEm_;
}

}  // namespace wardlux::engine
