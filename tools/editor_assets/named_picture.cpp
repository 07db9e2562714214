/*
 * Runs picture recipes in turn and names each texture after its recipe; a failure discards the
 * pictures already drawn, so a caller gets the whole set or an error.
 */
#include "tools/editor_assets/named_picture.h"

#include <utility>

namespace wardlux::tools {

engine::Result<std::vector<NamedPicture>> DrawNamedPictures(
    std::span<const PictureRecipe> recipes) {
  std::vector<NamedPicture> pictures;
  for (const PictureRecipe& recipe : recipes) {
    engine::Result<engine::TexturePtr> texture = recipe.draw();
    if (!texture)
      return engine::Error{std::string(recipe.name) + ": " + texture.ErrorMessage()};
    (*texture)->SetName(recipe.name);
    pictures.push_back({recipe.name, std::move(*texture)});
  }
  return pictures;
}

}  // namespace wardlux::tools
