#pragma once
// Shows its object only while a list container has no rows, for the hint
// that stands in an empty list.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class ShowWhenEmpty : public engine::ComponentOf<ShowWhenEmpty> {
 public:
  engine::Ref<engine::SceneObject> container;
  engine::Ref<engine::SceneObject> hint;

 protected:
  void OnFrame() override;
};

}  // namespace wardlux::app
