#pragma once
// The font files that tests pin, so that what they lay out and draw does
// not depend on the fonts the desktop has: DejaVu Sans and the other faces
// of fonts-dejavu-core, and the colour emoji of fonts-noto-color-emoji,
// which the setup installs.

#include <filesystem>

#include "engine/render/font_paths.h"

namespace wardlux::testing {

inline const std::filesystem::path kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
inline const std::filesystem::path kDejaVuSans = kDejaVuFolder / "DejaVuSans.ttf";
inline const std::filesystem::path kDejaVuSansBold = kDejaVuFolder / "DejaVuSans-Bold.ttf";
inline const std::filesystem::path kDejaVuSansMono = kDejaVuFolder / "DejaVuSansMono.ttf";
inline const std::filesystem::path kDejaVuSerif = kDejaVuFolder / "DejaVuSerif.ttf";
inline const std::filesystem::path kNotoColorEmoji =
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// DejaVu Sans alone in each weight, as the app draws with by default.
inline engine::FontPaths DejaVuSansFiles() {
  return engine::FontPaths{{kDejaVuSans}, {kDejaVuSansBold}};
}

}  // namespace wardlux::testing
