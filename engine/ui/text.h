#pragma once
// A text widget's state: a UTF-8 string, its font size in canvas units, its
// style, colour and alignment in the rectangle, and what happens to lines
// that do not fit: wrapped at the rectangle's width or not, and text beyond
// the rectangle's height left to overflow, clipped, or cut with an ellipsis.
// It goes to the frame's draw list as a glyph run, which the renderer lays
// out and paints.

#include <string>
#include <utility>

#include "engine/core/math/alignment.h"
#include "engine/ui/graphic.h"

namespace wardlux::engine {

enum class FontStyle { kNormal, kBold };
enum class TextWrap { kWrap, kNoWrap };
enum class TextOverflow { kOverflow, kClip, kEllipsis };

class Text final : public ComponentOf<Text, Graphic> {
 public:
  void AddDrawItems(const GraphicPlacement& placement, DrawList& list) const override;
  // Overflowing text may reach a line or so past its rectangle.
  Rect ShownBounds(const GraphicPlacement& placement) const override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) {
    CheckMainThread("Text::SetText");
    text_ = std::move(text);
  }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) {
    CheckMainThread("Text::SetFontSize");
    fontSize_ = size;
    NoteBoundsChange();
  }
  FontStyle Style() const { return style_; }
  void SetStyle(FontStyle style) {
    CheckMainThread("Text::SetStyle");
    style_ = style;
  }
  bool Bold() const { return style_ == FontStyle::kBold; }
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) {
    CheckMainThread("Text::SetAlignment");
    alignment_ = alignment;
  }
  TextWrap Wrap() const { return wrap_; }
  void SetWrap(TextWrap wrap) {
    CheckMainThread("Text::SetWrap");
    wrap_ = wrap;
  }
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow overflow) {
    CheckMainThread("Text::SetOverflow");
    overflow_ = overflow;
    NoteBoundsChange();
  }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) {
    CheckMainThread("Text::SetLineSpacing");
    lineSpacing_ = spacing;
  }

 private:
  // ShownBounds() depends on the size and the overflow: the draw list
  // keeps it for rows out of sight until their objects note a change.
  void NoteBoundsChange();

  std::string text_;
  int fontSize_ = 14;
  FontStyle style_ = FontStyle::kNormal;
  Alignment alignment_ = Alignment::kUpperLeft;
  TextWrap wrap_ = TextWrap::kWrap;
  TextOverflow overflow_ = TextOverflow::kOverflow;
  float lineSpacing_ = 1;
};

}  // namespace wardlux::engine
