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
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/picture_file.h"

#include "tools/sample_content/split_mix.h"
#include "tools/sample_content/template_art.h"

namespace wardlux::bench {
namespace {

// Produces the pictures the PNG benchmarks encode, each drawn on first request and then kept. A
// request goes through a cache indexed by the enum value to a switch that picks one of two routes:
// a bake, which copies fills through a mask onto the editor's template, or a drawn shirt template,
// which may get weave and grain on top. Noise comes from generators with fixed seeds, and a
// picture that can't be loaded or drawn ends the program. This array lists the enumerators in
// their declared order, and its size is also the cache's size, so a new picture must be added here
// too.
constexpr std::array kPictures = {BakePicture::kEditorColour,    BakePicture::kEditorPatterns,
                                  BakePicture::kEditorCamoDenim, BakePicture::kFlat,
                                  BakePicture::kStripes,         BakePicture::kCamo,
                                  BakePicture::kDenim,           BakePicture::kGrainy};

engine::TexturePtr EditorPicture(const std::string& name) {
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  const std::filesystem::path path =
      std::filesystem::path(source ? source : ".") / "assets" / "editor" / name;
  engine::Result<engine::TexturePtr> picture = engine::LoadPictureFile(path);
  if (!picture) {
    std::fprintf(stderr, "bake: %s (set WARDLUX_SOURCE_DIR)\n", picture.ErrorMessage().c_str());
    std::abort();
  }
  return std::move(*picture);
}

// The bake's regions (x, y from the bottom row, width, height) by part.
struct Region {
  int x, y, width, height;
};
// Each part's rectangles don't overlap one another or those of the other parts, so the order of
// baking doesn't matter. The left arm's first one spans x 308 to 370 and its second starts at 371.
constexpr Region kTorso[] = {{166, 358, 387, 126}, {232, 487, 127, 64}, {232, 291, 126, 63}};
constexpr Region kLeftArm[] = {{308, 10, 63, 259}, {371, 76, 199, 128}};
constexpr Region kRightArm[] = {{217, 10, 64, 260}, {19, 76, 198, 128}};

// The template with the fill's pixels where the mask's red is above half,
// each region taking the fill at the same place, the fill repeating.
void BakeRegions(engine::Texture& result, const engine::Texture& mask, const engine::Texture& fill,
                 std::span<const Region> regions) {
  for (const Region& region : regions) {
    for (int i = 0; i < region.width; ++i) {
      for (int j = 0; j < region.height; ++j) {
        const int x = region.x + i;
        const int y = region.y + j;
        // The mask is a hard switch with no blending: at red 127 the template's pixel stays, at
        // 128 the fill's pixel replaces it, alpha included. The fill is read at picture
        // coordinates, not region ones, so a pattern runs on unbroken from one region to the next.
        if (mask.GetPixel(x, y).r > 127)
          result.SetPixel(x, y, fill.GetPixel(x, y));
      }
    }
  }
}

engine::TexturePtr EditorBake(const engine::TexturePtr& torso, const engine::TexturePtr& leftArm,
                              const engine::TexturePtr& rightArm) {
  const engine::TexturePtr blank = EditorPicture("template.png");
  const engine::TexturePtr mask = EditorPicture("template_mask.png");
  // The bake writes into a copy of the template's pixels, and whatever the mask leaves out shows
  // the template unchanged.
  engine::TexturePtr result =
      engine::Texture::FromPixels(
          blank->Width(), blank->Height(),
          std::vector<engine::Color32>(blank->Pixels().begin(), blank->Pixels().end()))
          .Value();
  BakeRegions(*result, *mask, *torso, kTorso);
  BakeRegions(*result, *mask, *leftArm, kLeftArm);
  BakeRegions(*result, *mask, *rightArm, kRightArm);
  return result;
}

// One pixel is enough for a flat colour, because the bake repeats the fill over the whole region.
engine::TexturePtr ColourFill(engine::Color32 colour) {
  return engine::Texture::Create(1, 1, colour).Value();
}

engine::TexturePtr Template(tools::FabricPattern pattern, engine::Color base, engine::Color accent,
                            float scale) {
  tools::RewardStyle style;
  // Apart from pattern, colours and scale, every template gets the same style values, so
  // differences in file size come from the fabric.
  style.fabric = {pattern, base, accent, scale, 7};
  style.emblem = tools::Emblem::kStar;
  engine::Result<engine::TexturePtr> texture = tools::DrawShirtTemplate(style);
  if (!texture) {
    std::fprintf(stderr, "template: %s\n", texture.ErrorMessage().c_str());
    std::abort();
  }
  return std::move(*texture);
}

// Without the limit, the narrowing cast would wrap: 260 would become 4, a dark speck in a bright
// area.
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
      // Pixels with equal x + y share a rib, which makes the diagonals. The grain adds -12 to 12,
      // so the shade runs from -22 to 24; on the first rib a draw of 20 gives 12 + 20 - 12 = 20.
      // One shade for all three channels changes the brightness and leaves the noise grey.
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
  // Denim() draws a new texture on each call, so painting over it here leaves the cached denim
  // picture alone.
  engine::TexturePtr texture = Denim();
  tools::SplitMix grain(0x9a17);
  for (engine::Color32& pixel : texture->MutablePixels()) {
    const int ground = 200 + static_cast<int>(grain.Next() % 6);
    auto over = [&](int channel, int groundChannel) {
      // Blends by alpha, with 127 added so the division rounds to nearest: channel 100 at alpha
      // 128 over ground 200 gives (12800 + 25400 + 127) / 255 = 150.
      return Clamp((channel * pixel.a + groundChannel * (255 - pixel.a) + 127) / 255);
    };
    // The whole new pixel is built before it is assigned, so all three blends still read the old
    // alpha through the reference.
    pixel = {over(pixel.r, ground), over(pixel.g, ground), over(pixel.b, ground + 5), 255};
  }
  return texture;
}

engine::TexturePtr Draw(BakePicture picture) {
  switch (picture) {
    case BakePicture::kEditorColour: {
      const engine::TexturePtr colour = ColourFill({46, 134, 222, 255});
      return EditorBake(colour, colour, colour);
    }
    case BakePicture::kEditorPatterns:
      return EditorBake(EditorPicture("textures/stripes.png"), EditorPicture("textures/checks.png"),
                        EditorPicture("textures/dots.png"));
    case BakePicture::kEditorCamoDenim: {
      const engine::TexturePtr denim = EditorPicture("textures/denim.png");
      return EditorBake(EditorPicture("textures/camouflage.png"), denim, denim);
    }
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

// The span points at a constant array, so it stays valid and is ready even for the benchmarks
// registered during static initialisation.
std::span<const BakePicture> AllBakePictures() {
  return kPictures;
}

// These names become part of the benchmark names, as in BM_EncodeBakePng/flat/ours, so changing
// one breaks comparison with earlier results.
std::string_view BakePictureName(BakePicture picture) {
  switch (picture) {
    case BakePicture::kEditorColour:
      return "editor_colour";
    case BakePicture::kEditorPatterns:
      return "editor_patterns";
    case BakePicture::kEditorCamoDenim:
      return "editor_camo_denim";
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
  // The reference is to the cache slot itself, so the drawing below fills it for later calls. The
  // benchmarks call this before their timed loops, which keeps drawing out of the measurements.
  engine::TexturePtr& texture = drawn[static_cast<std::size_t>(picture)];
  if (!texture)
    texture = Draw(picture);
  return *texture;
}

}  // namespace wardlux::bench
