// Feeds arbitrary bytes to the reader of wardlux-bake's design files. A
// design it reads must write back to a text that reads as the same design.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/editor/shirt_design.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  wardlux::engine::Result<wardlux::app::ShirtDesign> design = wardlux::app::ParseShirtDesign(text);
  if (!design)
    return 0;
  wardlux::engine::Result<wardlux::app::ShirtDesign> again =
      wardlux::app::ParseShirtDesign(wardlux::engine::ToJson(*design));
  if (!again || again->torso != design->torso || again->leftArm != design->leftArm ||
      again->rightArm != design->rightArm) {
    std::abort();
  }
  return 0;
}
