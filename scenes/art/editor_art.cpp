/*
 * Builds the editor's white icons and its two sliced outlines by joining and cutting shapes, then
 * filling each result once. The shapes are put together even when the shelf supplies the picture;
 * the painter then ignores the fill. A picture's name and size are its key on the shelf, so a
 * changed shape does not show while an older picture is still found there. Pictures returns the
 * textures in the form ArtShelf::Format takes.
 */
#include "scenes/art/editor_art.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "scenes/art/shape_painter.h"

namespace wardlux::scenes {

namespace {

using namespace shapes;

engine::SpritePtr Icon(const ArtShelf* shelf, const char* name, const Shape& shape) {
  return ShapePainter(128, 128, name, shelf).Fill(shape, engine::Color::White()).MakeSprite();
}

Shape Shirt() {
  return Polygon({{0.22f, 0.86f},
                  {0.38f, 0.86f},
                  {0.50f, 0.76f},
                  {0.62f, 0.86f},
                  {0.78f, 0.86f},
                  {0.96f, 0.66f},
                  {0.84f, 0.54f},
                  {0.74f, 0.61f},
                  {0.74f, 0.12f},
                  {0.26f, 0.12f},
                  {0.26f, 0.61f},
                  {0.16f, 0.54f},
                  {0.04f, 0.66f}});
}

// The arc of a circle between two angles (degrees, counter-clockwise from
// +x), `width` thick.
Shape Arc(float cx, float cy, float radius, float width, float fromDegrees, float toDegrees) {
  // A plain function makes a Shape without bounds, so a union holding an arc has none either and
  // the painter tests the whole picture.
  return [=](float x, float y) {
    const float distance = std::hypot(x - cx, y - cy);
    if (std::fabs(distance - radius) > width * 0.5f)
      return false;
    float angle = std::atan2(y - cy, x - cx) * 180.0f / std::numbers::pi_v<float>;
    // atan2 gives -180 to 180, so -90 becomes 270 here. The range asked for must therefore lie
    // within 0 to 360 and cannot run across +x.
    if (angle < 0)
      angle += 360.0f;
    return angle >= fromDegrees && angle <= toDegrees;
  };
}

// An outline of a rounded square, `width` thick, for sliced frames.
Shape Outline(float radius, float width) {
  // Taking the width off the inner radius gives both corners one centre, which keeps the line even
  // round the bend; `radius` must not be below `width`.
  return Minus(RoundedBox(0, 0, 1, 1, radius),
               RoundedBox(width, width, 1 - width, 1 - width, radius - width));
}

}  // namespace

EditorArt EditorArt::Draw(const ArtShelf* shelf) {
  EditorArt art;
  // The shirt with a pencil laid across its lower right, cut out of it.
  const Shape pencil = Union({Segment({0.56f, 0.20f}, {0.92f, 0.56f}, 0.13f),
                              Polygon({{0.46f, 0.10f}, {0.60f, 0.15f}, {0.51f, 0.24f}})});
  // The pencil's own line, but wider: (0.25 - 0.13) / 2 leaves 0.06 clear on either side, about
  // 7.7 of 128 pixels.
  const Shape pencilGap = Segment({0.56f, 0.20f}, {0.92f, 0.56f}, 0.25f);
  art.design =
      Icon(shelf, "design",
           Union({Minus(Shirt(), Union({pencilGap, Circle(0.47f, 0.14f, 0.1f)})), pencil}));
  art.back = Icon(shelf, "back",
                  Union({Segment({0.24f, 0.5f}, {0.80f, 0.5f}, 0.12f),
                         Segment({0.24f, 0.5f}, {0.50f, 0.76f}, 0.12f),
                         Segment({0.24f, 0.5f}, {0.50f, 0.24f}, 0.12f)}));
  art.save = Icon(shelf, "save",
                  Union({Segment({0.5f, 0.84f}, {0.5f, 0.38f}, 0.11f),
                         Segment({0.5f, 0.34f}, {0.30f, 0.54f}, 0.11f),
                         Segment({0.5f, 0.34f}, {0.70f, 0.54f}, 0.11f),
                         Segment({0.16f, 0.30f}, {0.16f, 0.14f}, 0.10f),
                         Segment({0.16f, 0.14f}, {0.84f, 0.14f}, 0.10f),
                         Segment({0.84f, 0.14f}, {0.84f, 0.30f}, 0.10f)}));
  art.confirm = Icon(shelf, "confirm",
                     Union({Segment({0.20f, 0.52f}, {0.42f, 0.30f}, 0.13f),
                            Segment({0.42f, 0.30f}, {0.82f, 0.72f}, 0.13f)}));
  art.remove = Icon(shelf, "remove",
                    Union({RoundedBox(0.26f, 0.12f, 0.74f, 0.66f, 0.06f),
                           RoundedBox(0.18f, 0.70f, 0.82f, 0.78f, 0.03f),
                           RoundedBox(0.40f, 0.78f, 0.60f, 0.86f, 0.03f)}));
  // The arc begins at 60 degrees, near (0.65, 0.76), so the arrowhead covers that end.
  art.rotate = Icon(shelf, "rotate",
                    Union({Arc(0.5f, 0.5f, 0.30f, 0.11f, 60, 360),
                           Polygon({{0.62f, 0.92f}, {0.62f, 0.58f}, {0.90f, 0.75f}})}));
  art.resize = Icon(shelf, "resize",
                    Union({Segment({0.24f, 0.24f}, {0.76f, 0.76f}, 0.11f),
                           Polygon({{0.14f, 0.14f}, {0.50f, 0.18f}, {0.18f, 0.50f}}),
                           Polygon({{0.86f, 0.86f}, {0.50f, 0.82f}, {0.82f, 0.50f}})}));
  // The corner takes 0.34 * 128 = 43.5 pixels, just within kMarkerBorder, so slicing stretches
  // only straight edges.
  art.marker = ShapePainter(128, 128, "marker", shelf)
                   .Fill(Outline(0.34f, 0.07f), engine::Color::White())
                   .MakeSprite();
  art.frame = ShapePainter(64, 64, "frame", shelf)
                  .Fill(Outline(0.2f, 0.05f), engine::Color::White())
                  .MakeSprite();
  return art;
}

std::vector<engine::TexturePtr> EditorArt::Pictures() const {
  std::vector<engine::TexturePtr> pictures;
  // Each sprite is dereferenced, so the struct must come from Draw. A new picture has to be listed
  // here too.
  for (const engine::SpritePtr& sprite :
       {design, back, save, confirm, remove, rotate, resize, marker, frame}) {
    pictures.push_back(sprite->GetTexture());
  }
  return pictures;
}

}  // namespace wardlux::scenes
