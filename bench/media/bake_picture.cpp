// The templates come from the sample content's own template art, so panels,
// seams and anti-aliased edges sit where a real bake has them; the denim
// and the grainy ground are laid over it here, since the sample fabrics are
// all clean vector patterns.

#include "bench/media/bake_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "tools/sample_content/split_mix.h"
#include "tools/sample_content/template_art.h"

namespace wardlux::bench {
namespace {

constexpr std::array kPictures = {BakePicture::kFlat, BakePicture::kStripes, BakePicture::kCamo,
                                  BakePicture::kDenim, BakePicture::kGrainy};

engine::TexturePtr Template(tools::FabricPattern pattern, engine::Color base, engine::Color accent,
                            float scale) {
  tools::RewardStyle style;
  style.fabric = {pattern, base, accent, scale, 7};
  style.emblem = tools::Emblem::kStar;
  engine::Result<engine::TexturePtr> texture = tools::DrawShirtTemplate(style);
  if (!texture) {
    std::fprintf(stderr, "template: %s\n", texture.ErrorMessage().c_str());
    std::abort();
  }
  return std::move(*texture);
}

std::uint8_t Clamp(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// A twill weave (diagonal ribs three pixels apart) and grain over every
// painted pixel; the ground stays transparent.
engine::TexturePtr Denim() {
  engine::TexturePtr texture =
      Template(tools::FabricPattern::kSolid, {0.2f, 0.32f, 0.52f}, {0.3f, 0.4f, 0.6f}, 16);
  tools::SplitMix grain(0xde71);
  constexpr int kRib[] = {12, 2, -10};
  for (int y = 0; y < texture->Height(); ++y) {
    for (int x = 0; x < texture->Width(); ++x) {
      engine::Color32 pixel = texture->GetPixel(x, y);
      if (pixel.a == 0)
        continue;
      int shade = kRib[(x + y) % 3] + static_cast<int>(grain.Next() % 25) - 12;
      texture->SetPixel(
          x, y, {Clamp(pixel.r + shade), Clamp(pixel.g + shade), Clamp(pixel.b + shade), pixel.a});
    }
  }
  return texture;
}

// The denim template laid over a light grey ground with a little grain in
// every pixel, as a scanner or a paper texture leaves it.
engine::TexturePtr Grainy() {
  engine::TexturePtr texture = Denim();
  tools::SplitMix grain(0x9a17);
  for (engine::Color32& pixel : texture->MutablePixels()) {
    const int ground = 200 + static_cast<int>(grain.Next() % 6);
    auto over = [&](int channel, int groundChannel) {
      return Clamp((channel * pixel.a + groundChannel * (255 - pixel.a) + 127) / 255);
    };
    pixel = {over(pixel.r, ground), over(pixel.g, ground), over(pixel.b, ground + 5), 255};
  }
  return texture;
}

engine::TexturePtr Draw(BakePicture picture) {
  switch (picture) {
    case BakePicture::kFlat:
      return Template(tools::FabricPattern::kSolid, {0.85f, 0.2f, 0.25f}, {1, 1, 1}, 16);
    case BakePicture::kStripes:
      return Template(tools::FabricPattern::kStripes, {0.96f, 0.45f, 0.3f}, {1.0f, 0.78f, 0.35f},
                      18);
    case BakePicture::kCamo:
      return Template(tools::FabricPattern::kCamo, {0.42f, 0.5f, 0.3f}, {0.28f, 0.36f, 0.2f}, 22);
    case BakePicture::kDenim:
      return Denim();
    case BakePicture::kGrainy:
      return Grainy();
  }
  std::abort();
}

}  // namespace

std::span<const BakePicture> AllBakePictures() {
  return kPictures;
}

std::string_view BakePictureName(BakePicture picture) {
  switch (picture) {
    case BakePicture::kFlat:
      return "flat";
    case BakePicture::kStripes:
      return "stripes";
    case BakePicture::kCamo:
      return "camo";
    case BakePicture::kDenim:
      return "denim";
    case BakePicture::kGrainy:
      return "grainy";
  }
  return "?";
}

const engine::Texture& BakePictureTexture(BakePicture picture) {
  static std::array<engine::TexturePtr, kPictures.size()> drawn;
  engine::TexturePtr& texture = drawn[static_cast<std::size_t>(picture)];
  if (!texture)
    texture = Draw(picture);
  return *texture;
}

}  // namespace wardlux::bench
