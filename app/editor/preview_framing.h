#pragma once
// Keeps the editor's 3D camera framing the model in the preview area of
// the screen. A camera covers the whole screen, and the preview area is
// only the part above the palettes, wherever the safe area and a banner's
// strip put it; so every frame the camera, looking down by `pitch`
// degrees, stands where `target` comes out at the area's centre and the
// box of `halfExtent` around it just fits inside the area.
//
// Sits on the editor's screen rather than on the camera, whose stage is
// hidden until the screen opens: so the camera stands right in the very
// frame the screen first opens, before anything on the stage has started.

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/ui/camera.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

class PreviewFraming : public engine::ComponentOf<PreviewFraming> {
 public:
  // Configured: the perspective camera to place, the preview area, and the
  // camera its canvas is drawn through (none for a canvas in screen
  // pixels).
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::LayoutRect> previewArea;
  engine::Ref<engine::Camera> interfaceCamera;
  // The world point shown at the area's centre, and the half width and
  // half height of the world around it that must fit in the area.
  engine::Vector3 target;
  engine::Vector2 halfExtent{1, 1};
  float pitch = 10;

  // Places the camera for the area as it stands; the per-frame step calls
  // it, and so may a scene that has just laid itself out.
  void Frame();

 protected:
  void OnFrame() override { Frame(); }
};

}  // namespace wardlux::app
