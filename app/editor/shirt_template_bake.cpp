#include "app/editor/shirt_template_bake.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace wardlux::app {

namespace {

constexpr std::array kRegions{
    TemplateRegion{BodyPart::kTorso, {166, 358, 387, 126}, {166, 358}},
    TemplateRegion{BodyPart::kTorso, {232, 487, 127, 64}, {232, 487}},
    TemplateRegion{BodyPart::kTorso, {232, 291, 126, 63}, {232, 291}},
    TemplateRegion{BodyPart::kLeftArm, {308, 10, 63, 259}, {308, 10}},
    TemplateRegion{BodyPart::kLeftArm, {371, 76, 199, 128}, {371, 76}},
    TemplateRegion{BodyPart::kRightArm, {217, 10, 64, 260}, {217, 10}},
    TemplateRegion{BodyPart::kRightArm, {19, 76, 198, 128}, {19, 76}},
};

// The mask rule on the colour as 0..1, as the mask's pixels are read.
bool Paintable(engine::Color32 maskPixel) {
  return maskPixel.ToColor().r > 0.5f;
}

// Truncated towards zero, as the region's floats are turned into pixels;
// values beyond any picture are held off so that sums cannot overflow.
int Whole(float value) {
  if (!std::isfinite(value))
    return 0;
  constexpr float kLimit = 1 << 24;
  return static_cast<int>(value < -kLimit ? -kLimit : (value > kLimit ? kLimit : value));
}

}  // namespace

std::span<const TemplateRegion> TemplateRegions() {
  return kRegions;
}

void CopyMaskedRegion(engine::Texture& target, const engine::Texture& source,
                      std::span<const engine::Color32> maskPixels, int maskWidth,
                      engine::Rect sourceRect, engine::Vector2 targetPosition) {
  const int x0 = Whole(sourceRect.x);
  const int y0 = Whole(sourceRect.y);
  const int tx = Whole(targetPosition.x);
  const int ty = Whole(targetPosition.y);
  const int width = Whole(sourceRect.width);
  const int height = Whole(sourceRect.height);
  if (maskWidth <= 0)
    return;
  for (int i = 0; i < width; ++i) {
    const int maskX = x0 + i;
    // A column outside the mask's rows would read the next row's pixels.
    if (maskX < 0 || maskX >= maskWidth)
      continue;
    for (int j = 0; j < height; ++j) {
      const int maskY = y0 + j;
      if (maskY < 0)
        continue;
      const std::size_t index = static_cast<std::size_t>(maskY) * maskWidth + maskX;
      if (index >= maskPixels.size())
        break;
      if (Paintable(maskPixels[index]))
        target.SetPixel(tx + i, ty + j, source.GetPixel(x0 + i, y0 + j));
    }
  }
}

engine::Result<engine::TexturePtr> BakeShirtTemplate(const engine::Texture& shirtTemplate,
                                                     const engine::Texture& mask,
                                                     const PartFills& fills) {
  const int width = shirtTemplate.Width();
  const int height = shirtTemplate.Height();
  if (mask.Width() != width || mask.Height() != height) {
    return engine::Error{"the mask is " + std::to_string(mask.Width()) + " x " +
                         std::to_string(mask.Height()) + " pixels but the template is " +
                         std::to_string(width) + " x " + std::to_string(height)};
  }
  std::span<const engine::Color32> templatePixels = shirtTemplate.Pixels();
  engine::Result<engine::TexturePtr> result = engine::Texture::FromPixels(
      width, height, std::vector<engine::Color32>(templatePixels.begin(), templatePixels.end()));
  if (!result)
    return result.GetError();
  engine::Texture& baked = **result;
  std::span<const engine::Color32> maskPixels = mask.Pixels();
  for (BodyPart part : {BodyPart::kTorso, BodyPart::kLeftArm, BodyPart::kRightArm}) {
    const engine::Texture* fill = fills[static_cast<std::size_t>(part)];
    if (!fill)
      continue;
    for (const TemplateRegion& region : kRegions) {
      if (region.part == part) {
        CopyMaskedRegion(baked, *fill, maskPixels, width, region.sourceRect, region.targetPosition);
      }
    }
  }
  return result;
}

}  // namespace wardlux::app
