#pragma once
// Switches the editor's preview between the flat 2D model and the 3D
// model; bound to the two switch buttons. Which one shows first is the
// scene's choice.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class SwitchModel : public engine::ComponentOf<SwitchModel> {
 public:
  // Configured: the root objects of the two models.
  engine::Ref<engine::SceneObject> model2D;
  engine::Ref<engine::SceneObject> model3D;

  void Show2DModel();
  void Show3DModel();
};

}  // namespace wardlux::app
