#pragma once
// The kinds of catalog item the sample feeds hold, one feed each.

namespace wardlux::tools {

enum class ItemKind { kShirt, kPants, kAccessory, kFace };

}  // namespace wardlux::tools
