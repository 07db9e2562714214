/*
 * Logs the collected problems one by one when the component is created.
 */
#include "app/shell/scene_problems.h"

#include "engine/core/log.h"

namespace wardlux::app {

void SceneProblems::OnCreate() {
  for (const std::string& problem : problems)
    GetLog().Error(problem);
}

}  // namespace wardlux::app
