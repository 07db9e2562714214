#pragma once
// A screen that opens over a panel and takes all of it, as the shirt
// editor takes the app panel. While the screen is shown, what goes with it
// is shown too (the editor's 3D stage, which is no part of the interface)
// and what it covers is hidden: the panel's bars and screens, and the
// backdrop behind every screen, which would be drawn over a 3D view (the
// renderer draws the 3D pass first and the interface over it). Once the
// screen is hidden again, however that happens (its back control, the
// back key, or its panel going away), the covered objects come back as
// they were.
//
// The scene may author the screen shown, so that its components start
// with the scene and it is whole in the frame it first opens: the first
// per-frame step, after every start step of the scene, hides it then,
// unless it has been opened already.
//
// The back key closes the screen while it is shown, and its press goes no
// further, so the panel's own back key does not take the user home as
// well. That holds because this component's per-frame step runs before
// the panel's: it sits on the canvas, which comes before the scene's
// services in the tree.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class CoveringScreen : public engine::ComponentOf<CoveringScreen> {
 public:
  engine::Ref<engine::SceneObject> screen;
  std::vector<engine::Ref<engine::SceneObject>> shownWith;
  std::vector<engine::Ref<engine::SceneObject>> covered;

  // Bound to the screen's entry control and its back control.
  void Open();
  void Close();
  bool IsOpen() const { return screen && screen->ActiveInHierarchy(); }

 protected:
  void OnFrame() override;

 private:
  // Shows or hides what goes with the screen to match whether it shows.
  void Follow();

  bool applied_ = false;
  bool closedAtFirst_ = false;
  // Whether each covered object was active before the screen covered it.
  std::vector<bool> coveredWasActive_;
};

}  // namespace wardlux::app
