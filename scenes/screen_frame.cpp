/*
 * Builds two scene roots, a camera and a canvas drawn through it, then hangs the background and
 * the safe-area panel under the canvas. The camera comes first because the canvas takes its
 * pointer. The returned frame holds bare pointers to what it built, so it is of use only while
 * those objects live.
 */
#include "scenes/screen_frame.h"

#include "app/shell/safe_area.h"
#include "scenes/kit/ui_builder.h"

namespace wardlux::scenes {

ScreenFrame ScreenFrame::Build(engine::Scene& scene, const UiArt& art) {
  ScreenFrame frame;
  engine::SceneObject& cameraObject = scene.CreateRoot("Main Camera");
  cameraObject.SetLocalPosition({0, 0, -10});
  frame.camera = &cameraObject.AddComponent<engine::Camera>();
  frame.camera->SetRole(engine::CameraRole::kMain);
  frame.camera->SetProjection(engine::Projection::kOrthographic);
  frame.camera->SetOrthographicSize(5);
  frame.camera->SetNearClipPlane(0.3f);
  frame.camera->SetFarClipPlane(100);
  frame.camera->SetBackgroundColor(engine::Color(0.12f, 0.08f, 0.30f, 1));

  // The interface is drawn through the main camera, so its world positions
  // are camera units while rectangle sizes stay in interface units.
  engine::SceneObject& canvasObject = scene.CreateRoot("Canvas");
  canvasObject.AddComponent<engine::LayoutRect>();
  frame.canvas = &canvasObject.AddComponent<engine::Canvas>();
  frame.canvas->SetRenderMode(engine::CanvasRenderMode::kCamera);
  frame.canvas->SetWorldCamera(frame.camera);
  // The plane must lie between the camera's clip distances of 0.3 and 100, or the interface would
  // be cut away.
  frame.canvas->SetPlaneDistance(10);
  frame.canvas->SetScaleMode(engine::CanvasScaleMode::kScaleWithScreenSize);
  frame.canvas->SetReferenceResolution({1080, 2400});
  frame.canvas->SetMatchWidthOrHeight(0);
  frame.canvasObject = &canvasObject;

  // Fills the canvas rather than the safe area, so the gradient also covers the margins outside
  // it.
  engine::SceneObject& background = UiBuilder::Child(canvasObject, "Background", Placement::Fill());
  UiBuilder::PassThrough(UiBuilder::Picture(background, art.background));

  frame.safeArea = &UiBuilder::Child(canvasObject, "SafeArea", Placement::Fill());
  frame.safeArea->AddComponent<app::SafeArea>();
  return frame;
}

}  // namespace wardlux::scenes
