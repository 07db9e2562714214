#pragma once
// The app's ordered scene list: index 0 is the launch scene, which loads
// index 1, the main scene; the intro opens the classic lists by name.

#include <vector>

#include "engine/core/scene_definition.h"
#include "scenes/scene_context.h"

namespace wardlux::scenes {

inline constexpr const char* kLaunchSceneName = "Launch";
inline constexpr const char* kMainSceneName = "Main";
inline constexpr const char* kClassicListsSceneName = "ClassicLists";

std::vector<engine::SceneDefinition> WardluxScenes(const SceneContext& context);

// The scene functions, also used on their own by tests.
void BuildLaunchScene(engine::Scene& scene, const SceneContext& context);
void BuildMainScene(engine::Scene& scene, const SceneContext& context);
void BuildClassicListsScene(engine::Scene& scene, const SceneContext& context);

}  // namespace wardlux::scenes
