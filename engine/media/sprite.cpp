// Sprite construction and the check that a sprite stays inside its texture.

#include "engine/media/sprite.h"

#include <cassert>
#include <string>
#include <utility>

namespace wardlux::engine {

// Makes sprites by two routes that both end in the private constructor. Create tests the caller's
// rectangle against the texture and returns an Error for a null texture or a bad rectangle;
// WholeTexture takes the rectangle from the texture's own size and has no error to return.
Sprite::Sprite(TexturePtr texture, Rect rect, Vector2 pivot, std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), name_(std::move(name)) {}

Result<SpritePtr> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, std::string name) {
  if (!texture) {
    return Error{"sprite \"" + name + "\" has no texture"};
  }
  // Written so that a NaN anywhere in the rectangle fails the test too.
  bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                rect.XMax() <= static_cast<float>(texture->Width()) &&
                rect.YMax() <= static_cast<float>(texture->Height());
  // An empty rectangle passes, and so does one that ends exactly at the texture's far edges.
  if (!inside) {
    return Error{"sprite \"" + name + "\" rectangle (" + std::to_string(rect.x) + ", " +
                 std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
                 std::to_string(rect.height) + ") is outside its " +
                 std::to_string(texture->Width()) + " x " + std::to_string(texture->Height()) +
                 " texture"};
  }
  return SpritePtr(new Sprite(std::move(texture), rect, pivot, std::move(name)));
}

SpritePtr Sprite::WholeTexture(TexturePtr texture, Vector2 pivot) {
  assert(texture != nullptr);
  Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  // Copied before the call below: arguments are evaluated in no fixed order, so the move could
  // empty the pointer first.
  std::string name = texture->Name();
  return SpritePtr(new Sprite(std::move(texture), rect, pivot, std::move(name)));
}

}  // namespace wardlux::engine
