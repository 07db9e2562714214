#pragma once
// The reward gallery screen of the app panel, with its tab, and the saved
// popup its tiles show over the app panel.

#include "app/shell/tab_bar.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "scenes/art/ui_art.h"
#include "scenes/scene_context.h"

namespace wardlux::scenes {

// A page of `screens` shown by an icon tab of `tabRow`, one in from the end.
void BuildRewardGallery(engine::Scene& scene, engine::SceneObject& screens,
                        const SceneContext& context, const UiArt& art, app::TabBar& tabs,
                        engine::SceneObject& tabRow);
// Hidden until a tile shows it.
engine::SceneObject& BuildSavedPopup(engine::SceneObject& app, const UiArt& art);

}  // namespace wardlux::scenes
