/*
 * Redraws a picture once into an off-screen frame of the wanted size and hands back the result as
 * a new texture.
 */
#include "platform/ads/shown_picture.h"

#include <cmath>

#include "engine/render/framebuffer.h"
#include "engine/render/framebuffer_png.h"
#include "engine/render/painter.h"

namespace wardlux::platform {

engine::TexturePtr PictureAtShownSize(const engine::TexturePtr& picture, engine::Vector2 size) {
  const int width = static_cast<int>(std::lround(size.x));
  const int height = static_cast<int>(std::lround(size.y));
  // Multiplying in 64 bits keeps a huge size from overflowing: 50000 by 50000 is 2.5 billion, more
  // than a 32-bit int holds.
  if (!picture || width <= 0 || height <= 0 ||
      static_cast<std::int64_t>(width) * height > engine::Texture::kMaxPixels ||
      (picture->Width() == width && picture->Height() == height)) {
    return picture;
  }
  engine::Framebuffer frame(width, height);
  engine::Painter painter(frame);
  painter.DrawQuad(
      *picture,
      engine::ScreenQuad::FromRect({0, 0, static_cast<float>(width), static_cast<float>(height)}),
      {0, 0, 1, 1});
  engine::Result<engine::TexturePtr> shown = engine::FramebufferToTexture(frame);
  // A failed conversion still leaves the caller a picture, only unscaled.
  return shown.Ok() ? std::move(shown).Value() : picture;
}

}  // namespace wardlux::platform
