#pragma once
// Shows its object only while a list container has no rows, for the hint
// that stands in an empty list.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux {

class ShowWhenEmpty : public ComponentOf<ShowWhenEmpty> {
 public:
  Ref<SceneObject> container;
  Ref<SceneObject> hint;

 protected:
  void OnFrame() override;
};

}  // namespace wardlux
