#pragma once
// Switches the main scene between its two top-level panels: the intro
// (home) panel shown first, and the app panel that holds the screens.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class Main : public engine::ComponentOf<Main> {
 public:
  engine::Ref<engine::SceneObject> intro;
  engine::Ref<engine::SceneObject> gameapp;

  void GotoApp();
  void GoHome();

 protected:
  void OnStart() override;
};

}  // namespace wardlux::app
