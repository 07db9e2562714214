// Reward picture drawings. The template panels follow the usual shirt
// template layout, so the full pictures look like what a shirt maker
// uploads and can be tried in the editor as overlays.

#include "tools/sample_content/template_art.h"

#include <cmath>
#include <numbers>

#include "tools/sample_content/art_color.h"
#include "tools/sample_content/canvas.h"
#include "tools/sample_content/clothing_outlines.h"
#include "tools/sample_content/template_layout.h"

namespace wardlux::tools {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Takes centre and radius in canvas pixels and paints the larger disc first, since later fills
// cover it. The star sits on a disc in the ring colour; for the circle that colour fills the inner
// disc, 14.88 pixels in radius when radius is 24, and the darker shade remains as a rim.
void DrawEmblem(Canvas& canvas, const RewardStyle& style, engine::Vector2 centre, float radius) {
  const engine::Color ring = Lighter(style.fabric.accent, 0.25f);
  switch (style.emblem) {
    case Emblem::kStar:
      canvas.Fill(Shape::Ellipse(centre, radius, radius), ring);
      canvas.Fill(Shape::Polygon(StarOutline(centre, radius * 0.72f, radius * 0.3f)),
                  Darker(style.fabric.accent, 0.45f));
      break;
    case Emblem::kCircle:
      canvas.Fill(Shape::Ellipse(centre, radius, radius), Darker(style.fabric.accent, 0.35f));
      canvas.Fill(Shape::Ellipse(centre, radius * 0.62f, radius * 0.62f), ring);
      break;
    case Emblem::kNone:
      break;
  }
}

}  // namespace

engine::Result<engine::TexturePtr> DrawRewardPreview(const RewardStyle& style) {
  const float size = static_cast<float>(kPreviewSize);
  Canvas canvas(kPreviewSize, kPreviewSize, engine::Color::Clear());
  const engine::Color top = Lighter(style.backdrop, 0.35f);
  const engine::Color bottom = style.backdrop;
  // Steps of 16 rows split the 256 into bands 0 to 15, so dividing by 15 takes the mix from
  // exactly 0 in the first band to exactly 1 in the last.
  canvas.Fill(Shape::Rectangle(0, 0, size, size),
              [top, bottom](float, float y) { return Mix(top, bottom, std::floor(y / 16) / 15); });
  canvas.Fill(Shape::Ellipse({0.5f, 0.91f}, 0.3f, 0.04f).Scaled(size, size),
              engine::Color(0, 0, 0, 0.14f));
  // The copy lets the preview use three quarters of the scale while the caller's style stays
  // unchanged.
  Fabric fabric = style.fabric;
  fabric.scale = style.fabric.scale * 0.75f;
  canvas.Fill(Shape::Polygon(ShirtOutline()).Scaled(size, size), fabric.AsPaint());
  canvas.Fill(Shape::Rectangle(0.28f, 0.82f, 0.44f, 0.05f).Scaled(size, size),
              Darker(fabric.base, 0.25f));
  canvas.Fill(Shape::Polyline(ShirtNeckline(), 0.03f).Scaled(size, size),
              Darker(fabric.base, 0.35f));
  // DrawEmblem does no scaling, so the unit values are multiplied out here: centre (128, 120.3),
  // radius 21.76.
  DrawEmblem(canvas, style, {0.5f * size, 0.47f * size}, 0.085f * size);
  canvas.Fill(Shape::Outline(ShirtOutline(), 0.016f).Scaled(size, size), Darker(fabric.base, 0.6f));
  return canvas.ToTexture();
}

engine::Result<engine::TexturePtr> DrawShirtTemplate(const RewardStyle& style) {
  Canvas canvas(kTemplateWidth, kTemplateHeight, engine::Color::Clear());
  const Fabric& fabric = style.fabric;
  const Paint cloth = fabric.AsPaint();
  const engine::Color band = Darker(fabric.base, 0.28f);
  const engine::Color seam = Darker(fabric.base, 0.6f);
  for (const TemplatePanel& panel : kTemplatePanels) {
    canvas.Fill(Shape::Rectangle(panel.x, panel.y, panel.width, panel.height), cloth);
    if (IsSideFace(panel.side)) {
      canvas.Fill(Shape::Rectangle(panel.x, panel.y + panel.height - 12, panel.width, 12), band);
    }
  }
  // Angles from pi to 2 pi run from the left over the top to the right, so both half ellipses
  // below stand on this panel's lower edge, centred at (295, 72).
  const TemplatePanel& top = FindTemplatePanel(TemplatePart::kTorso, TemplateSide::kTop);
  // The collar: the neck opening seen from above, at the front edge.
  canvas.Fill(
      Shape::EllipseSegment({top.x + top.width / 2, top.y + top.height}, 30, 26, kPi, 2 * kPi),
      band);
  canvas.Fill(
      Shape::EllipseSegment({top.x + top.width / 2, top.y + top.height}, 22, 18, kPi, 2 * kPi),
      Darker(fabric.base, 0.5f));
  const TemplatePanel& front = FindTemplatePanel(TemplatePart::kTorso, TemplateSide::kFront);
  // Offsets 44 and 84 lie 20 either side of the middle, 64, which gives a V from (275, 74) down to
  // (295, 90) and up to (315, 74).
  canvas.Fill(
      Shape::Polyline(
          {{front.x + 44, front.y}, {front.x + 64, front.y + 16}, {front.x + 84, front.y}}, 5),
      band);
  DrawEmblem(canvas, style, {front.x + front.width / 2, front.y + 58}, 24);
  const TemplatePanel& back = FindTemplatePanel(TemplatePart::kTorso, TemplateSide::kBack);
  canvas.Fill(Shape::Rectangle(back.x + 44, back.y + 4, 40, 6), band);
  // A second pass keeps the seams above the hems and emblem. Insetting a 2 pixel stroke by 1 holds
  // it inside the panel, out of the gap between neighbours.
  for (const TemplatePanel& panel : kTemplatePanels) {
    canvas.Fill(Shape::Outline({{panel.x + 1, panel.y + 1},
                                {panel.x + panel.width - 1, panel.y + 1},
                                {panel.x + panel.width - 1, panel.y + panel.height - 1},
                                {panel.x + 1, panel.y + panel.height - 1}},
                               2),
                WithAlpha(seam, 0.85f));
  }
  return canvas.ToTexture();
}

}  // namespace wardlux::tools
