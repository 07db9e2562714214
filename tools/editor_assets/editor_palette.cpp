/*
 * Builds the palette's JSON text by hand from a table of hex colours plus one translucent entry,
 * with no JSON library to escape or check it.
 */
#include "tools/editor_assets/editor_palette.h"

namespace wardlux::tools {
namespace {

struct NamedHex {
  const char* name;
  const char* hex;
};

constexpr NamedHex kColors[] = {
    {"White", "#ffffff"},     {"Black", "#1b1b1f"},     {"Cherry", "#d7263d"},
    {"Coral", "#ff6f59"},     {"Tangerine", "#f18f01"}, {"Sunflower", "#ffd23f"},
    {"Lime", "#9bc53d"},      {"Forest", "#2d6a4f"},    {"Teal", "#1b998b"},
    {"Sky", "#4cc9f0"},       {"Royal", "#3a53c5"},     {"Navy", "#14213d"},
    {"Violet", "#7b2cbf"},    {"Bubblegum", "#ff8fab"}, {"Magenta", "#c9184a"},
    {"Chocolate", "#6f4e37"}, {"Sand", "#e9d8a6"},      {"Stone", "#8d99ae"},
    {"Charcoal", "#3d405b"},
};

}  // namespace

// Names and hex strings go in unescaped, so a quote or backslash in the table would break the
// JSON. Table rows all end in a comma, which is valid because the "Mist" row follows them.
std::string EditorPaletteJson() {
  std::string text = "{\"colors\": [\n";
  for (const NamedHex& color : kColors) {
    text +=
        std::string("  {\"name\": \"") + color.name + "\", \"color\": \"" + color.hex + "\"},\n";
  }
  // Translucent on purpose: the editor applies it opaque.
  text += "  {\"name\": \"Mist\", \"rgba\": [0.62, 0.78, 0.9, 0.3]}\n";
  text += "]}\n";
  return text;
}

}  // namespace wardlux::tools
