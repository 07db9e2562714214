#pragma once
// Finds the faces of a font request through the system's font
// configuration: for each weight, the family's own face first, then the
// configuration's best fallbacks for the code points it lacks, then the
// extra families that are installed.

#include "engine/core/result.h"
#include "engine/render/font_paths.h"
#include "engine/render/font_request.h"

namespace wardlux::engine {

// Fails, naming the family, when no face of that family is installed or it
// has no bold face.
Result<FontPaths> FindSystemFonts(const FontRequest& request);

}  // namespace wardlux::engine
