#pragma once
// One file of generated content: its path inside the content folder
// ("apps/Wardlux/feeds/shirts.json") and its bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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

// Writes generated files into `folder`, replacing an earlier output there.
// The folder may be missing, empty, or hold earlier output: a README.md
// whose first line is `marker`; any other folder is refused rather than
// overwritten. Whatever lies under the top-level names the files use (a
// tree such as "apps", or a file) is removed first, so a file the
// generator no longer makes does not linger there; anything else in the
// folder is left alone.
engine::Status WriteGeneratedFiles(const std::filesystem::path& folder, std::string_view marker,
                                   const std::vector<ContentFile>& files);

}  // namespace wardlux::tools
