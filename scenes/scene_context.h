#pragma once
// What the scene functions need from the program: where the bundled assets
// and the app's data live, and the settings.

#include <filesystem>

#include "app/shell/settings.h"

namespace wardlux::scenes {

struct SceneContext {
  std::filesystem::path assetRoot;
  std::filesystem::path dataDir;
  app::Settings settings;
};

}  // namespace wardlux::scenes
