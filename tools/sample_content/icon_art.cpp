// Icon drawings. Everything is laid out in unit coordinates and scaled to
// the icon once, so the proportions read the same at any icon size.

#include "tools/sample_content/icon_art.h"

#include <cmath>
#include <numbers>

#include "tools/sample_content/art_color.h"
#include "tools/sample_content/canvas.h"
#include "tools/sample_content/clothing_outlines.h"

namespace wardlux::tools {
namespace {

// DrawIcon starts from a clear canvas, paints the backdrop and hands over to one drawing function
// chosen by the item's kind. Those functions build shapes in unit coordinates, pass them through
// Unit and fill them in order, so whatever is filled later covers what came before. Paints are not
// scaled with the shapes: they receive pixel positions, so a fabric's scale stays in icon pixels.
// The variant number is reduced by remainders to choose details.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSize = static_cast<float>(kIconSize);

// Line widths are part of the shape and grow with it: 0.022 becomes about 2.1 pixels at size 96.
// Both axes use the same factor, so circles stay round.
Shape Unit(const Shape& shape) {
  return shape.Scaled(kSize, kSize);
}

engine::Color Ink(const engine::Color& color) {
  return Darker(color, 0.6f);
}

void DrawBackdrop(Canvas& canvas, const engine::Color& backdrop) {
  const engine::Color top = Lighter(backdrop, 0.25f);
  const engine::Color bottom = Darker(backdrop, 0.08f);
  // The gradient goes in 8-pixel steps: rows 0 to 95 give bands 0 to 11, and dividing by 11 runs t
  // from 0 to 1. At y = 50.5 the band is 6 and t is about 0.55. The 8 and the 11 are tied to an
  // icon of 96 pixels and must change with kIconSize.
  canvas.Fill(Shape::Rectangle(0, 0, kSize, kSize),
              [top, bottom](float, float y) { return Mix(top, bottom, std::floor(y / 8) / 11); });
  // A faint shadow on the ground, painted before the item so that the item covers its upper part.
  canvas.Fill(Unit(Shape::Ellipse({0.5f, 0.9f}, 0.3f, 0.045f)), engine::Color(0, 0, 0, 0.13f));
}

// The fabric goes down first, then the collar and one of three details. The outline comes last, so
// it covers the edges of the fabric and of a detail that reaches them.
void DrawShirt(Canvas& canvas, const IconStyle& style) {
  const Fabric& fabric = style.fabric;
  canvas.Fill(Unit(Shape::Polygon(ShirtOutline())), fabric.AsPaint());
  canvas.Fill(Unit(Shape::Polyline(ShirtNeckline(), 0.035f)), Darker(fabric.base, 0.35f));
  switch (style.variant % 3) {
    case 0:
      canvas.Fill(Unit(Shape::Outline(
                      {{0.56f, 0.36f}, {0.66f, 0.36f}, {0.66f, 0.47f}, {0.56f, 0.47f}}, 0.018f)),
                  Ink(fabric.base));
      break;
    case 1:
      canvas.Fill(Unit(Shape::Ellipse({0.5f, 0.5f}, 0.1f, 0.1f)), Lighter(fabric.accent, 0.2f));
      canvas.Fill(Unit(Shape::Polygon(StarOutline({0.5f, 0.505f}, 0.07f, 0.03f))),
                  Darker(fabric.accent, 0.45f));
      break;
    default:
      // The hem band spans x 0.28 to 0.72 and ends at y 0.87, exactly the lower body in
      // ShirtOutline; it has to follow if those points move.
      canvas.Fill(Unit(Shape::Rectangle(0.28f, 0.8f, 0.44f, 0.07f)), Darker(fabric.base, 0.25f));
      break;
  }
  canvas.Fill(Unit(Shape::Outline(ShirtOutline(), 0.022f)), Ink(fabric.base));
}

// The buckle depends on variant % 2 and the leg details on variant % 3, so six variants pass
// before a combination repeats. Variant 4 has both buckle and stripes; variant 3 has neither
// buckle, stripes nor cuffs.
void DrawPants(Canvas& canvas, const IconStyle& style) {
  const Fabric& fabric = style.fabric;
  canvas.Fill(Unit(Shape::Polygon(PantsOutline())), fabric.AsPaint());
  const engine::Color band = Darker(fabric.base, 0.3f);
  canvas.Fill(Unit(Shape::Rectangle(0.3f, 0.13f, 0.4f, 0.075f)), band);
  if (style.variant % 2 == 0) {
    canvas.Fill(Unit(Shape::RoundedRectangle(0.455f, 0.125f, 0.09f, 0.085f, 0.015f)),
                engine::Color(0.93f, 0.8f, 0.35f));
  }
  if (style.variant % 3 == 1) {
    // Racing stripes down the outer seams.
    canvas.Fill(Unit(Shape::Line({0.315f, 0.21f}, {0.255f, 0.86f}, 0.03f)), fabric.accent);
    canvas.Fill(Unit(Shape::Line({0.685f, 0.21f}, {0.745f, 0.86f}, 0.03f)), fabric.accent);
  }
  if (style.variant % 3 == 2) {
    // The cuff's upper corners lie on the trouser leg's slanted edges: at y 0.82 the outer edge is
    // at 0.30 - 0.07 * 0.69 / 0.75, about 0.236. Changing PantsOutline means working these corners
    // out again.
    canvas.Fill(
        Unit(Shape::Polygon({{0.235f, 0.82f}, {0.451f, 0.82f}, {0.445f, 0.88f}, {0.23f, 0.88f}})),
        band);
    canvas.Fill(
        Unit(Shape::Polygon({{0.549f, 0.82f}, {0.765f, 0.82f}, {0.77f, 0.88f}, {0.555f, 0.88f}})),
        band);
  }
  canvas.Fill(Unit(Shape::Outline(PantsOutline(), 0.022f)), Ink(fabric.base));
}

void DrawCap(Canvas& canvas, const Fabric& fabric) {
  std::vector<engine::Vector2> dome;
  for (int i = 0; i <= 24; ++i) {
    // Angles from pi to 2 pi have a negative sine, which is upwards here. The dome runs from
    // (0.22, 0.6) over the top at (0.5, 0.3) to (0.78, 0.6).
    float angle = kPi + kPi * static_cast<float>(i) / 24;
    dome.push_back({0.5f + 0.28f * std::cos(angle), 0.6f + 0.3f * std::sin(angle)});
  }
  // The brim is set off to the right and drawn before the dome, which hides the part behind it.
  canvas.Fill(Unit(Shape::Ellipse({0.63f, 0.61f}, 0.3f, 0.075f)), Darker(fabric.base, 0.3f));
  canvas.Fill(Unit(Shape::Polygon(dome)), fabric.AsPaint());
  canvas.Fill(Unit(Shape::Outline(dome, 0.022f)), Ink(fabric.base));
  canvas.Fill(Unit(Shape::Ellipse({0.5f, 0.3f}, 0.035f, 0.03f)), Darker(fabric.base, 0.3f));
}

void DrawSunglasses(Canvas& canvas, const Fabric& fabric) {
  const engine::Color frame = Darker(fabric.base, 0.2f);
  canvas.Fill(Unit(Shape::Line({0.1f, 0.44f}, {0.2f, 0.46f}, 0.035f)), frame);
  canvas.Fill(Unit(Shape::Line({0.9f, 0.44f}, {0.8f, 0.46f}, 0.035f)), frame);
  canvas.Fill(Unit(Shape::Line({0.45f, 0.47f}, {0.55f, 0.47f}, 0.04f)), frame);
  // x places one lens at a time. The frame reaches from x - 0.02 to x + 0.32 and the glass from x
  // + 0.005 to x + 0.295, which leaves a rim of 0.025 on all four sides.
  for (float x : {0.16f, 0.54f}) {
    canvas.Fill(Unit(Shape::RoundedRectangle(x - 0.02f, 0.37f, 0.34f, 0.24f, 0.08f)), frame);
    const engine::Color lens = Darker(fabric.accent, 0.55f);
    canvas.Fill(Unit(Shape::RoundedRectangle(x + 0.005f, 0.395f, 0.29f, 0.19f, 0.06f)), lens);
    canvas.Fill(Unit(Shape::Line({x + 0.06f, 0.44f}, {x + 0.12f, 0.42f}, 0.025f)),
                engine::Color(1, 1, 1, 0.55f));
  }
}

// The crown itself is a fixed gold. The fabric gives just its two colours, accent for the jewels
// and base for the balls on the tips; its pattern does not show.
void DrawCrown(Canvas& canvas, const Fabric& fabric) {
  const std::vector<engine::Vector2> crown = {{0.2f, 0.72f}, {0.2f, 0.34f},  {0.35f, 0.52f},
                                              {0.5f, 0.27f}, {0.65f, 0.52f}, {0.8f, 0.34f},
                                              {0.8f, 0.72f}};
  const engine::Color gold(0.96f, 0.78f, 0.25f);
  canvas.Fill(Unit(Shape::Polygon(crown)), gold);
  canvas.Fill(Unit(Shape::Rectangle(0.2f, 0.64f, 0.6f, 0.08f)), Darker(gold, 0.15f));
  for (float x : {0.33f, 0.5f, 0.67f}) {
    canvas.Fill(Unit(Shape::Ellipse({x, 0.6f}, 0.04f, 0.04f)), fabric.accent);
  }
  for (engine::Vector2 tip :
       {engine::Vector2{0.2f, 0.33f}, engine::Vector2{0.5f, 0.26f}, engine::Vector2{0.8f, 0.33f}}) {
    canvas.Fill(Unit(Shape::Ellipse(tip, 0.035f, 0.035f)), fabric.base);
  }
  canvas.Fill(Unit(Shape::Outline(crown, 0.02f)), Darker(gold, 0.55f));
}

void DrawBowTie(Canvas& canvas, const Fabric& fabric) {
  // The wings mirror each other about x = 0.5, so a change to one needs the matching change in the
  // other, such as 0.16 and 0.84.
  const std::vector<engine::Vector2> left = {
      {0.16f, 0.33f}, {0.47f, 0.48f}, {0.47f, 0.54f}, {0.16f, 0.69f}};
  const std::vector<engine::Vector2> right = {
      {0.84f, 0.33f}, {0.53f, 0.48f}, {0.53f, 0.54f}, {0.84f, 0.69f}};
  for (const auto& wing : {left, right}) {
    canvas.Fill(Unit(Shape::Polygon(wing)), fabric.AsPaint());
    canvas.Fill(Unit(Shape::Outline(wing, 0.02f)), Ink(fabric.base));
  }
  // Drawn after both wings to cover their inner ends at 0.47 and 0.53.
  canvas.Fill(Unit(Shape::RoundedRectangle(0.43f, 0.43f, 0.14f, 0.16f, 0.03f)),
              Darker(fabric.base, 0.25f));
}

void DrawAccessory(Canvas& canvas, const IconStyle& style) {
  switch (style.variant % 4) {
    case 0:
      DrawCap(canvas, style.fabric);
      break;
    case 1:
      DrawSunglasses(canvas, style.fabric);
      break;
    case 2:
      DrawCrown(canvas, style.fabric);
      break;
    default:
      DrawBowTie(canvas, style.fabric);
      break;
  }
}

// Gives segments + 1 points with both ends included. Angles grow clockwise on screen because y
// runs downwards: pi to 2 pi is the upper half, an arch, and 0 to pi the lower half, a smile.
std::vector<engine::Vector2> ArcPoints(engine::Vector2 centre, float radiusX, float radiusY,
                                       float from, float to, int segments = 16) {
  std::vector<engine::Vector2> points;
  for (int i = 0; i <= segments; ++i) {
    float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back({centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)});
  }
  return points;
}

// Eyes come from variant % 4 and the mouth from the next factor of four, giving 16 faces. Variant
// 6 has eyes 2 and mouth 1. The fabric's base is the skin colour, and its pattern is not used.
void DrawFace(Canvas& canvas, const IconStyle& style) {
  const engine::Color skin = style.fabric.base;
  const engine::Color ink(0.12f, 0.1f, 0.1f);
  canvas.Fill(Unit(Shape::Ellipse({0.5f, 0.5f}, 0.36f, 0.36f)), skin);
  canvas.Fill(Unit(Shape::Outline(ArcPoints({0.5f, 0.5f}, 0.36f, 0.36f, 0, 2 * kPi, 64), 0.02f)),
              Darker(skin, 0.5f));
  const float line = 0.035f;
  switch (style.variant % 4) {
    case 0:
      for (float x : {0.38f, 0.62f}) {
        canvas.Fill(Unit(Shape::Ellipse({x, 0.42f}, 0.035f, 0.055f)), ink);
      }
      break;
    case 1:
      // A wink: one open eye, and the other closed to an arch.
      canvas.Fill(Unit(Shape::Ellipse({0.38f, 0.42f}, 0.035f, 0.055f)), ink);
      canvas.Fill(
          Unit(Shape::Polyline(ArcPoints({0.62f, 0.44f}, 0.06f, 0.04f, kPi, 2 * kPi), line)), ink);
      break;
    case 2:
      for (float x : {0.38f, 0.62f}) {
        canvas.Fill(Unit(Shape::Polyline(ArcPoints({x, 0.45f}, 0.06f, 0.05f, kPi, 2 * kPi), line)),
                    ink);
      }
      break;
    default:
      for (float x : {0.38f, 0.62f}) {
        canvas.Fill(Unit(Shape::Ellipse({x, 0.42f}, 0.075f, 0.085f)), engine::Color(1, 1, 1));
        canvas.Fill(Unit(Shape::Ellipse({x + 0.01f, 0.435f}, 0.045f, 0.055f)), style.fabric.accent);
        canvas.Fill(Unit(Shape::Ellipse({x + 0.025f, 0.41f}, 0.015f, 0.015f)),
                    engine::Color(1, 1, 1));
      }
      break;
  }
  switch ((style.variant / 4) % 4) {
    case 0:
      canvas.Fill(Unit(Shape::Polyline(
                      ArcPoints({0.5f, 0.58f}, 0.16f, 0.1f, 0.15f * kPi, 0.85f * kPi), line)),
                  ink);
      break;
    case 1:
      canvas.Fill(Unit(Shape::EllipseSegment({0.5f, 0.6f}, 0.15f, 0.13f, 0, kPi)), ink);
      canvas.Fill(Unit(Shape::EllipseSegment({0.5f, 0.665f}, 0.07f, 0.05f, 0, kPi)),
                  engine::Color(0.9f, 0.35f, 0.4f));
      break;
    case 2:
      canvas.Fill(Unit(Shape::Ellipse({0.5f, 0.67f}, 0.045f, 0.055f)), ink);
      break;
    default:
      // The arc is centred right of the middle and covers 0.1 pi to 0.6 pi, so the smile rises to
      // one side.
      canvas.Fill(Unit(Shape::Polyline(
                      ArcPoints({0.56f, 0.6f}, 0.12f, 0.07f, 0.1f * kPi, 0.6f * kPi), line)),
                  ink);
      break;
  }
  // Evenness also follows from the eye choice, so eyes 0 and 2 always come with blushing cheeks
  // and the others without.
  if (style.variant % 2 == 0) {
    for (float x : {0.27f, 0.73f}) {
      canvas.Fill(Unit(Shape::Ellipse({x, 0.58f}, 0.06f, 0.035f)),
                  engine::Color(0.95f, 0.4f, 0.45f, 0.35f));
    }
  }
}

}  // namespace

engine::Result<engine::TexturePtr> DrawIcon(const IconStyle& style) {
  Canvas canvas(kIconSize, kIconSize, engine::Color::Clear());
  DrawBackdrop(canvas, style.backdrop);
  // A kind outside the enum would leave just the backdrop.
  switch (style.kind) {
    case ItemKind::kShirt:
      DrawShirt(canvas, style);
      break;
    case ItemKind::kPants:
      DrawPants(canvas, style);
      break;
    case ItemKind::kAccessory:
      DrawAccessory(canvas, style);
      break;
    case ItemKind::kFace:
      DrawFace(canvas, style);
      break;
  }
  return canvas.ToTexture();
}

}  // namespace wardlux::tools
