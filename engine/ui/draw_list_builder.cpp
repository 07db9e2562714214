// The scenes' cameras, meshes and graphics as the frame's draw list.

#include "engine/ui/draw_list_builder.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_placement.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/mesh_renderer.h"
#include "engine/ui/screen_size.h"

namespace wardlux::engine {

namespace {

bool Overlaps(const Rect& bounds, const Rect& area) {
  return bounds.XMax() + kUiCullSlack >= area.x && bounds.x - kUiCullSlack <= area.XMax() &&
         bounds.YMax() + kUiCullSlack >= area.y && bounds.y - kUiCullSlack <= area.YMax();
}

}  // namespace

DrawListBuilder::DrawListBuilder() : uiList_(UiDrawList::RowCulling::kOutOfSight) {
  cameras_.reserve(4);
  depthOrder_.reserve(4);
  meshes_.reserve(16);
}

void DrawListBuilder::Build(Runtime& runtime, DrawList& list) {
  list.Clear();
  // Which cameras and mesh renderers there are changes only with the
  // objects and their components, which the hierarchy version counts; the
  // walk over every object to find them is made again only then, or when
  // one of those found has ended (another runtime, say), or found none.
  if (!CollectedStillHold(runtime)) {
    cameras_.clear();
    meshes_.clear();
    for (const auto& scene : runtime.OpenScenes()) {
      for (const auto& root : scene->Roots())
        CollectScene(*root);
    }
    for (const auto& root : runtime.PersistentScene().Roots())
      CollectScene(*root);
    collectedLives_.clear();
    for (const Camera* camera : cameras_)
      collectedLives_.push_back(camera->Life());
    for (const MeshRenderer* mesh : meshes_)
      collectedLives_.push_back(mesh->Life());
    collectedFrom_ = &runtime;
    collectedVersion_ = runtime.HierarchyVersion();
  }
  AddViews(list);
  uiList_.Build(runtime);
  AddGraphics(runtime, list);
}

bool DrawListBuilder::CollectedStillHold(const Runtime& runtime) const {
  if (&runtime != collectedFrom_ || runtime.HierarchyVersion() != collectedVersion_ ||
      collectedLives_.empty()) {
    return false;
  }
  for (const auto& life : collectedLives_) {
    if (!life->target)
      return false;
  }
  return true;
}

void DrawListBuilder::CollectScene(SceneObject& object) {
  if (!object.ActiveSelf())
    return;
  for (const auto& component : object.Components()) {
    if (Camera* camera = ComponentCast<Camera>(component.get())) {
      cameras_.push_back(camera);
    } else if (MeshRenderer* mesh = ComponentCast<MeshRenderer>(component.get())) {
      meshes_.push_back(mesh);
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    CollectScene(*object.Child(i));
}

void DrawListBuilder::AddViews(DrawList& list) {
  // An insertion sort: stable like std::stable_sort, but without the
  // temporary buffer that one allocates, and a frame has few cameras.
  // Sorted from the tree's order every frame, since depths may change.
  depthOrder_.assign(cameras_.begin(), cameras_.end());
  for (std::size_t i = 1; i < depthOrder_.size(); ++i) {
    Camera* camera = depthOrder_[i];
    std::size_t j = i;
    for (; j > 0 && depthOrder_[j - 1]->Depth() > camera->Depth(); --j)
      depthOrder_[j] = depthOrder_[j - 1];
    depthOrder_[j] = camera;
  }
  for (const Camera* camera : depthOrder_) {
    DrawView view;
    view.viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    view.pixelSize = camera->PixelSize();
    view.clear = camera->ClearMode() == CameraClear::kSolidColor ? ViewClear::kSolidColor
                                                                 : ViewClear::kDepthOnly;
    view.background = camera->BackgroundColor();
    list.AddView(view);
  }
  for (const MeshRenderer* renderer : meshes_) {
    const Mesh* mesh = renderer->GetMesh().get();
    const Material* material = renderer->GetMaterial().get();
    if (mesh && material)
      list.AddMesh({mesh, material, renderer->Owner().WorldMatrix()});
  }
}

void DrawListBuilder::AddGraphics(Runtime& runtime, DrawList& list) {
  for (const UiClip& clip : uiList_.Clips())
    list.AddClip(clip.screenRect);
  const std::vector<UiClip>& clips = uiList_.Clips();
  const Vector2 screenSize = ScreenSize(&runtime);
  const Rect screen{0, 0, screenSize.x, screenSize.y};
  // Cameras are projected through as they stand after the frame's steps.
  projectorCamera_ = nullptr;
  // The rows of scroll views left out whole are skipped with their
  // graphics.
  for (std::size_t i = 0; i < uiList_.CulledGraphics(); ++i)
    list.CountSkipped();
  const std::vector<UiDrawItem>& items = uiList_.Items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    const UiDrawItem& item = items[index];
    // A graphic inside a clip that shows nothing costs no more than this.
    if (item.clip >= 0) {
      const Rect& area = clips[static_cast<std::size_t>(item.clip)].screenRect;
      if (!(area.width > 0) || !(area.height > 0)) {
        uiList_.NoteShownBounds(index, nullptr);
        list.CountSkipped();
        continue;
      }
    }
    if (item.camera && item.camera != projectorCamera_) {
      projector_ = item.camera->Projector();
      projectorCamera_ = item.camera;
    }
    GraphicPlacement placement;
    bool behind = false;
    for (int i = 0; i < 4; ++i) {
      if (item.camera) {
        const Vector3 projected = projector_.ToScreen(item.corners[i]);
        // Behind the camera there is nothing to show.
        if (!(projected.z > 0)) {
          behind = true;
          break;
        }
        placement.quad.corners[i] = {projected.x, projected.y};
      } else {
        placement.quad.corners[i] = {item.corners[i].x, item.corners[i].y};
      }
    }
    if (behind) {
      uiList_.NoteShownBounds(index, nullptr);
      list.CountSkipped();
      continue;
    }
    placement.localSize = item.localSize;
    placement.pivot = item.rect->Pivot();
    placement.clip = item.clip;
    // Most rows of a long list lie outside their viewport; they are left
    // out here rather than carried to the renderer to be rejected there.
    // The slack keeps whatever rounding to pixels might still show.
    const Rect& area =
        item.clip >= 0 ? clips[static_cast<std::size_t>(item.clip)].screenRect : screen;
    const Rect shown = item.graphic->ShownBounds(placement);
    uiList_.NoteShownBounds(index, &shown);
    if (!Overlaps(shown, area)) {
      list.CountSkipped();
      continue;
    }
    item.graphic->AddDrawItems(placement, list);
  }
}

}  // namespace wardlux::engine
