#pragma once
// One file of generated content: its path inside the content folder
// ("apps/Wardlux/feeds/shirts.json") and its bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::tools {

struct ContentFile {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> TextBytes(const std::string& text);

// Adds the drawn picture as a PNG file at `path`; a picture that could not
// be drawn or encoded gives an error naming the path.
engine::Status AddPngFile(std::vector<ContentFile>& files, const std::string& path,
                          const engine::Result<engine::TexturePtr>& picture);

}  // namespace wardlux::tools
