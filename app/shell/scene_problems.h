#pragma once
// What went wrong while a scene was built (a bundled picture or model that
// would not load), said in the log as errors once the scene is live: a
// scene may be built away from the main thread, where there is no log to
// write to.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace wardlux::app {

class SceneProblems : public engine::ComponentOf<SceneProblems> {
 public:
  std::vector<std::string> problems;

 protected:
  void OnCreate() override;
};

}  // namespace wardlux::app
