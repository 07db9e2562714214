#include "tools/editor_assets/editor_assets.h"

#include <string>

#include "engine/render/model_file.h"
#include "tools/editor_assets/avatar_models.h"
#include "tools/editor_assets/blank_template.h"
#include "tools/editor_assets/editor_palette.h"
#include "tools/editor_assets/fill_textures.h"
#include "tools/editor_assets/overlay_stickers.h"
#include "tools/editor_assets/template_regions.h"

namespace wardlux::tools {
namespace {

std::string Readme(const std::vector<FillTexture>& textures,
                   const std::vector<OverlaySticker>& overlays) {
  std::string text = std::string(kEditorAssetsMarker) + "\n\n";
  text +=
      "Made by tools/editor_assets: run `wardlux-make-editor-assets` from the repository root "
      "after building it. The files are generated; change the generator rather than the "
      "files. assets/README.md describes their formats.\n\n";
  text += "- template.png: the blank shirt template, " + std::to_string(kTemplateWidth) + " x " +
          std::to_string(kTemplateHeight) + " RGBA\n";
  text += "- template_mask.png: red 255 where a fill is baked, inside each of the seven regions " +
          std::string("less a seam of ") + std::to_string(kMaskSeam) + " pixels; 0 elsewhere\n";
  text += "- textures/:";
  for (const FillTexture& texture : textures)
    text += " " + texture.name + ".png";
  text += " (" + std::to_string(kFillTextureSize) + " x " + std::to_string(kFillTextureSize) +
          ", tileable)\n";
  text += "- colors.json: the colour palette\n";
  text += "- overlays/:";
  for (const OverlaySticker& overlay : overlays)
    text += " " + overlay.name + ".png";
  text += " (" + std::to_string(kOverlaySize) + " x " + std::to_string(kOverlaySize) +
          ", transparent ground)\n";
  text += "- avatar_3d.json: the blocky avatar, six parts\n";
  text += "- avatar_2d.json: the shirt seen from the front, three parts\n";
  return text;
}

}  // namespace

engine::Result<std::vector<ContentFile>> MakeEditorAssets() {
  std::vector<ContentFile> files;
  if (engine::Status added = AddPngFile(files, "template.png", DrawBlankTemplate()); !added)
    return added.GetError();
  if (engine::Status added = AddPngFile(files, "template_mask.png", DrawTemplateMask()); !added)
    return added.GetError();
  engine::Result<std::vector<FillTexture>> textures = DrawFillTextures();
  if (!textures)
    return textures.GetError();
  for (const FillTexture& texture : *textures) {
    if (engine::Status added =
            AddPngFile(files, "textures/" + texture.name + ".png", texture.texture);
        !added) {
      return added.GetError();
    }
  }
  files.push_back({"colors.json", TextBytes(EditorPaletteJson())});
  engine::Result<std::vector<OverlaySticker>> overlays = DrawOverlayStickers();
  if (!overlays)
    return overlays.GetError();
  for (const OverlaySticker& overlay : *overlays) {
    if (engine::Status added =
            AddPngFile(files, "overlays/" + overlay.name + ".png", overlay.texture);
        !added) {
      return added.GetError();
    }
  }
  files.push_back({"avatar_3d.json", TextBytes(engine::WriteModel(MakeAvatar3D()))});
  files.push_back({"avatar_2d.json", TextBytes(engine::WriteModel(MakeAvatar2D()))});
  files.push_back({"README.md", TextBytes(Readme(*textures, *overlays))});
  return files;
}

engine::Status WriteEditorAssets(const std::filesystem::path& folder) {
  engine::Result<std::vector<ContentFile>> files = MakeEditorAssets();
  if (!files)
    return files.GetError();
  return WriteGeneratedFiles(folder, kEditorAssetsMarker, *files);
}

}  // namespace wardlux::tools
