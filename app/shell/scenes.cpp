/*
 * Passes a button's scene name on to the runtime's loader.
 */
#include "app/shell/scenes.h"

#include "engine/core/runtime.h"

namespace wardlux::app {

void Scenes::LoadSceneByName(const std::string& sceneName) {
  GetRuntime().LoadScene(sceneName);
}

}  // namespace wardlux::app
