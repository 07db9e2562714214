/*
 * Builds and removes the scene objects that ads are made of. A layer is made first as a root with
 * its own canvas, rectangles are then added beneath it, and removing the root takes the ad off the
 * screen. Nothing is remembered here, so the caller keeps the references.
 */
#include "platform/ads/ad_layer.h"

#include "engine/ui/canvas.h"

namespace wardlux::platform {

engine::SceneObject& MakeAdLayer(engine::Runtime& runtime, std::string name, int sortingOrder) {
  engine::SceneObject& root = runtime.CreateObject(std::move(name));
  root.AddComponent<engine::LayoutRect>();
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.SetRenderMode(engine::CanvasRenderMode::kScreenPixels);
  canvas.SetSortingOrder(sortingOrder);
  runtime.MarkSurvivesSceneChanges(root);
  return root;
}

engine::LayoutRect& AddAdRect(engine::SceneObject& parent, std::string name,
                              const AdRectPlacement& placement) {
  engine::SceneObject& object = parent.CreateChild(std::move(name));
  engine::LayoutRect& rect = object.AddComponent<engine::LayoutRect>();
  rect.SetAnchors(placement.anchorMin, placement.anchorMax);
  rect.SetPivot(placement.pivot);
  rect.SetSizeDelta(placement.sizeDelta);
  rect.SetAnchoredPosition(placement.position);
  return rect;
}

void RemoveAdObject(engine::Runtime& runtime, engine::SceneObject& object) {
  // Destruction waits for the end of the frame, so without hiding the object could still be
  // pressed until then.
  object.Hide();
  runtime.Destroy(object);
}

}  // namespace wardlux::platform
