// wardlux-make-editor-assets: writes the shirt editor's template, mask,
// fills, palette, overlays and avatar models into a folder (assets/editor
// under the current folder unless one is given).

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/editor_assets/editor_assets.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || argv[1][0] == '-'))) {
    std::fprintf(stderr, "usage: wardlux-make-editor-assets [output-folder]\n");
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : "assets/editor";
  if (wardlux::engine::Status written = wardlux::tools::WriteEditorAssets(folder); !written) {
    std::fprintf(stderr, "wardlux-make-editor-assets: %s\n", written.ErrorMessage().c_str());
    return 1;
  }
  std::printf("wrote the editor assets into %s\n", folder.string().c_str());
  return 0;
}
