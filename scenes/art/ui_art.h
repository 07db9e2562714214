#pragma once
// The interface pictures the scenes use, drawn once when a scene is built.

#include "engine/media/sprite.h"

namespace wardlux {

struct UiArt {
  SpritePtr background;  // the vertical gradient behind every screen
  SpritePtr card;        // a rounded rectangle, drawn sliced
  SpritePtr pill;        // a fully rounded bar, drawn sliced
  SpritePtr circle;
  SpritePtr logo;  // a shirt
  SpritePtr heartOutline;
  SpritePtr heartFilled;
  SpritePtr home;
  SpritePtr music;
  SpritePtr musicOff;
  SpritePtr sound;
  SpritePtr soundOff;
  SpritePtr close;
  SpritePtr spinner;
  SpritePtr picture;  // the placeholder shown until an icon arrives

  // Slice borders in sprite pixels for `card` and `pill`.
  static constexpr float kCardBorder = 40;
  static constexpr float kPillBorder = 32;

  static UiArt Draw();
};

}  // namespace wardlux
