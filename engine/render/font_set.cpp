// Opening the faces of a FontSet and stringing them into chains.

#include "engine/render/font_set.h"

#include <string>

#include "engine/render/system_fonts.h"

namespace wardlux::engine {

Result<std::unique_ptr<FontSet>> FontSet::Load(const FontRequest& request) {
  Result<FontPaths> found = FindSystemFonts(request);
  if (!found)
    return found.GetError();
  return Open(*found, Fallbacks::kOptional);
}

Result<std::unique_ptr<FontSet>> FontSet::LoadFiles(const FontPaths& paths) {
  return Open(paths, Fallbacks::kRequired);
}

// Both chains are opened through the same set, so the bold one finds the faces the regular one has
// already loaded. On an error the set goes out of scope, and the faces opened so far go with it.
Result<std::unique_ptr<FontSet>> FontSet::Open(const FontPaths& paths, Fallbacks fallbacks) {
  std::unique_ptr<FontSet> set(new FontSet());
  Result<std::unique_ptr<FontChain>> regular = set->OpenChain(paths.regular, "regular", fallbacks);
  if (!regular)
    return regular.GetError();
  Result<std::unique_ptr<FontChain>> bold = set->OpenChain(paths.bold, "bold", fallbacks);
  if (!bold)
    return bold.GetError();
  set->regular_ = std::move(regular).Value();
  set->bold_ = std::move(bold).Value();
  return set;
}

Result<std::unique_ptr<FontChain>> FontSet::OpenChain(const std::vector<FontFile>& files,
                                                      const char* weightName, Fallbacks fallbacks) {
  if (files.empty())
    return Error{std::string("no font file is given for the ") + weightName + " weight"};
  std::vector<Font*> chain;
  for (const FontFile& file : files) {
    Font* face = nullptr;
    // Path and index must both match, since one collection file can hold several faces.
    for (const std::unique_ptr<Font>& open : faces_) {
      if (open->Path() == file.path && open->FaceIndex() == file.index)
        face = open.get();
    }
    if (!face) {
      Result<std::unique_ptr<Font>> loaded = Font::Load(file.path, file.index);
      if (!loaded) {
        // An empty chain means this is the weight's own face, which is needed in either mode. With
        // files A, B, C and B failing, kOptional gives the chain A, C, while kRequired returns B's
        // error.
        if (chain.empty() || fallbacks == Fallbacks::kRequired)
          return loaded.GetError();
        continue;
      }
      // The chains hold plain pointers, which survive growth of faces_ because it moves only the
      // owning pointers.
      face = faces_.emplace_back(std::move(loaded).Value()).get();
    }
    chain.push_back(face);
  }
  // The chain has at least one face here, as FontChain's constructor asserts.
  return std::make_unique<FontChain>(std::move(chain));
}

}  // namespace wardlux::engine
