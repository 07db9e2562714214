#pragma once
// The frame every screen of the app is drawn in: a main camera, a canvas
// through it that is 1080 units wide whatever the phone, the gradient
// background, and a panel fitted to the safe area.

#include "engine/core/scene.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "scenes/art/ui_art.h"

namespace wardlux::scenes {

struct ScreenFrame {
  engine::Camera* camera = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::SceneObject* canvasObject = nullptr;
  // Fitted to the safe area; screens go inside it.
  engine::SceneObject* safeArea = nullptr;

  static ScreenFrame Build(engine::Scene& scene, const UiArt& art);
};

}  // namespace wardlux::scenes
