#pragma once
// The interface pictures the scenes use, drawn in code.

#include <mutex>
#include <utility>
#include <vector>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "scenes/art/art_shelf.h"
#include "scenes/art/editor_art.h"

namespace wardlux::scenes {

struct UiArt {
  engine::SpritePtr background;  // the vertical gradient behind every screen
  engine::SpritePtr card;        // a rounded rectangle, drawn sliced
  engine::SpritePtr pill;        // a fully rounded bar, drawn sliced
  engine::SpritePtr circle;
  engine::SpritePtr logo;  // a shirt
  engine::SpritePtr heartOutline;
  engine::SpritePtr heartFilled;
  engine::SpritePtr home;
  engine::SpritePtr music;
  engine::SpritePtr musicOff;
  engine::SpritePtr sound;
  engine::SpritePtr soundOff;
  engine::SpritePtr close;
  engine::SpritePtr spinner;
  engine::SpritePtr picture;  // the placeholder shown until an icon arrives
  engine::SpritePtr gift;     // the reward gallery's tab
  engine::SpritePtr play;     // on the watch-ad button
  engine::SpritePtr download;
  // The logo's shirt in the app's other colours, for the intro to pick from.
  std::vector<engine::SpritePtr> logoVariants;

  // Slice borders in sprite pixels for `card` and `pill`.
  static constexpr float kCardBorder = 40;
  static constexpr float kPillBorder = 32;

  // Painted, or taken from `shelf` where it holds a picture (art_shelf.h).
  static UiArt Draw(const ArtShelf* shelf = nullptr);
  // Every picture, each once.
  std::vector<engine::TexturePtr> Pictures() const;
  // The window's icon, `size` pixels square: the logo on the background.
  static engine::TexturePtr DrawAppIcon(int size);
};

// The pictures drawn once, by the first scene built that asks for them,
// and shared by every scene after it (scenes are built on a worker thread
// as well as the main one). The pictures are never changed once drawn.
// Pictures on the shelf, if one is given, are taken rather than painted.
class SharedUiArt {
 public:
  SharedUiArt() = default;
  explicit SharedUiArt(ArtShelf shelf) : shelf_(std::move(shelf)) {}

  const UiArt& Get() {
    std::call_once(drawn_, [this] { art_ = UiArt::Draw(&shelf_); });
    return art_;
  }
  const EditorArt& Editor() {
    std::call_once(editorDrawn_, [this] { editorArt_ = EditorArt::Draw(&shelf_); });
    return editorArt_;
  }

 private:
  ArtShelf shelf_;
  std::once_flag drawn_;
  UiArt art_;
  std::once_flag editorDrawn_;
  EditorArt editorArt_;
};

}  // namespace wardlux::scenes
