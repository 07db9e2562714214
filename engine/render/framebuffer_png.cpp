// Framebuffer to texture and PNG file.

#include "engine/render/framebuffer_png.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/media/png_encoder.h"

namespace wardlux::engine {

// Copies a frame out as a texture and saves it as a PNG by way of that copy. Saving converts,
// encodes and then writes, and the first step that fails ends it with its error, so the path is
// not touched until encoding has succeeded. The framebuffer is read through its const accessors,
// which leave its revision alone.
Result<TexturePtr> FramebufferToTexture(const Framebuffer& framebuffer) {
  const int width = framebuffer.Width();
  const int height = framebuffer.Height();
  if (width <= 0 || height <= 0) {
    return Error{"cannot picture an empty framebuffer of " + std::to_string(width) + " x " +
                 std::to_string(height) + " pixels"};
  }
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Row counts from the top and y from the bottom: in a frame 3 rows high, y 0 reads row 2.
    std::span<const Color32> row = framebuffer.Row(height - 1 - y);
    Color32* out = pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      Color32 c = row[x];
      // Framebuffer pixels are premultiplied; pictures are not.
      if (c.a != 255 && c.a != 0) {
        auto straight = [&](std::uint8_t v) {
          // Adding half the alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
          // 128. The cap keeps a channel larger than its alpha from wrapping in 8 bits.
          return static_cast<std::uint8_t>(std::min(255, (v * 255 + c.a / 2) / c.a));
        };
        c = {straight(c.r), straight(c.g), straight(c.b), c.a};
      }
      out[x] = c;
    }
  }
  return Texture::FromPixels(width, height, std::move(pixels));
}

Status SaveFramebufferPng(const Framebuffer& framebuffer, const std::filesystem::path& path) {
  Result<TexturePtr> texture = FramebufferToTexture(framebuffer);
  if (!texture)
    return texture.GetError();
  Result<std::vector<std::uint8_t>> png = EncodePng(**texture);
  if (!png)
    return Error{"cannot encode the frame as PNG: " + png.ErrorMessage()};
  if (Status written = WriteFileAtomically(path, *png); !written) {
    return Error{"cannot save the frame to '" + path.string() + "': " + written.ErrorMessage()};
  }
  return Status::Success();
}

}  // namespace wardlux::engine
