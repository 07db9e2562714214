// Line breaking, truncation, ellipsis and alignment of a text layout.

#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/utf8.h"

namespace wardlux::engine {
namespace {

// PlaceLine asks the chain for this character first and turns to full stops when the glyph that
// comes back has index 0.
constexpr char32_t kEllipsis = 0x2026;
// Widths are sums of fractional advances; a text measured at its own
// preferred width must fit in it again.
constexpr float kFitTolerance = 0.01f;

bool IsSpace(char32_t c) {
  return c == ' ' || c == 0x00A0;
}

// How far across the free width the block starts: 0 left .. 1 right.
float HorizontalFactor(TextAnchor anchor) {
  return AlignmentFraction(anchor).x;
}

// How far down the free height the block starts: 0 top .. 1 bottom, since
// lines run downwards.
float VerticalFactor(TextAnchor anchor) {
  // An anchor whose fraction is 1 at the top gives 0 here, so Layout takes none of the free height
  // away above the block.
  return 1.0f - AlignmentFraction(anchor).y;
}

}  // namespace

// Kerning belongs to the gap before an item, so the first item of the range adds only its advance.
// Two glyphs of advance 8 with a kerning of -1 on the second measure 15. Items in the range need a
// glyph, which holds because BreakLines keeps newline items, whose glyph is null, out of its
// ranges.
float TextLayout::RangeWidth(std::size_t begin, std::size_t end) const {
  // Trailing spaces do not count: a line that ends in one is as wide as
  // its last visible glyph's advance.
  while (end > begin && IsSpace(items_[end - 1].codepoint))
    --end;
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) {
    width += (i > begin ? items_[i].kerning : 0) + items_[i].glyph->advance;
  }
  return width;
}

// Splits items_ into ranges_ in one pass, with pen as the running width of the current line,
// spaces included. With advances of 10 and a width of 35, "ab cd" reaches 30 after the space; 'c'
// would make 40, so the line becomes {0, 2} and the next begins at item 3.
void TextLayout::BreakLines(float maxWidth, LineWrap wrap) {
  ranges_.clear();
  const bool wraps = wrap == LineWrap::kWord && std::isfinite(maxWidth);
  std::size_t begin = 0;
  float pen = 0;
  std::size_t lastSpace = 0;
  bool haveSpace = false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.codepoint == '\n') {
      ranges_.push_back({begin, i});
      begin = i + 1;
      pen = 0;
      haveSpace = false;
      continue;
    }
    const bool space = IsSpace(item.codepoint);
    const float step = (i > begin ? item.kerning : 0) + item.glyph->advance;
    // A space never triggers a break, so it may hang past the edge, where RangeWidth ignores it.
    // Requiring i > begin leaves at least one item on each wrapped line, even in a box narrower
    // than a single glyph.
    if (wraps && !space && i > begin && pen + step > maxWidth + kFitTolerance) {
      if (haveSpace) {
        // The space broken at belongs to neither line.
        ranges_.push_back({begin, lastSpace});
        begin = lastSpace + 1;
      } else {
        ranges_.push_back({begin, i});
        begin = i;
      }
      while (begin < i && IsSpace(items_[begin].codepoint))
        ++begin;
      haveSpace = false;
      pen = RangeWidth(begin, i);
      // RangeWidth leaves trailing spaces out; the pen still moved past them.
      for (std::size_t j = i; j > begin && IsSpace(items_[j - 1].codepoint); --j) {
        pen += items_[j - 1].glyph->advance;
      }
      // The current item is added again for the new line, without kerning if it now begins that
      // line. The continue then keeps the step computed for the old line from being added as well.
      pen += (i > begin ? item.kerning : 0) + item.glyph->advance;
      continue;
    }
    if (space) {
      lastSpace = i;
      haveSpace = true;
    }
    pen += step;
  }
  // The remainder is pushed even when empty, so ranges_ has at least one entry: empty text gives
  // one empty line, and text ending in a newline gives an empty last line. Layout depends on this
  // when it computes shown - 1.
  ranges_.push_back({begin, items_.size()});
}

void TextLayout::PlaceLine(const Range& range, float maxWidth, bool forceEllipsis, FontChain& fonts,
                           const TextStyle& style, float boxWidth, float baseline) {
  std::size_t end = range.end;
  float width = RangeWidth(range.begin, end);
  const Glyph* ellipsis = nullptr;
  int ellipsisMarks = 0;
  // Layout passes an infinite maxWidth for the other overflow modes, so this test can succeed only
  // for kEllipsis.
  const bool tooWide = std::isfinite(maxWidth) && width > maxWidth + kFitTolerance;
  if (style.overflow == LineOverflow::kEllipsis && (forceEllipsis || tooWide)) {
    // Faces without the ellipsis character give three full stops.
    ellipsis = fonts.GetGlyph(pixelSize_, kEllipsis).glyph;
    ellipsisMarks = 1;
    if (ellipsis->index == 0) {
      ellipsis = fonts.GetGlyph(pixelSize_, U'.').glyph;
      ellipsisMarks = 3;
    }
    const float markWidth = static_cast<float>(ellipsisMarks) * ellipsis->advance;
    // Items are dropped from the end until the rest and the marks fit. Spaces go too, even when
    // there is room, so the mark directly follows a visible glyph. In a very narrow box nothing
    // but the marks may remain.
    while (end > range.begin &&
           (IsSpace(items_[end - 1].codepoint) ||
            (std::isfinite(maxWidth) &&
             RangeWidth(range.begin, end) + markWidth > maxWidth + kFitTolerance))) {
      --end;
    }
    width = RangeWidth(range.begin, end) + markWidth;
    wasCut_ = true;
  }

  TextLine line;
  line.first = glyphs_.size();
  line.width = width;
  line.baseline = baseline;
  // A line wider than the box gets a negative share of free width: 140 in a box of 100, centred,
  // starts at -20 and sticks out equally on both sides.
  line.left = std::isfinite(boxWidth) ? (boxWidth - width) * HorizontalFactor(style.anchor) : 0;
  float pen = line.left;
  for (std::size_t i = range.begin; i < end; ++i) {
    const Item& item = items_[i];
    // These pen steps must match RangeWidth, or the glyphs would drift from the width used for
    // alignment.
    if (i > range.begin)
      pen += item.kerning;
    if (item.glyph->width > 0)
      Place(*item.glyph, pen, baseline);
    pen += item.glyph->advance;
  }
  if (ellipsis) {
    for (int k = 0; k < ellipsisMarks; ++k) {
      Place(*ellipsis, pen, baseline);
      pen += ellipsis->advance;
    }
  }
  line.count = glyphs_.size() - line.first;
  lines_.push_back(line);
}

// Descent is the part of the bitmap below the baseline: a glyph 12 high with its top at 9 reaches
// 3 below.
void TextLayout::Place(const Glyph& glyph, float pen, float baseline) {
  glyphs_.push_back({&glyph, pen, baseline});
  inkAscent_ = std::max(inkAscent_, static_cast<float>(glyph.top));
  inkDescent_ = std::max(inkDescent_, static_cast<float>(glyph.height - glyph.top));
}

void TextLayout::Layout(FontChain& fonts, std::string_view text, const TextStyle& style,
                        Vector2 boxSize) {
  items_.clear();
  glyphs_.clear();
  lines_.clear();
  wasCut_ = false;
  pixelSize_ = std::clamp(style.pixelSize, Font::kMinPixelSize, Font::kMaxPixelSize);
  metrics_ = fonts.Metrics(pixelSize_);
  inkAscent_ = metrics_.ascent;
  inkDescent_ = metrics_.descent;

  ChainGlyph previous;
  for (std::size_t position = 0; position < text.size();) {
    char32_t c = DecodeUtf8(text, position);
    // Dropping the carriage return lets a CR LF pair count as one line break.
    if (c == '\r')
      continue;
    if (c == '\n') {
      items_.push_back({nullptr, c, 0});
      // Forgetting the previous glyph stops kerning from being looked up across a line break.
      // Skipped control characters leave it in place, so their neighbours still kern.
      previous = {};
      continue;
    }
    if (c == '\t')
      c = ' ';
    if (c < 0x20 || c == 0x7F)
      continue;
    const ChainGlyph glyph = fonts.GetGlyph(pixelSize_, c);
    const float kerning = previous.glyph ? fonts.Kerning(pixelSize_, previous, glyph) : 0;
    items_.push_back({glyph.glyph, c, kerning});
    previous = glyph;
  }

  BreakLines(boxSize.x, style.wrap);

  const float lineStep = metrics_.lineHeight * std::max(style.lineSpacing, 0.0f);
  const float lineBox = metrics_.ascent + metrics_.descent;
  std::size_t shown = ranges_.size();
  // The check on lineStep also protects the division below, since a line spacing of zero or less
  // makes the step 0.
  if (style.overflow != LineOverflow::kOverflow && std::isfinite(boxSize.y) && lineStep > 0) {
    // At least the first line is always shown: a rectangle a little
    // shorter than one line should not make its text vanish.
    const float fit = std::floor((boxSize.y - lineBox) / lineStep + kFitTolerance) + 1;
    // With a line box of 16, a step of 20 and a height of 50, 1.7 rounds down to 1 and two lines
    // fit. The upper cap keeps the conversion to an integer in range.
    const std::size_t fitting = fit < 1 ? 1 : static_cast<std::size_t>(std::min(fit, 1.0e6f));
    if (fitting < shown) {
      shown = fitting;
      wasCut_ = true;
    }
  }

  const float blockHeight = lineBox + lineStep * static_cast<float>(shown - 1);
  // Without a finite height there is no free space to share, so the block's bottom rests at y = 0.
  const float top = std::isfinite(boxSize.y)
                        ? boxSize.y - (boxSize.y - blockHeight) * VerticalFactor(style.anchor)
                        : blockHeight;
  float widest = 0;
  for (std::size_t i = 0; i < shown; ++i) {
    // True only when lines below were dropped; PlaceLine then adds the ellipsis even if this line
    // fits by itself.
    const bool lastShown = i + 1 == shown && shown < ranges_.size();
    const float baseline = top - metrics_.ascent - lineStep * static_cast<float>(i);
    PlaceLine(ranges_[i], style.overflow == LineOverflow::kEllipsis ? boxSize.x : INFINITY,
              lastShown, fonts, style, boxSize.x, baseline);
    widest = std::max(widest, lines_.back().width);
  }
  contentSize_ = {widest, blockHeight};
}

// Runs a full layout in scratch, replacing whatever it held. Forcing kOverflow keeps lines from
// being dropped or shortened, so the size covers the whole text whatever the style's own overflow
// mode.
Vector2 MeasureText(FontChain& fonts, std::string_view text, const TextStyle& style, float maxWidth,
                    TextLayout& scratch) {
  TextStyle measuring = style;
  measuring.overflow = LineOverflow::kOverflow;
  if (!std::isfinite(maxWidth))
    measuring.wrap = LineWrap::kNone;
  scratch.Layout(fonts, text, measuring, {maxWidth, INFINITY});
  return scratch.ContentSize();
}

}  // namespace wardlux::engine
