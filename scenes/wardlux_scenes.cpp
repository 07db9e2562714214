/*
 * Each scene's builder captures its own copy of the context, so it can run after the argument is
 * gone; the copies share one art pointer.
 */
#include "scenes/wardlux_scenes.h"

namespace wardlux::scenes {

std::vector<engine::SceneDefinition> WardluxScenes(const SceneContext& context) {
  return {
      {kLaunchSceneName, {}, [context](engine::Scene& scene) { BuildLaunchScene(scene, context); }},
      {kMainSceneName, {}, [context](engine::Scene& scene) { BuildMainScene(scene, context); }},
      {kClassicListsSceneName,
       {},
       [context](engine::Scene& scene) { BuildClassicListsScene(scene, context); }},
  };
}

}  // namespace wardlux::scenes
