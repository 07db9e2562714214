/*
 * Reads a palette in two stages: the JSON is taken into records whose members are optional, then
 * each record is checked and turned into a named colour. Loading a file reads its text, hands it
 * to the parser and puts the path before a parse error. The first failure ends the work, so a
 * caller gets the whole palette or one error, never part of a list.
 */
#include "engine/media/color_palette.h"

#include <optional>

#include "engine/core/files.h"
#include "engine/json/json.h"

namespace wardlux::engine {
namespace {

// The members are optional so that a missing one can be told from an empty one. The numbers in
// rgba are optional too, so that a null is reported with its index.
struct PaletteEntryRecord {
  std::optional<std::string> name;
  std::optional<std::string> color;
  std::optional<std::vector<std::optional<float>>> rgba;
  WARDLUX_JSON(PaletteEntryRecord, name, color, rgba)
};

struct PaletteRecord {
  std::optional<std::vector<PaletteEntryRecord>> colors;
  WARDLUX_JSON(PaletteRecord, colors)
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

Result<Color> RgbaOf(const std::vector<std::optional<float>>& numbers, const std::string& where) {
  if (numbers.size() != 4)
    return Error{where + ": " + std::to_string(numbers.size()) + " numbers, expected 4"};
  float channels[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    if (!numbers[i])
      return Error{where + "[" + std::to_string(i) + "]: null, expected a number"};
    // Negating the range test also refuses a NaN, which fails both comparisons.
    if (!(*numbers[i] >= 0 && *numbers[i] <= 1)) {
      return Error{where + "[" + std::to_string(i) + "]: " + ToJson(*numbers[i]) +
                   " is outside 0..1"};
    }
    channels[i] = *numbers[i];
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

Result<Color> ParseHexColor(std::string_view text) {
  const Error notHex{"\"" + std::string(text) + "\" is not #rrggbb or #rrggbbaa"};
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
    return notHex;
  // Alpha starts at 1, so the seven-character form, whose loop stops after three channels, comes
  // out opaque.
  float channels[4] = {0, 0, 0, 1};
  // The accepted sizes are odd, so each pass finds both digits of its pair. In "#d7263d" the first
  // pair is 13 * 16 + 7 = 215, which gives a red of about 0.843.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]);
    const int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0)
      return notHex;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

Result<std::vector<PaletteColor>> ParseColorPalette(std::string_view text) {
  if (text.size() > kMaxPaletteFileBytes) {
    return Error{"a palette of " + std::to_string(text.size()) + " bytes, more than " +
                 std::to_string(kMaxPaletteFileBytes)};
  }
  Result<PaletteRecord> parsed = FromJson<PaletteRecord>(text, JsonUnknownMembers::kRefused);
  if (!parsed)
    return parsed.GetError();
  if (!parsed->colors)
    return Error{"colors: missing"};
  const std::vector<PaletteEntryRecord>& entries = *parsed->colors;
  if (entries.empty())
    return Error{"colors: none"};
  if (entries.size() > kMaxPaletteColors) {
    return Error{"colors: " + std::to_string(entries.size()) + ", more than " +
                 std::to_string(kMaxPaletteColors)};
  }
  std::vector<PaletteColor> palette;
  palette.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PaletteEntryRecord& entry = entries[i];
    const std::string where = "colors[" + std::to_string(i) + "]";
    if (!entry.name)
      return Error{where + ".name: missing"};
    if (entry.name->empty())
      return Error{where + ".name: empty"};
    if (entry.color && entry.rgba)
      return Error{where + ": both color and rgba; give one"};
    // This error stands only if neither branch below replaces it.
    Result<Color> color = Error{where + ": neither color nor rgba"};
    if (entry.color) {
      // ParseHexColor knows nothing of the entry, so its message gets the place here. RgbaOf is
      // given the place and its errors pass through as they are.
      color = ParseHexColor(*entry.color);
      if (!color)
        return Error{where + ".color: " + color.ErrorMessage()};
    } else if (entry.rgba) {
      color = RgbaOf(*entry.rgba, where + ".rgba");
    }
    if (!color)
      return color.GetError();
    palette.push_back({*entry.name, *color});
  }
  return palette;
}

Result<std::vector<PaletteColor>> LoadColorPaletteFile(const std::filesystem::path& path) {
  Result<std::string> text = ReadTextFile(path, kMaxPaletteFileBytes);
  if (!text)
    return text.GetError();
  Result<std::vector<PaletteColor>> palette = ParseColorPalette(*text);
  if (!palette)
    return Error{path.string() + ": " + palette.ErrorMessage()};
  return palette;
}

}  // namespace wardlux::engine
