#include "scenes/wardlux_scenes.h"

namespace wardlux {

std::vector<SceneDefinition> WardluxScenes(const SceneContext& context) {
  return {
      {kLaunchSceneName, {}, [context](Scene& scene) { BuildLaunchScene(scene, context); }},
      {kMainSceneName, {}, [context](Scene& scene) { BuildMainScene(scene, context); }},
  };
}

}  // namespace wardlux
