/*
 * Cuts each template panel to the paintable region of its body part and converts between the
 * template's coordinate forms. Panels come with y from the top, regions with y from the bottom, so
 * panels are flipped before the two are compared.
 */
#include "tools/editor_assets/template_regions.h"

#include <algorithm>

namespace wardlux::tools {
namespace {

engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  const float right = std::min(a.XMax(), b.XMax());
  const float top = std::min(a.YMax(), b.YMax());
  // Clamped at zero because two negative sides would multiply to a positive area and pass for an
  // overlap in TemplateFaces.
  return {x, y, std::max(0.0f, right - x), std::max(0.0f, top - y)};
}

}  // namespace

engine::Rect FromTopRow(const engine::Rect& pixels) {
  return {pixels.x, static_cast<float>(kTemplateHeight) - pixels.y - pixels.height, pixels.width,
          pixels.height};
}

engine::Rect TemplateUvs(const engine::Rect& pixels) {
  const auto width = static_cast<float>(kTemplateWidth);
  const auto height = static_cast<float>(kTemplateHeight);
  return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

std::vector<TemplateFace> TemplateFaces() {
  std::vector<TemplateFace> faces;
  for (const TemplatePanel& panel : kTemplatePanels) {
    // The panel is given from the top row; the same conversion turns it
    // round, as it is its own inverse.
    const engine::Rect pixels = FromTopRow({panel.x, panel.y, panel.width, panel.height});
    TemplateFace best{panel.part, panel.side, {}, {}};
    for (const TemplateRegion& region : kTemplateRegions) {
      if (region.part != panel.part)
        continue;
      const engine::Rect cut = Intersection(pixels, region.pixels);
      // The region with the largest overlap wins, and the earlier one on a tie. A panel that
      // overlaps no region of its part keeps empty rectangles.
      if (cut.width * cut.height > best.pixels.width * best.pixels.height) {
        best.pixels = cut;
        best.region = region.pixels;
      }
    }
    faces.push_back(best);
  }
  return faces;
}

// Falls back to the first face when nothing matches, so `faces` must not be empty. The reference
// points into the vector and lasts only as long as its elements do.
const TemplateFace& FindTemplateFace(const std::vector<TemplateFace>& faces, TemplatePart part,
                                     TemplateSide side) {
  for (const TemplateFace& face : faces) {
    if (face.part == part && face.side == side)
      return face;
  }
  return faces.front();
}

}  // namespace wardlux::tools
