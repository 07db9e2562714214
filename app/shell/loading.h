#pragma once
// The launch scene's loader: loads the main scene (index 1) in the
// background, shows progress / 0.9 on a fill bar, and lets the main scene
// open one second after the load has reached 0.9.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_load_operation.h"
#include "engine/ui/image.h"

namespace wardlux::app {

class Loading : public engine::ComponentOf<Loading> {
 public:
  engine::Ref<engine::Image> loadingBarFill;

 protected:
  void OnStart() override;

 private:
  engine::Task LoadMainScene();

  std::shared_ptr<engine::SceneLoadOperation> operation;
};

}  // namespace wardlux::app
