#pragma once
// The reward pictures: a preview (a shirt on a backdrop) and the full
// picture, drawn in the layout of a Roblox shirt template (585 x 559): the
// torso's six faces and each arm's six faces as panels, with the fabric,
// hems, cuffs, a collar and a chest emblem, on a transparent ground.

#include "engine/core/result.h"
#include "engine/media/texture.h"
#include "tools/sample_content/fabric.h"

namespace wardlux::tools {

inline constexpr int kTemplateWidth = 585;
inline constexpr int kTemplateHeight = 559;
inline constexpr int kPreviewSize = 256;

enum class Emblem { kStar, kCircle, kNone };

struct RewardStyle {
  Fabric fabric;
  engine::Color backdrop;
  Emblem emblem = Emblem::kStar;
};

engine::Result<engine::TexturePtr> DrawRewardPreview(const RewardStyle& style);
engine::Result<engine::TexturePtr> DrawShirtTemplate(const RewardStyle& style);

}  // namespace wardlux::tools
