#include "app/editor/shirt_template_bake.h"

#include <algorithm>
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

// The same rule on the red byte alone: the least red it takes, worked out
// from the rule itself.
constexpr int FirstPaintableRed() {
  int red = 0;
  while (red < 256 &&
         !(engine::Color32{static_cast<std::uint8_t>(red), 0, 0, 0}.ToColor().r > 0.5f))
    ++red;
  return red;
}
constexpr int kFirstPaintableRed = FirstPaintableRed();

bool Paintable(std::uint8_t maskRed) {
  return maskRed >= kFirstPaintableRed;
}

// Truncated towards zero, as the region's floats are turned into pixels;
// values beyond any picture are held off so that sums cannot overflow.
int Whole(float value) {
  if (!std::isfinite(value))
    return 0;
  constexpr float kLimit = 1 << 24;
  return static_cast<int>(value < -kLimit ? -kLimit : (value > kLimit ? kLimit : value));
}

// Row by row, along the rows as they lie in memory. Every target pixel is
// written at most once and the source is another picture, so the order
// cannot change the result. The source's columns fold once for the region
// and its rows once a row, not once a pixel.
template <typename MaskValue>
void CopyMaskedRows(engine::Texture& target, const engine::Texture& source,
                    std::span<const MaskValue> mask, int maskWidth, engine::Rect sourceRect,
                    engine::Vector2 targetPosition) {
  const int x0 = Whole(sourceRect.x);
  const int y0 = Whole(sourceRect.y);
  const int tx = Whole(targetPosition.x);
  const int ty = Whole(targetPosition.y);
  const int width = Whole(sourceRect.width);
  const int height = Whole(sourceRect.height);
  if (maskWidth <= 0)
    return;
  // Columns inside the mask's rows (one outside would read the next row's
  // pixels) and inside the target.
  const int firstColumn = std::max({0, -x0, -tx});
  const int endColumn = std::min({width, maskWidth - x0, target.Width() - tx});
  const int firstRow = std::max({0, -y0, -ty});
  const int endRow = std::min(height, target.Height() - ty);
  if (firstColumn >= endColumn || firstRow >= endRow)
    return;
  std::vector<int> sourceColumns(static_cast<std::size_t>(endColumn - firstColumn));
  for (int i = firstColumn; i < endColumn; ++i)
    sourceColumns[static_cast<std::size_t>(i - firstColumn)] = source.FoldX(x0 + i);
  const std::span<const engine::Color32> sourcePixels = source.Pixels();
  const std::span<engine::Color32> targetPixels = target.MutablePixels();
  for (int j = firstRow; j < endRow; ++j) {
    // Offsets of the region's first column in the mask and in the target.
    const std::size_t maskAt =
        static_cast<std::size_t>(y0 + j) * static_cast<std::size_t>(maskWidth) +
        static_cast<std::size_t>(x0 + firstColumn);
    if (maskAt >= mask.size())
      break;
    // The mask may end inside its last row.
    const std::size_t columns = std::min(sourceColumns.size(), mask.size() - maskAt);
    const MaskValue* maskRow = mask.data() + maskAt;
    const engine::Color32* sourceRow =
        sourcePixels.data() + static_cast<std::size_t>(source.FoldY(y0 + j)) * source.Width();
    engine::Color32* targetRow = targetPixels.data() +
                                 static_cast<std::size_t>(ty + j) * target.Width() +
                                 static_cast<std::size_t>(tx + firstColumn);
    for (std::size_t i = 0; i < columns; ++i) {
      if (Paintable(maskRow[i]))
        targetRow[i] = sourceRow[sourceColumns[i]];
    }
  }
}

template <typename MaskValue>
void BakeRegions(engine::Texture& baked, std::span<const MaskValue> mask, const PartFills& fills) {
  for (BodyPart part : {BodyPart::kTorso, BodyPart::kLeftArm, BodyPart::kRightArm}) {
    const engine::Texture* fill = fills[static_cast<std::size_t>(part)];
    if (!fill)
      continue;
    for (const TemplateRegion& region : kRegions) {
      if (region.part == part) {
        CopyMaskedRows(baked, *fill, mask, baked.Width(), region.sourceRect, region.targetPosition);
      }
    }
  }
}

engine::Error MaskSizeDiffers(int maskWidth, int maskHeight, int width, int height) {
  return engine::Error{"the mask is " + std::to_string(maskWidth) + " x " +
                       std::to_string(maskHeight) + " pixels but the template is " +
                       std::to_string(width) + " x " + std::to_string(height)};
}

}  // namespace

std::span<const TemplateRegion> TemplateRegions() {
  return kRegions;
}

void CopyMaskedRegion(engine::Texture& target, const engine::Texture& source,
                      std::span<const engine::Color32> maskPixels, int maskWidth,
                      engine::Rect sourceRect, engine::Vector2 targetPosition) {
  CopyMaskedRows(target, source, maskPixels, maskWidth, sourceRect, targetPosition);
}

engine::Result<engine::TexturePtr> BakeShirtTemplate(const engine::Texture& shirtTemplate,
                                                     const engine::Texture& mask,
                                                     const PartFills& fills) {
  const int width = shirtTemplate.Width();
  const int height = shirtTemplate.Height();
  if (mask.Width() != width || mask.Height() != height)
    return MaskSizeDiffers(mask.Width(), mask.Height(), width, height);
  std::span<const engine::Color32> templatePixels = shirtTemplate.Pixels();
  engine::Result<engine::TexturePtr> result = engine::Texture::FromPixels(
      width, height, std::vector<engine::Color32>(templatePixels.begin(), templatePixels.end()));
  if (!result)
    return result.GetError();
  BakeRegions(**result, mask.Pixels(), fills);
  return result;
}

engine::Status BakeShirtTemplateInPlace(engine::Texture& shirtTemplate,
                                        const engine::ChannelPicture& maskRed,
                                        const PartFills& fills) {
  const int width = shirtTemplate.Width();
  const int height = shirtTemplate.Height();
  if (maskRed.width != width || maskRed.height != height ||
      maskRed.values.size() != static_cast<std::size_t>(width) * height) {
    return MaskSizeDiffers(maskRed.width, maskRed.height, width, height);
  }
  BakeRegions(shirtTemplate, std::span<const std::uint8_t>(maskRed.values), fills);
  return engine::Status::Success();
}

}  // namespace wardlux::app
