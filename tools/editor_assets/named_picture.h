#pragma once
// Pictures that go out as files of their own name (textures/denim.png):
// each drawn by a recipe, its texture named like its file so that scene
// dumps show which picture a widget holds.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::tools {

struct NamedPicture {
  std::string name;
  engine::TexturePtr texture;
};

struct PictureRecipe {
  const char* name;
  std::function<engine::Result<engine::TexturePtr>()> draw;
};

// In the recipes' order; the first that fails ends it with an error naming
// that recipe.
engine::Result<std::vector<NamedPicture>> DrawNamedPictures(std::span<const PictureRecipe> recipes);

}  // namespace wardlux::tools
