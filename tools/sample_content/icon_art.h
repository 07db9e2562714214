#pragma once
// The small catalog icons (96 x 96): a tinted backdrop with a drawing of the
// item, varied per entry by its fabric and a variant number that picks
// details (pockets and emblems, belts and cuffs, which accessory, which
// face).

#include "engine/core/result.h"
#include "engine/media/texture.h"
#include "tools/sample_content/fabric.h"
#include "tools/sample_content/item_kind.h"

namespace wardlux::tools {

inline constexpr int kIconSize = 96;

struct IconStyle {
  ItemKind kind = ItemKind::kShirt;
  engine::Color backdrop;
  Fabric fabric;
  int variant = 0;
};

engine::Result<engine::TexturePtr> DrawIcon(const IconStyle& style);

}  // namespace wardlux::tools
