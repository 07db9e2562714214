/*
 * Gathers the shirt editor's files into one struct, which is returned even when some or all of
 * them fail to load. Two local helpers do the reading: one returns a picture or null, the other
 * fills a model in place. Both, like the palette step, add a message to the same problem list, so
 * a failed load does not stop the steps after it.
 */
#include "scenes/editor_assets.h"

#include "engine/media/color_palette.h"
#include "engine/media/picture_file.h"
#include "engine/render/model_file.h"

namespace wardlux::scenes {

namespace {

// In the order the palettes offer them.
constexpr const char* kTextures[] = {"stripes", "checks", "dots", "camouflage",
                                     "denim",   "plaid",  "waves"};
constexpr const char* kOverlays[] = {"star_badge", "heart", "lightning", "smiley", "wardlux_logo"};

}  // namespace

EditorAssets EditorAssets::Load(const std::filesystem::path& assetRoot) {
  EditorAssets assets;
  const std::filesystem::path folder = assetRoot / "assets" / "editor";
  auto picture = [&](const std::filesystem::path& path) -> engine::TexturePtr {
    engine::Result<engine::TexturePtr> loaded = engine::LoadPictureFile(path);
    if (!loaded) {
      assets.problems.push_back("The shirt editor goes without a picture: " +
                                loaded.ErrorMessage());
      return nullptr;
    }
    return *loaded;
  };
  assets.shirtTemplate = picture(folder / "template.png");
  assets.mask = picture(folder / "template_mask.png");
  for (const char* name : kTextures) {
    // A picture that failed is skipped, so the list has no null entries but its positions can
    // shift: without "checks", "dots" moves from index 2 to 1.
    if (engine::TexturePtr texture = picture(folder / "textures" / (std::string(name) + ".png")))
      assets.textures.push_back(std::move(texture));
  }
  for (const char* name : kOverlays) {
    if (engine::TexturePtr overlay = picture(folder / "overlays" / (std::string(name) + ".png")))
      assets.overlays.push_back(std::move(overlay));
  }
  if (auto palette = engine::LoadColorPaletteFile(folder / "colors.json")) {
    for (const engine::PaletteColor& entry : *palette)
      assets.colors.push_back(entry.color);
  } else {
    assets.problems.push_back("The shirt editor has no colours: " + palette.ErrorMessage());
  }
  auto model = [&](const char* name, engine::Model& into) {
    if (auto loaded = engine::LoadModelFile(folder / name)) {
      // Assigned only on success; after a failure the model stays as it was default-constructed.
      into = std::move(*loaded);
    } else {
      assets.problems.push_back("The shirt editor goes without an avatar: " +
                                loaded.ErrorMessage());
    }
  };
  model("avatar_3d.json", assets.avatar3D);
  model("avatar_2d.json", assets.avatar2D);
  return assets;
}

}  // namespace wardlux::scenes
