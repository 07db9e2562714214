// Loads the two faces of a FontSet.

#include "engine/render/font_set.h"

namespace wardlux {

Result<std::unique_ptr<FontSet>> FontSet::Load(const FontPaths& paths) {
  Result<std::unique_ptr<Font>> regular = Font::Load(paths.regular);
  if (!regular)
    return regular.GetError();
  Result<std::unique_ptr<Font>> bold = Font::Load(paths.bold);
  if (!bold)
    return bold.GetError();
  std::unique_ptr<FontSet> set(new FontSet());
  set->regular_ = std::move(regular).Value();
  set->bold_ = std::move(bold).Value();
  return set;
}

}  // namespace wardlux
