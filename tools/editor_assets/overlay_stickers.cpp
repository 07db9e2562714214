// Stickers are drawn as a shape thrice: a shadow offset down and right at
// a third of full alpha, a white border (the shape's outline stroked
// wide), and the shape itself with its details.

#include "tools/editor_assets/overlay_stickers.h"

#include <cmath>
#include <numbers>

#include "tools/sample_content/art_color.h"
#include "tools/sample_content/block_font.h"
#include "tools/sample_content/canvas.h"
#include "tools/sample_content/clothing_outlines.h"

namespace wardlux::tools {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSize = static_cast<float>(kOverlaySize);
constexpr engine::Color kShadow{0, 0, 0, 0.3f};
constexpr engine::Color kBorder = Rgb(0xffffff);
// Canvas y grows downwards, so a positive y moves the shadow down.
constexpr engine::Vector2 kShadowOffset{6, 8};
constexpr float kBorderWidth = 12;

// Returns a shifted copy, because the unshifted outline is still needed for the border and the
// fill.
std::vector<engine::Vector2> Moved(const std::vector<engine::Vector2>& points,
                                   engine::Vector2 offset) {
  std::vector<engine::Vector2> moved;
  for (const engine::Vector2& point : points)
    moved.push_back(point + offset);
  return moved;
}

// The outline as a sticker: shadow, white border, then the shape.
void DrawSticker(Canvas& canvas, const std::vector<engine::Vector2>& outline, engine::Color fill) {
  const std::vector<engine::Vector2> shadow = Moved(outline, kShadowOffset);
  // Polygon and stroke go into one shape and one Fill. Two separate fills at alpha 0.3 would build
  // up to about 0.51 where they overlap and show as a darker band.
  canvas.Fill(Shape::Polygon(shadow).Add(Shape::Outline(shadow, kBorderWidth)), kShadow);
  canvas.Fill(Shape::Outline(outline, kBorderWidth), kBorder);
  // The fill comes last so that it covers whatever part of the border stroke lies inside the
  // outline.
  canvas.Fill(Shape::Polygon(outline), fill);
}

// Sixty-four corners are enough to look round: at radius 100 the straight edges stray from the
// true circle by only about 0.12 pixels. The loop stops before 64, which would repeat the first
// point.
std::vector<engine::Vector2> CircleOutline(engine::Vector2 centre, float radius) {
  std::vector<engine::Vector2> points;
  for (int i = 0; i < 64; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / 64;
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return points;
}

// Radius 100 leaves room for the extras: the lowest point is 128 + 100 = 228, the shadow adds 8
// and the border at most 12, which gives 248 of 256 rows. A larger disc could be cut off at the
// picture's edge.
engine::Result<engine::TexturePtr> StarBadge() {
  Canvas canvas(kOverlaySize, kOverlaySize, engine::Color::Clear());
  const engine::Vector2 centre{kSize / 2, kSize / 2};
  DrawSticker(canvas, CircleOutline(centre, 100), Rgb(0xf2b705));
  canvas.Fill(Shape::Outline(CircleOutline(centre, 86), 5), Rgb(0xb07d02));
  canvas.Fill(Shape::Polygon(StarOutline(centre, 70, 28)), Rgb(0xffffff));
  return canvas.ToTexture();
}

// Traces the heart as a parametric curve with t running once round. x spans -16 to 16, which the
// scale of 6 turns into columns 32 to 224. At t = 0 the curve gives y = 5, the notch at row 106;
// at half a turn it gives -17, the tip at row 238.
engine::Result<engine::TexturePtr> Heart() {
  Canvas canvas(kOverlaySize, kOverlaySize, engine::Color::Clear());
  std::vector<engine::Vector2> outline;
  for (int i = 0; i < 96; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / 96;
    // The exponent has to stay a whole number: the sine is negative for half the curve, and
    // std::pow of a negative base with a fractional exponent is NaN.
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve's y points up and the canvas's down, hence the minus; the extra 8 shifts the heart
    // down.
    outline.push_back({kSize / 2 + x * 6, kSize / 2 + 8 - y * 6});
  }
  DrawSticker(canvas, outline, Rgb(0xe63946));
  // A soft highlight on the upper left lobe.
  canvas.Fill(Shape::Ellipse({86, 82}, 22, 14), engine::Color(1, 1, 1, 0.35f));
  return canvas.ToTexture();
}

engine::Result<engine::TexturePtr> Lightning() {
  Canvas canvas(kOverlaySize, kOverlaySize, engine::Color::Clear());
  const std::vector<engine::Vector2> bolt = {{150, 20},  {70, 140},  {122, 140}, {96, 236},
                                             {190, 104}, {136, 104}, {172, 20}};
  DrawSticker(canvas, bolt, Rgb(0xffd60a));
  // Stroked after the sticker is complete, since the yellow fill would otherwise hide the inner
  // part of this dark edge.
  canvas.Fill(Shape::Outline(bolt, 4), Rgb(0x9a6b00));
  return canvas.ToTexture();
}

engine::Result<engine::TexturePtr> Smiley() {
  Canvas canvas(kOverlaySize, kOverlaySize, engine::Color::Clear());
  const engine::Vector2 centre{kSize / 2, kSize / 2};
  DrawSticker(canvas, CircleOutline(centre, 100), Rgb(0xffcf33));
  const engine::Color ink = Rgb(0x3d2b1f);
  canvas.Fill(Shape::Ellipse({centre.x - 34, centre.y - 24}, 12, 18), ink);
  canvas.Fill(Shape::Ellipse({centre.x + 34, centre.y - 24}, 12, 18), ink);
  std::vector<engine::Vector2> smile;
  for (int i = 0; i <= 16; ++i) {
    // Sweeps from 27 to 153 degrees. As y grows downwards, the middle of the arc is its lowest
    // point, (128, 182), while the ends sit near row 155, so the mouth curves up. Counting i up to
    // and including 16 reaches both ends and keeps the smile symmetrical.
    const float angle = kPi * (0.15f + 0.7f * static_cast<float>(i) / 16);
    smile.push_back({centre.x + 58 * std::cos(angle), centre.y + 4 + 50 * std::sin(angle)});
  }
  canvas.Fill(Shape::Polyline(smile, 10), ink);
  return canvas.ToTexture();
}

// Draws its own glow and panels instead of calling DrawSticker, so the logo has neither the white
// border nor the drop shadow.
engine::Result<engine::TexturePtr> WardluxLogo() {
  Canvas canvas(kOverlaySize, kOverlaySize, engine::Color::Clear());
  // A glow that fades outwards in steps of alpha around the badge.
  for (int ring = 4; ring >= 1; --ring) {
    // Each smaller ring lies on top of the larger ones, so alpha builds up from 0.12 at the rim to
    // about 0.40 beside the badge. The largest grows by 20, which makes it start at x = 0 and span
    // exactly 256 pixels; more rings would be cut off at the sides.
    const float grow = static_cast<float>(ring) * 5;
    canvas.Fill(
        Shape::RoundedRectangle(20 - grow, 78 - grow, 216 + 2 * grow, 100 + 2 * grow, 26 + grow),
        WithAlpha(Rgb(0xb388ff), 0.12f));
  }
  canvas.Fill(Shape::RoundedRectangle(20, 78, 216, 100, 26), Rgb(0x5b2a86));
  canvas.Fill(Shape::RoundedRectangle(28, 86, 200, 84, 20), Rgb(0x7b3fb0));
  // Seven letters at cell 4 are 7 * 24 - 4 = 164 pixels wide, inside the 200-pixel inner panel.
  // They cover rows 114 to 142, centred on row 128 like the panel.
  DrawCentredBlockText(canvas, "WARDLUX", kSize / 2, 114, 4, Rgb(0xffffff));
  return canvas.ToTexture();
}

}  // namespace

engine::Result<std::vector<NamedPicture>> DrawOverlayStickers() {
  const PictureRecipe recipes[] = {
      {"star_badge", StarBadge},     {"heart", Heart}, {"lightning", Lightning}, {"smiley", Smiley},
      {"wardlux_logo", WardluxLogo},
  };
  return DrawNamedPictures(recipes);
}

}  // namespace wardlux::tools
