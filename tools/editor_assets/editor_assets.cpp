/*
 * Generates the editor's asset files in memory, then writes them to a folder. MakeEditorAssets
 * collects pictures, palette, avatars and a README in one list, and stops at the first error.
 * WriteEditorAssets hands over that list only once it is complete, so a failed drawing means
 * nothing is written.
 */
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

// "- textures/: a.png b.png (256 x 256, tileable)"
std::string Listed(const std::string& folder, const std::vector<NamedPicture>& pictures, int size,
                   const std::string& what) {
  // `folder` brings its own trailing slash, here and in AddPictures, where it is joined directly
  // to the file name.
  std::string line = "- " + folder + ":";
  for (const NamedPicture& picture : pictures)
    line += " " + picture.name + ".png";
  return line + " (" + std::to_string(size) + " x " + std::to_string(size) + ", " + what + ")\n";
}

std::string Readme(const std::vector<NamedPicture>& textures,
                   const std::vector<NamedPicture>& overlays) {
  // The README opens with the same marker constant that WriteEditorAssets passes to
  // WriteGeneratedFiles.
  std::string text = std::string(kEditorAssetsMarker) + "\n\n";
  text +=
      "Made by tools/editor_assets: run `wardlux-make-editor-assets` from the repository root "
      "after building it. The files are generated; change the generator rather than the "
      "files. assets/README.md describes their formats.\n\n";
  text += "- template.png: the blank shirt template, " + std::to_string(kTemplateWidth) + " x " +
          std::to_string(kTemplateHeight) + " RGBA\n";
  // Sizes come from the constants, but "seven regions" here and the part counts of the avatars
  // below are plain text, to be updated by hand when those tables change.
  text += "- template_mask.png: red 255 where a fill is baked, inside each of the seven regions " +
          std::string("less a seam of ") + std::to_string(kMaskSeam) + " pixels; 0 elsewhere\n";
  text += Listed("textures/", textures, kFillTextureSize, "tileable");
  text += "- colors.json: the colour palette\n";
  text += Listed("overlays/", overlays, kOverlaySize, "transparent ground");
  text += "- avatar_3d.json: the blocky avatar, six parts\n";
  text += "- avatar_2d.json: the shirt seen from the front, three parts\n";
  return text;
}

// Takes the whole Result, so a failed drawing and a failed PNG come back to the caller the same
// way. Pictures added before a failure stay in `files`, which MakeEditorAssets then drops.
engine::Status AddPictures(std::vector<ContentFile>& files, const std::string& folder,
                           const engine::Result<std::vector<NamedPicture>>& pictures) {
  if (!pictures)
    return pictures.GetError();
  for (const NamedPicture& picture : *pictures) {
    if (engine::Status added = AddPngFile(files, folder + picture.name + ".png", picture.texture);
        !added) {
      return added;
    }
  }
  return engine::Status::Success();
}

}  // namespace

engine::Result<std::vector<ContentFile>> MakeEditorAssets() {
  std::vector<ContentFile> files;
  if (engine::Status added = AddPngFile(files, "template.png", DrawBlankTemplate()); !added)
    return added.GetError();
  if (engine::Status added = AddPngFile(files, "template_mask.png", DrawTemplateMask()); !added)
    return added.GetError();
  // Kept in a variable, as `overlays` is, because the README lists the same pictures by name at
  // the end.
  const engine::Result<std::vector<NamedPicture>> textures = DrawFillTextures();
  if (engine::Status added = AddPictures(files, "textures/", textures); !added)
    return added.GetError();
  files.push_back({"colors.json", TextBytes(EditorPaletteJson())});
  const engine::Result<std::vector<NamedPicture>> overlays = DrawOverlayStickers();
  if (engine::Status added = AddPictures(files, "overlays/", overlays); !added)
    return added.GetError();
  files.push_back({"avatar_3d.json", TextBytes(engine::WriteModel(MakeAvatar3D()))});
  files.push_back({"avatar_2d.json", TextBytes(engine::WriteModel(MakeAvatar2D()))});
  // Dereferencing both results is valid only after the AddPictures calls above, which have already
  // returned the error of a failed one. Keep this step behind them.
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
