// wardlux-make-ui-art OUT: paints every interface picture of the app and
// writes them to OUT, the shelf the program takes them from instead of
// painting them at each start. The build runs it; the program paints
// whatever the shelf lacks, so the file is only ever a saving of time.

#include <cstdio>
#include <string>
#include <vector>

#include "scenes/art/art_shelf.h"
#include "scenes/art/editor_art.h"
#include "scenes/art/ui_art.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: wardlux-make-ui-art OUT\n");
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  std::vector<wardlux::engine::TexturePtr> pictures = wardlux::scenes::UiArt::Draw().Pictures();
  for (wardlux::engine::TexturePtr& picture : wardlux::scenes::EditorArt::Draw().Pictures())
    pictures.push_back(std::move(picture));
  if (wardlux::engine::Status written = wardlux::scenes::ArtShelf::Write(argv[1], pictures);
      !written) {
    std::fprintf(stderr, "wardlux-make-ui-art: %s\n", written.ErrorMessage().c_str());
    return 1;
  }
  return 0;
}
