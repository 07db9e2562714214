#pragma once
// The interface pictures the scenes use, drawn in code.

#include <mutex>

#include <vector>

#include "engine/media/sprite.h"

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

  static UiArt Draw();
  // The window's icon, `size` pixels square: the logo on the background.
  static engine::TexturePtr DrawAppIcon(int size);
};

// The pictures drawn once, by the first scene built that asks for them,
// and shared by every scene after it (scenes are built on a worker thread
// as well as the main one). The pictures are never changed once drawn.
class SharedUiArt {
 public:
  const UiArt& Get() {
    std::call_once(drawn_, [this] { art_ = UiArt::Draw(); });
    return art_;
  }

 private:
  std::once_flag drawn_;
  UiArt art_;
};

}  // namespace wardlux::scenes
