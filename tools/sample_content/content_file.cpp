// Making content files from text and from drawn pictures.

#include "tools/sample_content/content_file.h"

#include "engine/media/png_encoder.h"

namespace wardlux::tools {

std::vector<std::uint8_t> TextBytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

engine::Status AddPngFile(std::vector<ContentFile>& files, const std::string& path,
                          const engine::Result<engine::TexturePtr>& picture) {
  if (!picture) {
    return engine::Error{path + ": " + picture.ErrorMessage()};
  }
  auto png = engine::EncodePng(**picture);
  if (!png) {
    return engine::Error{path + ": " + png.ErrorMessage()};
  }
  files.push_back({path, std::move(png).Value()});
  return engine::Status::Success();
}

}  // namespace wardlux::tools
