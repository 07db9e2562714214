#pragma once
// Lays a UTF-8 text out in a rectangle: glyphs from a font chain, kerning
// between glyphs of one face, line breaks (explicit and word wrap),
// alignment, line spacing and what to do with text that does not fit.
// Positions are in pixels of the layout with the origin at the rectangle's
// lower-left corner, y up, and each glyph is placed by its pen position on
// its line's baseline.
//
// A TextLayout keeps its buffers between calls, so laying out the same
// texts frame after frame allocates nothing once they have grown.

#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/render/font_chain.h"
#include "engine/render/placed_glyph.h"
#include "engine/render/text_line.h"
#include "engine/render/text_style.h"

namespace wardlux::engine {

class TextLayout {
 public:
  // An infinite width never wraps; an infinite height never truncates.
  void Layout(FontChain& fonts, std::string_view text, const TextStyle& style, Vector2 boxSize);

  std::span<const PlacedGlyph> Glyphs() const { return glyphs_; }
  std::span<const TextLine> Lines() const { return lines_; }
  // The width of the widest shown line and the height from the top of the
  // first shown line to the bottom of the last.
  Vector2 ContentSize() const { return contentSize_; }
  // Whether lines were dropped or cut to fit.
  bool WasCut() const { return wasCut_; }
  int PixelSize() const { return pixelSize_; }
  // The first face's measures, by which lines are spaced.
  const FontMetrics& Metrics() const { return metrics_; }
  // How far the placed glyphs' pixels reach above and below their
  // baselines, at least the ascent and descent: a fallback face's glyph
  // may stand taller than the first face's.
  float InkAscent() const { return inkAscent_; }
  float InkDescent() const { return inkDescent_; }

 private:
  struct Item {
    const Glyph* glyph = nullptr;
    char32_t codepoint = 0;
    // Kerning against the item before, applied when both share a line (zero
    // when they come from different faces).
    float kerning = 0;
  };
  struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  void BreakLines(float maxWidth, LineWrap wrap);
  float RangeWidth(std::size_t begin, std::size_t end) const;
  void PlaceLine(const Range& range, float maxWidth, bool forceEllipsis, FontChain& fonts,
                 const TextStyle& style, float boxWidth, float baseline);
  void Place(const Glyph& glyph, float pen, float baseline);

  std::vector<Item> items_;
  std::vector<Range> ranges_;
  std::vector<PlacedGlyph> glyphs_;
  std::vector<TextLine> lines_;
  Vector2 contentSize_;
  FontMetrics metrics_;
  float inkAscent_ = 0;
  float inkDescent_ = 0;
  int pixelSize_ = 0;
  bool wasCut_ = false;
};

// The preferred size of a text for layout: with an infinite `maxWidth` the
// width of its widest line, else wrapped at `maxWidth`.
Vector2 MeasureText(FontChain& fonts, std::string_view text, const TextStyle& style, float maxWidth,
                    TextLayout& scratch);

}  // namespace wardlux::engine
