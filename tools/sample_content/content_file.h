#pragma once
// One file of generated content: its path inside the content folder
// ("apps/Wardlux/feeds/shirts.json") and its bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace wardlux::tools {

struct ContentFile {
  std::string path;
  std::vector<std::uint8_t> bytes;
};

}  // namespace wardlux::tools
