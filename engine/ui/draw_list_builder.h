#pragma once
// Turns the open scenes into the frame's draw list: every active camera,
// lowest depth first, as a view; every active mesh renderer's mesh and
// material; then every graphic of the UI's draw order (root canvases by
// sorting order, then tree order), its rectangle's corners projected to the
// screen (directly for a canvas in screen pixels, through its camera
// otherwise), inside the clip areas of scroll views and masks above it.
// Each graphic adds its own items, so a new kind of widget needs nothing
// here or in the renderer.
//
// The builder keeps its scratch lists between frames, so a steady frame
// allocates nothing, and the cameras and mesh renderers it found until the
// objects change.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/screen_projector.h"
#include "engine/ui/ui_draw_list.h"

namespace wardlux::engine {

class Camera;
class DrawList;
struct ObjectLife;
class MeshRenderer;
class Runtime;
class SceneObject;

class DrawListBuilder {
 public:
  DrawListBuilder();

  // Clears `list` and fills it with the scenes as they stand; the layout
  // should be up to date.
  void Build(Runtime& runtime, DrawList& list);

 private:
  bool CollectedStillHold(const Runtime& runtime) const;
  void CollectScene(SceneObject& object);
  void AddViews(DrawList& list);
  void AddGraphics(Runtime& runtime, DrawList& list);

  // In tree order, and by depth for the frame.
  std::vector<Camera*> cameras_;
  std::vector<Camera*> depthOrder_;
  std::vector<MeshRenderer*> meshes_;
  // The runtime and hierarchy version the two lists were found at, and the
  // lives of what they hold.
  const Runtime* collectedFrom_ = nullptr;
  std::uint64_t collectedVersion_ = 0;
  std::vector<std::shared_ptr<ObjectLife>> collectedLives_;
  UiDrawList uiList_;
  // The projection of the camera the last graphic was placed through.
  const Camera* projectorCamera_ = nullptr;
  ScreenProjector projector_;
};

}  // namespace wardlux::engine
