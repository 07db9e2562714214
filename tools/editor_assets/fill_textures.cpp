// Patterns are functions of the point, so a texture is the function sampled
// over one period of the picture: four by four samples a pixel smooth the
// edges, and a function that repeats every 256 pixels gives a picture that
// repeats without a seam.

#include "tools/editor_assets/fill_textures.h"

#include <algorithm>
#include <cmath>

#include "tools/sample_content/art_color.h"
#include "tools/sample_content/fabric.h"
#include "tools/sample_content/paint.h"
#include "tools/sample_content/value_noise.h"

namespace wardlux::tools {
namespace {

constexpr float kPeriod = static_cast<float>(kFillTextureSize);
constexpr int kSamples = 4;

engine::Result<engine::TexturePtr> Sample(const Paint& paint) {
  std::vector<engine::Color32> pixels;
  pixels.reserve(static_cast<std::size_t>(kFillTextureSize) * kFillTextureSize);
  // Bottom row first, as textures are kept; the patterns are drawn with y
  // from the top like the rest of the art, so row y of the texture is
  // picture row size - 1 - y.
  for (int row = kFillTextureSize - 1; row >= 0; --row) {
    for (int x = 0; x < kFillTextureSize; ++x) {
      engine::Color sum;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const engine::Color c =
              paint(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                    static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
        }
      }
      constexpr float kCount = kSamples * kSamples;
      pixels.push_back(
          engine::Color32::FromColor({sum.r / kCount, sum.g / kCount, sum.b / kCount}));
    }
  }
  return engine::Texture::FromPixels(kFillTextureSize, kFillTextureSize, std::move(pixels));
}

// Woodland camouflage: four colours picked by two layers of blobs.
engine::Color Camouflage(float x, float y) {
  const float large = TileableValueNoise(x, y, 40, kPeriod, 0xca30);
  const float small = TileableValueNoise(x, y, 16, kPeriod, 0xca31);
  const float n = large * 0.7f + small * 0.3f;
  if (n < 0.38f)
    return Rgb(0x4b5b34);
  if (n < 0.52f)
    return Rgb(0x7a7348);
  if (n < 0.64f)
    return Rgb(0x3a2f22);
  return Rgb(0x1f2618);
}

// Denim: a right-hand twill (diagonal ribs four pixels apart, a divisor of
// the picture's size), slubs along the warp threads, a faded mottle and a
// fine grain. The grain is hashed per whole pixel of the period, so it
// repeats too.
engine::Color Denim(float x, float y) {
  const engine::Color indigo = Rgb(0x2f4a73);
  const auto px = static_cast<std::int32_t>(std::floor(x));
  const auto py = static_cast<std::int32_t>(std::floor(y));
  const int rib = ((px + py) % 4 + 4) % 4;
  constexpr float kRibShade[] = {0.10f, 0.04f, -0.05f, -0.09f};
  const float slub = (LatticeUnit(px % kFillTextureSize, 0, 0xde01) - 0.5f) * 0.08f;
  const float mottle = (TileableValueNoise(x, y, 32, kPeriod, 0xde02) - 0.5f) * 0.16f;
  const float grain =
      (LatticeUnit(px % kFillTextureSize, py % kFillTextureSize, 0xde03) - 0.5f) * 0.06f;
  const float shade = kRibShade[rib] + slub + mottle + grain;
  return shade >= 0 ? Lighter(indigo, shade) : Darker(indigo, -shade);
}

}  // namespace

engine::Result<std::vector<NamedPicture>> DrawFillTextures() {
  // Every scale divides 256 by a power of two, and each fabric pattern
  // repeats after one or two of its scales.
  auto fabric = [](FabricPattern pattern, std::uint32_t base, std::uint32_t accent) {
    return [=] { return Sample(Fabric{pattern, Rgb(base), Rgb(accent), 32, 0}.AsPaint()); };
  };
  const PictureRecipe recipes[] = {
      {"stripes", fabric(FabricPattern::kStripes, 0x1d3557, 0xf1faee)},
      {"checks", fabric(FabricPattern::kCheck, 0xc1121f, 0xfdf0d5)},
      {"dots", fabric(FabricPattern::kPolka, 0xf4a6c0, 0xffffff)},
      {"camouflage", [] { return Sample(Camouflage); }},
      {"denim", [] { return Sample(Denim); }},
      {"plaid", fabric(FabricPattern::kPlaid, 0x264d3b, 0xb22234)},
      {"waves", fabric(FabricPattern::kWaves, 0x0b7a99, 0x9be7f0)},
  };
  return DrawNamedPictures(recipes);
}

}  // namespace wardlux::tools
