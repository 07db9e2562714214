// Glyph placement on screen for laid-out text.

#include "engine/render/text_drawing.h"

#include <cmath>

namespace wardlux::engine {
namespace {

const Rect kWholeTexture{0, 0, 1, 1};

// A colour glyph keeps its own colours; the text's opacity still fades it.
Color ColorGlyphTint(const Color& textColor) {
  return {1, 1, 1, textColor.a};
}

bool IsUnitPlacement(const TextPlacement& p) {
  constexpr float kTolerance = 1e-4f;
  return std::fabs(p.axisX.x - 1) < kTolerance && std::fabs(p.axisX.y) < kTolerance &&
         std::fabs(p.axisY.x) < kTolerance && std::fabs(p.axisY.y - 1) < kTolerance;
}

}  // namespace

void DrawText(Painter& painter, const TextLayout& layout, const TextPlacement& placement,
              const Color& color) {
  if (color.a <= 0)
    return;
  if (IsUnitPlacement(placement)) {
    const PixelRect& clip = painter.Clip();
    for (const TextLine& line : layout.Lines()) {
      const int baseline = static_cast<int>(std::floor(placement.origin.y + line.baseline + 0.5f));
      // A line wholly above or below the clip is skipped without looking at
      // its glyphs; the reach of the tallest glyph from any face decides.
      if (baseline - layout.InkDescent() - 1 >= clip.y1 ||
          baseline + layout.InkAscent() + 1 < clip.y0)
        continue;
      for (std::size_t i = line.first; i < line.first + line.count; ++i) {
        const PlacedGlyph& placed = layout.Glyphs()[i];
        const Glyph& glyph = *placed.glyph;
        const int pen = static_cast<int>(std::floor(placement.origin.x + placed.x + 0.5f));
        if (glyph.color) {
          // The same pixels DrawCoverage would fill: columns from the left,
          // rows below the top.
          const Rect pixels(static_cast<float>(pen + glyph.left),
                            static_cast<float>(baseline + glyph.top - glyph.height),
                            static_cast<float>(glyph.width), static_cast<float>(glyph.height));
          painter.DrawQuad(*glyph.color, ScreenQuad::FromRect(pixels), kWholeTexture,
                           ColorGlyphTint(color));
          continue;
        }
        painter.DrawCoverage(glyph.Bitmap(), pen + glyph.left, baseline + glyph.top, color);
      }
    }
    return;
  }
  for (const PlacedGlyph& placed : layout.Glyphs()) {
    const Glyph& glyph = *placed.glyph;
    const float left = placed.x + static_cast<float>(glyph.left);
    const float top = placed.baseline + static_cast<float>(glyph.top);
    const float right = left + static_cast<float>(glyph.width);
    const float bottom = top - static_cast<float>(glyph.height);
    auto at = [&](float x, float y) {
      return placement.origin + placement.axisX * x + placement.axisY * y;
    };
    ScreenQuad quad{{at(left, bottom), at(left, top), at(right, top), at(right, bottom)}};
    if (glyph.color)
      painter.DrawQuad(*glyph.color, quad, kWholeTexture, ColorGlyphTint(color));
    else
      painter.DrawCoverageQuad(glyph.Bitmap(), quad, color);
  }
}

}  // namespace wardlux::engine
