#include "app/editor/solid_color_texture.h"

namespace wardlux::app {

engine::TexturePtr SolidColorTexture(engine::Color color) {
  // A 1 x 1 texture is far inside every limit, so making it cannot fail.
  return engine::Texture::Create(1, 1, engine::Color32::FromColor(color)).Value();
}

}  // namespace wardlux::app
