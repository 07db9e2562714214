#pragma once
// Baking a design file into a shirt template picture, for the command-line
// baker: the design (shirt_design.h), the blank template, its mask and the
// design's pictures are read from files, each held to a limit, and baked
// by the same bake as the editor's. Nothing is written here: the caller
// writes the PNG, and only when every input was sound.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/picture_limits.h"

namespace wardlux::app {

struct DesignBakeFiles {
  std::filesystem::path design;
  std::filesystem::path shirtTemplate;
  std::filesystem::path mask;
};

struct DesignBakeLimits {
  // A design is a few lines of JSON.
  std::uint64_t maxDesignBytes = 1 << 20;
  // The largest picture file read; PNG and JPEG files of pictures within
  // the pixel limit are far smaller.
  std::uint64_t maxPictureBytes = 64 << 20;
  engine::PictureLimits pictures;
};

// The PNG of the baked template, or an error that names the file at fault
// and why: a design that is not one, a picture missing, unreadable, too
// large or not a picture, or a template that is not a 585 x 559 Roblox
// shirt template or whose mask is not of its size.
engine::Result<std::vector<std::uint8_t>> BakeDesignFile(const DesignBakeFiles& files,
                                                         const DesignBakeLimits& limits = {});

}  // namespace wardlux::app
