#pragma once
// Switches the main scene between its two top-level panels: the intro
// (home) panel shown first, and the app panel that holds the screens.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux {

class Main : public ComponentOf<Main> {
 public:
  Ref<SceneObject> intro;
  Ref<SceneObject> gameapp;

  void GotoApp();
  void GoHome();

 protected:
  void OnStart() override;
};

}  // namespace wardlux
