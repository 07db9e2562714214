#pragma once
// What the scene functions need from the program: where the bundled assets
// and the app's data live, and the settings; and the interface pictures,
// drawn once for all the scenes built with copies of one context.

#include <filesystem>
#include <memory>

#include "app/shell/settings.h"
#include "scenes/art/ui_art.h"

namespace wardlux::scenes {

struct SceneContext {
  std::filesystem::path assetRoot;
  std::filesystem::path dataDir;
  app::Settings settings;
  std::shared_ptr<SharedUiArt> art = std::make_shared<SharedUiArt>();
};

}  // namespace wardlux::scenes
