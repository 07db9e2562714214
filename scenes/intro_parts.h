#pragma once
// What the intro shows besides its title, start button and switches, and
// the prompt that may come over any panel of the main scene:
//
//   - the notice of the content server, cached for a day (DataCaching);
//   - the button to the classic lists;
//   - the cross-promotion banners at the bottom, one shown a second after
//     start (LoadMyBanners, on an object of its own under `services`);
//   - the rating prompt, 150 s into the run (RateMyApp), as a root of its
//     own drawn over everything.

#include "app/shell/scenes.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "scenes/art/ui_art.h"
#include "scenes/scene_context.h"

namespace wardlux::scenes {

void BuildIntroNotice(engine::SceneObject& intro, const SceneContext& context);
void BuildClassicListsButton(engine::SceneObject& intro, const UiArt& art, app::Scenes& scenes);
void BuildPromotionBanners(engine::SceneObject& intro, engine::SceneObject& services,
                           const SceneContext& context, const UiArt& art);
void BuildRatePrompt(engine::Scene& scene, engine::SceneObject& services,
                     const SceneContext& context, const UiArt& art);

}  // namespace wardlux::scenes
