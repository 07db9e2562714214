// wardlux-bake DESIGN.json OUT.png: bakes a design over the template and
// mask with the editor's own bake and writes the picture atomically, or
// says on standard error why it cannot and writes nothing.

#include <cstdio>
#include <string>
#include <vector>

#include "app/editor/design_bake.h"
#include "engine/core/files.h"
#include "main/wardlux_bake/bake_command_line.h"
#include "main/wardlux_bake/bake_heap.h"

namespace {

constexpr const char* kProgram = "wardlux-bake";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  wardlux::engine::Result<wardlux::program::BakeCommandLine> line =
      wardlux::program::ParseBakeCommandLine(arguments);
  if (!line) {
    std::fprintf(stderr, "%s: %s\n\n%s", kProgram, line.ErrorMessage().c_str(),
                 wardlux::program::BakeUsage().c_str());
    return 2;
  }
  if (line->helpAsked) {
    std::fputs(wardlux::program::BakeUsage().c_str(), stdout);
    return 0;
  }
  const wardlux::program::BakeHeap heap;
  const std::filesystem::path assets = WARDLUX_DEFAULT_ASSET_ROOT;
  wardlux::app::DesignBakeFiles files;
  files.design = line->design;
  files.shirtTemplate = wardlux::program::TemplateToRead(*line, assets);
  files.mask = wardlux::program::MaskToRead(*line, assets);
  wardlux::engine::Result<std::vector<std::uint8_t>> png = wardlux::app::BakeDesignFile(files);
  if (!png) {
    std::fprintf(stderr, "%s: %s\n", kProgram, png.ErrorMessage().c_str());
    return 1;
  }
  // Atomic, so that a bake cut short leaves no half picture, but not waited
  // for on the disk: the picture is made again by running the bake again.
  if (wardlux::engine::Status written = wardlux::engine::WriteFileAtomically(
          line->output, *png, wardlux::engine::FileDurability::kUnflushed);
      !written) {
    std::fprintf(stderr, "%s: %s\n", kProgram, written.ErrorMessage().c_str());
    return 1;
  }
  return 0;
}
