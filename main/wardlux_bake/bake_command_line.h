#pragma once
// Command line of wardlux-bake.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace wardlux::program {

// Where the bundled blank template and its mask are, under the asset root.
inline constexpr const char* kBundledTemplate = "assets/editor/template.png";
inline constexpr const char* kBundledMask = "assets/editor/template_mask.png";

struct BakeCommandLine {
  std::filesystem::path design;
  std::filesystem::path output;
  // Set only when given; otherwise the bundled pictures under the assets.
  std::filesystem::path shirtTemplate;
  std::filesystem::path mask;
  std::filesystem::path assetsDir;
  bool helpAsked = false;
};

// `arguments` without the program name.
engine::Result<BakeCommandLine> ParseBakeCommandLine(const std::vector<std::string>& arguments);

// The template and mask to read: given ones as they are, the bundled ones
// under `defaultAssets` unless --assets named another folder.
std::filesystem::path TemplateToRead(const BakeCommandLine& line,
                                     const std::filesystem::path& defaultAssets);
std::filesystem::path MaskToRead(const BakeCommandLine& line,
                                 const std::filesystem::path& defaultAssets);

std::string BakeUsage();

}  // namespace wardlux::program
