#pragma once
// The shirt editor's own interface pictures, drawn once when the scene is
// built, beside the app's common ones (ui_art.h).

#include <vector>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace wardlux::scenes {

class ArtShelf;

struct EditorArt {
  engine::SpritePtr design;   // a shirt and a pencil: the way into the editor
  engine::SpritePtr back;     // an arrow to the left
  engine::SpritePtr save;     // an arrow down into a tray
  engine::SpritePtr confirm;  // a tick
  engine::SpritePtr remove;   // a bin
  engine::SpritePtr rotate;   // a circling arrow
  engine::SpritePtr resize;   // a diagonal arrow both ways
  engine::SpritePtr marker;   // the ring around the chosen swatch, drawn sliced
  engine::SpritePtr frame;    // the thin outline around a placed overlay, drawn sliced

  static constexpr float kMarkerBorder = 44;
  static constexpr float kFrameBorder = 24;

  // Painted, or taken from `shelf` where it holds a picture (art_shelf.h).
  static EditorArt Draw(const ArtShelf* shelf = nullptr);
  // Every picture, each once.
  std::vector<engine::TexturePtr> Pictures() const;
};

}  // namespace wardlux::scenes
