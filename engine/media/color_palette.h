#pragma once
// Colour palette files: named colours for a palette of swatches, written by
// our asset tool and read by the scene that offers them.
//
//   {"colors": [{"name": "Cherry", "color": "#d7263d"},
//               {"name": "Mist", "rgba": [0.62, 0.78, 0.9, 0.3]}]}
//
// Each entry has a name that is not empty and either "color", a hex text
// "#rrggbb" or "#rrggbbaa" (alpha 255 when left out), or "rgba", four
// numbers 0..1; never both. The alpha is read as written: whoever shows or
// applies a colour decides what it means (the shirt editor ignores it).
// A file that breaks this, holds a member not listed here, is larger than
// the limits below or names no colour at all is refused with a message
// that names the entry, such as `colors[3].color: "#12345" is not #rrggbb
// or #rrggbbaa`.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/result.h"

namespace wardlux::engine {

inline constexpr std::size_t kMaxPaletteFileBytes = 1u << 20;
inline constexpr std::size_t kMaxPaletteColors = 1024;

struct PaletteColor {
  std::string name;
  Color color;
};

// "#rrggbb" or "#rrggbbaa", either case of hex digit.
Result<Color> ParseHexColor(std::string_view text);

Result<std::vector<PaletteColor>> ParseColorPalette(std::string_view text);
// The file's errors start with its path.
Result<std::vector<PaletteColor>> LoadColorPaletteFile(const std::filesystem::path& path);

}  // namespace wardlux::engine
