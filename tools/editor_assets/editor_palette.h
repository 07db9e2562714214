#pragma once
// The editor's colour palette, written as colors.json in the form that
// engine/media/color_palette.h reads: twenty colours, each with a name,
// given as "#rrggbb", except "Mist", which is given as rgba with alpha 0.3
// so that the editor's rule (every colour is shown and applied with alpha
// 1) has a case to hold against.

#include <string>

namespace wardlux::tools {

// The file's text, one colour a line.
std::string EditorPaletteJson();

}  // namespace wardlux::tools
