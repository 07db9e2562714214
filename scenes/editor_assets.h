#pragma once
// What the shirt editor's screen is authored with, read from the bundled
// assets (assets/editor, see assets/README.md): the blank template and its
// mask, the fill textures, the palette's colours, the overlay pictures and
// the two avatars. A file that will not load leaves its piece out (no
// such swatch, no such part) and says why in `problems`.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/media/texture.h"
#include "engine/render/model.h"

namespace wardlux::scenes {

struct EditorAssets {
  engine::TexturePtr shirtTemplate;
  engine::TexturePtr mask;
  std::vector<engine::TexturePtr> textures;
  std::vector<engine::Color> colors;
  std::vector<engine::TexturePtr> overlays;
  engine::Model avatar3D;
  engine::Model avatar2D;
  std::vector<std::string> problems;

  static EditorAssets Load(const std::filesystem::path& assetRoot);
};

}  // namespace wardlux::scenes
