#pragma once
// A typeface loaded through FreeType, with a cache of rendered glyphs per
// pixel size. A glyph is rendered the first time it is asked for at a size
// and kept for the font's life, so steady-state text drawing only looks
// glyphs up. A code point the face lacks gives the face's missing-glyph
// box (glyph 0), which is cached like any other glyph.
//
// A colour bitmap font (an emoji font such as Noto Color Emoji, whose
// pictures come at one fixed size) has no outlines to render at each size:
// its largest size is chosen once, and each glyph's colour picture is
// scaled from it to the pixel size asked for, as are the font's measures,
// so an emoji stands about as tall as a line of the text around it.
//
// A Font belongs to the main thread: looking glyphs up renders and caches.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/result.h"
#include "engine/render/font_metrics.h"
#include "engine/render/glyph.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace wardlux::engine {

class Font {
 public:
  // Sizes are clamped to this range; larger text is drawn by scaling.
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 256;

  // `faceIndex` picks a face inside a collection file (see FontFile).
  static Result<std::unique_ptr<Font>> Load(const std::filesystem::path& path, long faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& FamilyName() const { return familyName_; }
  // Whether glyphs come as colour pictures (Glyph::color).
  bool IsColorBitmapFont() const { return strikePixels_ > 0; }
  // "Book", "Bold" and the like, as the face names itself.
  const std::string& StyleName() const { return styleName_; }
  const std::filesystem::path& Path() const { return path_; }
  long FaceIndex() const { return faceIndex_; }

  const Glyph& GetGlyph(int pixelSize, char32_t codepoint);
  const FontMetrics& Metrics(int pixelSize);
  // Whether the face has its own glyph for `codepoint`.
  bool HasGlyph(char32_t codepoint) const;
  // The kerning adjustment in pixels to add between two glyphs (usually
  // zero or negative).
  float Kerning(int pixelSize, const Glyph& left, const Glyph& right) const;

  // How many glyphs have been rendered so far, for tests and statistics.
  std::size_t RenderedGlyphCount() const { return renderedGlyphs_; }

 private:
  struct SizeCache {
    int pixelSize = 0;
    FontMetrics metrics;
    // Direct slots for ASCII, the bulk of most text.
    std::array<const Glyph*, 128> ascii{};
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  Font() = default;
  SizeCache& CacheFor(int pixelSize);
  const Glyph& Render(SizeCache& cache, char32_t codepoint);
  void RenderColorBitmap(int pixelSize, Glyph& glyph);
  void SelectSize(int pixelSize);
  // How much larger the pixel size is than the fixed size of a colour
  // bitmap font.
  float StrikeScale(int pixelSize) const;

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  std::filesystem::path path_;
  long faceIndex_ = 0;
  std::string familyName_;
  std::string styleName_;
  bool hasKerning_ = false;
  float unitsPerEm_ = 2048;
  int selectedSize_ = 0;
  // The fixed size of a colour bitmap font in pixels per em; 0 for an
  // outline font.
  float strikePixels_ = 0;
  std::size_t renderedGlyphs_ = 0;
  std::unordered_map<int, std::unique_ptr<SizeCache>> sizes_;
  SizeCache* lastCache_ = nullptr;
};

}  // namespace wardlux::engine
