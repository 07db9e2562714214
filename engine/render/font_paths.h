#pragma once
// The font files of each weight, in fallback order: the first file of a
// list is that weight's face, the others serve the code points it lacks.
// Tests pin their faces this way, whatever fonts the desktop has.

#include <vector>

#include "engine/render/font_file.h"

namespace wardlux::engine {

struct FontPaths {
  std::vector<FontFile> regular;
  std::vector<FontFile> bold;
};

}  // namespace wardlux::engine
