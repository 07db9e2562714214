/*
 * Lays out and paints product banners from shapes and block letters. Sizes derive from the
 * banner's height and width, so one layout serves different formats. DrawBanner places the icon at
 * the left and the button at the right, then fits the text into what remains between them. CellFor
 * picks the letter size for the name, the headline and the button's label.
 */
#include "tools/sample_content/banner_art.h"

#include <algorithm>
#include <cmath>

#include "tools/sample_content/art_color.h"
#include "tools/sample_content/block_font.h"
#include "tools/sample_content/shape.h"

namespace wardlux::tools {

// Counts six cells a letter, including the gap after the last. Four letters in 100 pixels give 100
// / 24 = 4.17, so cell 4 if `most` allows it. The result never drops below 1, so a very long text
// can still run past `room`.
float CellFor(std::string_view text, float room, float most) {
  const float fits = room / (static_cast<float>(text.size()) * 6.0f);
  return std::max(1.0f, std::floor(std::min(fits, most)));
}

void DrawIcon(Canvas& canvas, const BannerLook& look, float x, float y, float size) {
  canvas.Fill(Shape::RoundedRectangle(x, y, size, size, size * 0.22f), look.accent);
  const engine::Vector2 centre{x + size / 2, y + size / 2};
  canvas.Fill(Shape::Ellipse(centre, size * 0.3f, size * 0.3f), Darker(look.colour, 0.1f));
  canvas.Fill(Shape::Ellipse(centre, size * 0.14f, size * 0.14f), Lighter(look.accent, 0.5f));
}

void DrawButton(Canvas& canvas, const BannerLook& look, float x, float y, float width,
                float height) {
  // The label's cell also sets how far the darker lower edge sticks out, so the button reaches one
  // cell below `height`.
  const float cell = CellFor(look.action, width * 0.8f, height / 12);
  canvas.Fill(Shape::RoundedRectangle(x, y + cell, width, height, height / 2),
              Darker(look.accent, 0.45f));
  canvas.Fill(Shape::RoundedRectangle(x, y, width, height, height / 2), look.accent);
  DrawCentredBlockText(canvas, look.action, x + width / 2, y + (height - 7 * cell) / 2, cell,
                       Darker(look.colour, 0.5f));
}

void DrawAdMark(Canvas& canvas, float x, float y, float cell) {
  // "AD" is 11 cells wide and 7 high; two cells of padding on every side make 15 by 11.
  canvas.Fill(Shape::RoundedRectangle(x, y, 15 * cell, 11 * cell, 2 * cell),
              engine::Color{1, 1, 1, 0.85f});
  DrawBlockText(canvas, "AD", x + 2 * cell, y + 2 * cell, cell, engine::Color{0.2f, 0.2f, 0.2f});
}

Paint VerticalGradient(engine::Color top, engine::Color bottom, float height) {
  // The colours and height are captured by value, so the paint can outlive this call. `height`
  // must not be zero.
  return [top, bottom, height](float, float y) { return Mix(top, bottom, y / height); };
}

engine::Result<engine::TexturePtr> DrawBanner(const BannerLook& look, int widthPixels,
                                              int heightPixels, AdMark mark) {
  const float width = static_cast<float>(widthPixels);
  const float height = static_cast<float>(heightPixels);
  Canvas canvas(widthPixels, heightPixels, look.colour);
  canvas.Fill(Shape::Rectangle(0, 0, width, height),
              VerticalGradient(Lighter(look.colour, 0.15f), Darker(look.colour, 0.2f), height));
  const float margin = height * 0.12f;
  const float iconSize = height - 2 * margin;
  DrawIcon(canvas, look, margin, margin, iconSize);
  const float buttonHeight = height * 0.5f;
  const float buttonWidth = width * 0.26f;
  const float buttonX = width - margin - buttonWidth;
  const float textX = margin * 2 + iconSize;
  // At 1000 x 100 the margin is 12, the icon 76 and the button 260 wide from x = 728; text starts
  // at 100, leaving 616 pixels.
  const float room = buttonX - margin - textX;
  const float nameCell = CellFor(look.name, room, height / 22);
  const float lineCell = CellFor(look.headline, room, height / 40);
  // Centres both lines as one block: 7 name cells, then a gap of 4 and letters of 7 headline
  // cells, hence 11. With cells 4 and 2 at height 100, the block is 50 high and starts at 25.
  const float textTop = (height - 7 * nameCell - 11 * lineCell) / 2;
  DrawBlockText(canvas, look.name, textX, textTop, nameCell, engine::Color::White());
  DrawBlockText(canvas, look.headline, textX, textTop + 7 * nameCell + 4 * lineCell, lineCell,
                Lighter(look.accent, 0.4f));
  DrawButton(canvas, look, buttonX, (height - buttonHeight) / 2, buttonWidth, buttonHeight);
  // Drawn last so that nothing else in the banner covers the mark.
  if (mark == AdMark::kShown)
    DrawAdMark(canvas, 0, 0, std::max(1.0f, std::floor(height / 50)));
  return canvas.ToTexture();
}

}  // namespace wardlux::tools
