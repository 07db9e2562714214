/*
 * Composes the app's shared pictures from the basic shapes: white icons, gradients, sliced
 * backgrounds and the shirt logo in several colours. Small functions build the shapes, and Draw
 * gives each to a painter under its own name, which with the size decides whether the shelf's
 * picture is used. The logo must be drawn before the list of variants, whose first entry is that
 * same sprite. Pictures relies on that position to return the logo once, while the app icon stays
 * apart from both the shelf and the list.
 */
#include "scenes/art/ui_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "scenes/art/shape_painter.h"
#include "scenes/art/theme.h"

namespace wardlux::scenes {

namespace {

using namespace shapes;

// `t` is not clamped: 0 gives `a`, 1 gives `b`, and values beyond them run past the two colours.
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The classic heart curve, scaled to fill most of the picture. In its own
// units it reaches 1.14 to either side and from -1 to 1.25 upwards; the
// rectangle given with it leaves room around that.
Shape Heart(float scale) {
  // One curve unit is 0.4 of the picture at scale 1, so the heart spans about 0.04 to 0.94
  // upwards. Its centre is at 0.44 because the curve reaches further up than down. Changing the
  // 2.5 or the centre means changing the test and the bounds together.
  const float unit = scale / 2.5f;
  return {[scale](float x, float y) {
            float X = (x - 0.5f) * 2.5f / scale;
            float Y = (y - 0.44f) * 2.5f / scale;
            float a = X * X + Y * Y - 1;
            return a * a * a - X * X * Y * Y * Y <= 0;
          },
          ShapeBounds{0.5f - 1.2f * unit, 0.44f - 1.1f * unit, 0.5f + 1.2f * unit,
                      0.44f + 1.35f * unit}};
}

Shape Note() {
  return Union({Circle(0.36f, 0.27f, 0.13f), Segment({0.47f, 0.27f}, {0.47f, 0.82f}, 0.08f),
                Polygon({{0.45f, 0.84f}, {0.74f, 0.72f}, {0.74f, 0.58f}, {0.45f, 0.70f}})});
}

Shape Speaker() {
  return Polygon({{0.14f, 0.38f},
                  {0.32f, 0.38f},
                  {0.52f, 0.20f},
                  {0.52f, 0.80f},
                  {0.32f, 0.62f},
                  {0.14f, 0.62f}});
}

// Keeps the part strictly right of `x0`, which turns a ring into a sound wave. Raising the left
// bound as well spares the painter the columns that were cut away.
Shape RightOf(Shape shape, float x0) {
  ShapeBounds bounds = shape.Bounds();
  bounds.x0 = std::max(bounds.x0, x0);
  return {[shape = std::move(shape), x0](float x, float y) { return x > x0 && shape(x, y); },
          bounds};
}

Shape Slashed(Shape icon) {
  // The gap lies along the stroke's line but is wider: (0.20 - 0.08) / 2 leaves 0.06 clear on
  // either side. The stroke is joined after the cut, which would otherwise remove it.
  Shape gap = Segment({0.12f, 0.88f}, {0.88f, 0.12f}, 0.20f);
  return Union({Minus(std::move(icon), gap), Segment({0.14f, 0.86f}, {0.86f, 0.14f}, 0.08f)});
}

engine::SpritePtr Icon(const ArtShelf* shelf, const char* name, const Shape& shape,
                       engine::Color color = engine::Color::White()) {
  return ShapePainter(128, 128, name, shelf).Fill(shape, color).MakeSprite();
}

// The logo's shirt, shrunk by `scale` about the picture's centre.
Shape Shirt(float scale) {
  std::vector<engine::Vector2> points = {
      {0.30f, 0.90f}, {0.41f, 0.90f}, {0.50f, 0.81f}, {0.59f, 0.90f}, {0.70f, 0.90f},
      {0.93f, 0.70f}, {0.82f, 0.56f}, {0.72f, 0.63f}, {0.72f, 0.10f}, {0.28f, 0.10f},
      {0.28f, 0.63f}, {0.18f, 0.56f}, {0.07f, 0.70f}};
  // Points are moved before Polygon sees them because it takes its bounds from them. At scale 0.8,
  // (0.30, 0.90) becomes (0.34, 0.82).
  for (engine::Vector2& point : points)
    point = engine::Vector2{0.5f, 0.5f} + (point - engine::Vector2{0.5f, 0.5f}) * scale;
  return Polygon(std::move(points));
}

engine::Color ShirtColour(float, float y) {
  // `y` runs over the whole picture, not the shirt, so a full-size shirt from 0.10 to 0.90 shows
  // only the middle of the gradient.
  return Lerp(theme::kAccent, theme::kAccentSoft, y);
}

// A box and its lid, with gaps where the ribbon runs, and a bow on top.
Shape Gift() {
  Shape wrapped = Union({RoundedBox(0.12f, 0.50f, 0.88f, 0.68f, 0.03f),
                         RoundedBox(0.18f, 0.10f, 0.82f, 0.48f, 0.03f)});
  Shape ribbonGaps = Union(
      {RoundedBox(0.455f, 0.0f, 0.545f, 1.0f, 0.0f), RoundedBox(0.0f, 0.48f, 1.0f, 0.50f, 0.0f)});
  Shape bow = Union({Ring(0.36f, 0.78f, 0.12f, 0.055f), Ring(0.64f, 0.78f, 0.12f, 0.055f)});
  // The bow joins after the cut: its left loop reaches x = 0.48, which the upright ribbon gap,
  // starting at 0.455, would otherwise trim.
  return Union({Minus(wrapped, ribbonGaps), bow});
}

Shape PlayTriangle() {
  return Polygon({{0.30f, 0.18f}, {0.84f, 0.50f}, {0.30f, 0.82f}});
}

// An arrow down onto a tray.
Shape DownloadArrow() {
  // The shaft's round end reaches down to 0.38 - 0.06 = 0.32, inside the arrowhead, so it does not
  // show.
  return Union({Segment({0.5f, 0.86f}, {0.5f, 0.38f}, 0.12f),
                Polygon({{0.26f, 0.46f}, {0.74f, 0.46f}, {0.5f, 0.2f}}),
                Segment({0.16f, 0.12f}, {0.84f, 0.12f}, 0.10f),
                Segment({0.16f, 0.12f}, {0.16f, 0.30f}, 0.10f),
                Segment({0.84f, 0.12f}, {0.84f, 0.30f}, 0.10f)});
}

}  // namespace

// Uses the painter without a shelf, so the icon is painted on each call at whatever size is asked.
// The shirt is filled second to lie over the background, and its 0.8 scale leaves a margin around
// it.
engine::TexturePtr UiArt::DrawAppIcon(int size) {
  return ShapePainter(size, size, "app-icon")
      .Fill(RoundedBox(0, 0, 1, 1, 0.22f),
            [](float, float y) { return Lerp(theme::kBackgroundBottom, theme::kBackgroundTop, y); })
      .Fill(Shirt(0.8f), ShirtColour)
      .GetTexture();
}

UiArt UiArt::Draw(const ArtShelf* shelf) {
  UiArt art;
  // The colour depends on height alone, so 8 columns are enough, while 512 rows keep the steps of
  // the gradient small.
  art.background = ShapePainter(8, 512, "background", shelf)
                       .Fill(Everything(),
                             [](float, float y) {
                               return Lerp(theme::kBackgroundBottom, theme::kBackgroundTop, y);
                             })
                       .MakeSprite();
  // The corner takes 0.4 * 96 = 38.4 pixels, within kCardBorder's 40. A larger radius needs a
  // larger border, or slicing would stretch the curve.
  art.card = ShapePainter(96, 96, "card", shelf)
                 .Fill(RoundedBox(0, 0, 1, 1, 0.4f), engine::Color::White())
                 .MakeSprite();
  // The picture is twice as wide as high; its ends are half circles.
  art.pill = ShapePainter(128, 64, "pill", shelf)
                 .Fill(
                     [](float x, float y) {
                       // Doubling x makes both axes use the same unit, the picture's height, so
                       // the ends are true circles. Their radius of 0.5 is 32 pixels, exactly
                       // kPillBorder.
                       float px = x * 2;  // 0..2 across, 0..1 up
                       if (px >= 0.5f && px <= 1.5f)
                         return true;
                       float cx = px < 0.5f ? 0.5f : 1.5f;
                       // At x = 0.1, px is 0.2 and the left centre 0.5: y = 0.5 gives 0.09 and is
                       // inside, y = 0.95 gives 0.29 and is outside.
                       return (px - cx) * (px - cx) + (y - 0.5f) * (y - 0.5f) <= 0.25f;
                     },
                     engine::Color::White())
                 .MakeSprite();
  art.circle = Icon(shelf, "circle", Circle(0.5f, 0.5f, 0.5f));
  art.logo = ShapePainter(256, 256, "logo", shelf).Fill(Shirt(1), ShirtColour).MakeSprite();
  art.heartFilled = Icon(shelf, "heart-filled", Heart(1.0f));
  // Both hearts scale about the same centre, so the line is about 0.13 thick at the sides and 0.11
  // at the bottom tip.
  art.heartOutline = Icon(shelf, "heart-outline", Minus(Heart(1.0f), Heart(0.72f)));
  art.home = Icon(shelf, "home",
                  Minus(Union({Polygon({{0.12f, 0.52f}, {0.5f, 0.88f}, {0.88f, 0.52f}}),
                               RoundedBox(0.24f, 0.12f, 0.76f, 0.56f, 0.04f)}),
                        RoundedBox(0.42f, 0.12f, 0.58f, 0.38f, 0.03f)));
  art.music = Icon(shelf, "music", Note());
  art.musicOff = Icon(shelf, "music-off", Slashed(Note()));
  // Both rings are centred at 0.50, close to the speaker's right edge at 0.52; cutting them at
  // 0.58 and 0.62 leaves arcs clear of it.
  Shape speaker = Union({Speaker(), RightOf(Ring(0.50f, 0.5f, 0.24f, 0.17f), 0.58f),
                         RightOf(Ring(0.50f, 0.5f, 0.38f, 0.31f), 0.62f)});
  art.sound = Icon(shelf, "sound", speaker);
  art.soundOff = Icon(shelf, "sound-off",
                      Union({Speaker(), Segment({0.62f, 0.38f}, {0.86f, 0.62f}, 0.08f),
                             Segment({0.62f, 0.62f}, {0.86f, 0.38f}, 0.08f)}));
  art.close = Icon(shelf, "close",
                   Union({Segment({0.28f, 0.28f}, {0.72f, 0.72f}, 0.11f),
                          Segment({0.28f, 0.72f}, {0.72f, 0.28f}, 0.11f)}));
  art.spinner =
      ShapePainter(128, 128, "spinner", shelf)
          .Fill(Ring(0.5f, 0.5f, 0.46f, 0.34f),
                [](float x, float y) {
                  float angle = std::atan2(y - 0.5f, x - 0.5f);
                  // Maps -pi..pi to 0..1, so the ring starts clear at the left and grows solid
                  // counter-clockwise until it meets its start. Squaring keeps the tail faint: at
                  // the right t is 0.5 and alpha 0.25.
                  float t = (angle + std::numbers::pi_v<float>) / (2 * std::numbers::pi_v<float>);
                  return engine::Color(1, 1, 1, t * t);
                })
          .MakeSprite();
  // The fills lie over one another in this order: the tile, then the hills and the disc above
  // them.
  art.picture =
      ShapePainter(96, 96, "picture", shelf)
          .Fill(RoundedBox(0, 0, 1, 1, 0.2f), theme::kIconSlot)
          .Fill(
              Polygon(
                  {{0.18f, 0.22f}, {0.42f, 0.55f}, {0.58f, 0.38f}, {0.68f, 0.48f}, {0.84f, 0.22f}}),
              engine::Color(0.78f, 0.76f, 0.88f, 1))
          .Fill(Circle(0.68f, 0.72f, 0.09f), engine::Color(0.78f, 0.76f, 0.88f, 1))
          .MakeSprite();
  art.gift = Icon(shelf, "gift", Gift());
  art.play = Icon(shelf, "play", PlayTriangle());
  art.download = Icon(shelf, "download", DownloadArrow());
  // Needs `art.logo` set above. Pictures skips index 0, so another picture put first would be left
  // out of its list.
  art.logoVariants.push_back(art.logo);
  const std::pair<const char*, std::pair<engine::Color, engine::Color>> variants[] = {
      {"logo-sky", {engine::Color(0.22f, 0.58f, 0.98f, 1), engine::Color(0.76f, 0.90f, 1.0f, 1)}},
      {"logo-teal", {engine::Color(0.10f, 0.68f, 0.66f, 1), engine::Color(0.70f, 0.95f, 0.90f, 1)}},
      {"logo-amber", {engine::Color(0.98f, 0.62f, 0.16f, 1), engine::Color(1.0f, 0.88f, 0.58f, 1)}},
  };
  // Each variant has the logo's shape and size, so only its name tells it apart on the shelf; a
  // repeated name would also make ArtShelf::Format fail.
  for (const auto& [name, colours] : variants) {
    const auto [bottom, top] = colours;
    art.logoVariants.push_back(
        ShapePainter(256, 256, name, shelf)
            .Fill(Shirt(1), [bottom, top](float, float y) { return Lerp(bottom, top, y); })
            .MakeSprite());
  }
  return art;
}

std::vector<engine::TexturePtr> UiArt::Pictures() const {
  std::vector<engine::TexturePtr> pictures;
  // Call this only on a result of Draw, since every sprite is dereferenced. A picture added to
  // Draw must be added here as well, except for logo variants, which the loop below picks up.
  for (const engine::SpritePtr& sprite :
       {background, card, pill, circle, logo, heartOutline, heartFilled, home, music, musicOff,
        sound, soundOff, close, spinner, picture, gift, play, download}) {
    pictures.push_back(sprite->GetTexture());
  }
  // The first variant is the logo itself.
  for (std::size_t i = 1; i < logoVariants.size(); ++i)
    pictures.push_back(logoVariants[i]->GetTexture());
  return pictures;
}

}  // namespace wardlux::scenes
