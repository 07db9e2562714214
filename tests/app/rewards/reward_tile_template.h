#pragma once
// A reward tile template for the app's tests: a 300 x 400 card carrying
// the tile, with its preview picture (200 x 200), the count of views still
// needed, and the watch-ad and download buttons, each on a child of its
// own. The template's preview shows `placeholder` until SetPreview.

#include <filesystem>

#include "app/rewards/image_reward.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/media/sprite.h"

namespace wardlux::testing {

engine::SceneObject& MakeRewardTileTemplate(engine::Scene& scene,
                                            const std::filesystem::path& dataDirectory,
                                            engine::SpritePtr placeholder);

// Whether the tile's widget is shown: its object active in the hierarchy.
bool Shown(const engine::Component* widget);
// Presses a button as a tap does.
void Press(engine::Button* button);

}  // namespace wardlux::testing
