#pragma once
// Which fonts to look for through the system's font configuration: a family
// whose regular and bold faces the text is drawn in, how many of the
// configuration's fallback faces may fill in the code points it lacks, and
// families to try last when they are installed (an emoji font, say).

#include <cstddef>
#include <string>
#include <vector>

namespace wardlux::engine {

struct FontRequest {
  std::string family = "DejaVu Sans";
  // Each fallback is another face to open and to ask about every code
  // point the ones before it lack, so there are only a few.
  std::size_t maxFallbacks = 5;
  // Outline faces, or colour bitmap faces (emoji in colour, from
  // fonts-noto-color-emoji), which the configuration's own fallbacks leave
  // out.
  std::vector<std::string> extraFamilies = {"Symbola", "Noto Color Emoji"};
};

}  // namespace wardlux::engine
