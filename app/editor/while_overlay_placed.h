#pragma once
// Shows what goes with placing an overlay only while the editor's central
// overlay is shown (the confirm and delete controls, where the screen keeps
// them out of the sticker's way), and what they stand in for (a hint) only
// while it is not.

#include <vector>

#include "app/editor/roblox_texture_saver.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class WhileOverlayPlaced : public engine::ComponentOf<WhileOverlayPlaced> {
 public:
  engine::Ref<RobloxTextureSaver> editor;
  std::vector<engine::Ref<engine::SceneObject>> shown;
  std::vector<engine::Ref<engine::SceneObject>> hidden;

 protected:
  void OnFrame() override;
};

}  // namespace wardlux::app
