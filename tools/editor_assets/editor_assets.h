#pragma once
// Everything the shirt editor's scene is authored with, generated into
// assets/editor/ (the files are committed, so a build needs nothing else):
//
//   template.png, template_mask.png   the blank shirt template and its mask
//   textures/<name>.png               the fill textures
//   colors.json                       the colour palette
//   overlays/<name>.png               the overlay pictures
//   avatar_3d.json, avatar_2d.json    the two avatar models
//   README.md                         what the folder holds and how it is made
//
// Generation is deterministic: fixed seeds, no time stamps, the same
// pictures on every run.

#include <filesystem>
#include <vector>

#include "engine/core/result.h"
#include "tools/sample_content/content_file.h"

namespace wardlux::tools {

// The README's first line; a folder whose README starts with it is taken
// to be earlier output that may be replaced.
inline constexpr const char* kEditorAssetsMarker = "# Wardlux editor assets";

// Every file, in a fixed order, with paths relative to the folder.
engine::Result<std::vector<ContentFile>> MakeEditorAssets();

// Writes the files into `folder`, replacing an earlier output there; a
// folder that holds anything else is refused rather than overwritten.
engine::Status WriteEditorAssets(const std::filesystem::path& folder);

}  // namespace wardlux::tools
