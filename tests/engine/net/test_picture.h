#pragma once
// A 3 x 2 picture whose six pixels all differ, so a decoded copy shows any
// mix-up of rows, columns or channels.

#include "engine/media/texture.h"

namespace wardlux::testing {

inline engine::TexturePtr TestPicture() {
  engine::TexturePtr picture = engine::Texture::Create(3, 2).Value();
  picture->SetPixel(0, 0, {255, 0, 0, 255});
  picture->SetPixel(1, 0, {0, 255, 0, 255});
  picture->SetPixel(2, 0, {0, 0, 255, 255});
  picture->SetPixel(0, 1, {10, 20, 30, 40});
  picture->SetPixel(1, 1, {200, 100, 50, 255});
  picture->SetPixel(2, 1, {0, 0, 0, 0});
  return picture;
}

}  // namespace wardlux::testing
