/*
 * Every frame, compares each listed object's own active flag with whether the overlay is active,
 * and calls SetActive only where they disagree.
 */
#include "app/editor/while_overlay_placed.h"

namespace wardlux::app {

void WhileOverlayPlaced::OnFrame() {
  // Without an editor or overlay, placing is false, so the hidden list appears.
  const engine::SceneObject* overlay = editor ? editor->centralOverlayImage.Get() : nullptr;
  const bool placing = overlay && overlay->ActiveSelf();
  for (const engine::Ref<engine::SceneObject>& object : shown) {
    if (object && object->ActiveSelf() != placing)
      object->SetActive(placing);
  }
  for (const engine::Ref<engine::SceneObject>& object : hidden) {
    if (object && object->ActiveSelf() == placing)
      object->SetActive(!placing);
  }
}

}  // namespace wardlux::app
