#pragma once
// Routes the primary pointer to UI widgets and to 3D objects with colliders.
//
// UI: a press goes to the topmost graphic under the pointer in draw order
// (see UiDrawList) that receives pointer events and is not clipped away;
// inactive objects receive nothing. From that graphic's object each event
// bubbles up to the nearest object that handles it:
//
//   press    PointerDown on the nearest down handler, which becomes the
//            press's target (or, without one, the nearest click handler);
//            InitializePotentialDrag on the nearest drag handler;
//   move     once the pointer is `DragThreshold()` pixels from where it went
//            down, the press can no longer click; if there is a drag handler
//            it gets BeginDrag, the target (if another object) gets
//            PointerUp, and from then on every move is a Drag;
//   release  PointerUp on the target; PointerClick when the press could
//            still click and the release is over an object whose nearest
//            click handler is the target; EndDrag after a drag;
//   wheel    Scroll on the nearest scroll handler under the pointer.
//
// Every event carries the press camera: the camera of the canvas whose
// graphic was pressed, none for a screen-pixel canvas.
//
// 3D: a press also casts a ray from the main camera through the pointer; the
// nearest hit collider's object gets OnColliderPointerDown, and the same
// object gets OnColliderPointerUp when the press is released, wherever the
// pointer is then.
//
// Events are handled in the runtime's event phase, from the pointer events
// the Input latched for the frame, in the order they arrived.

#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_draw_list.h"

namespace wardlux::engine {

class Input;
class Runtime;

class EventSystem {
 public:
  // Offers itself as the runtime's EventSystem service and handles pointer
  // events every frame until destroyed, which must happen before the
  // runtime goes.
  EventSystem(Runtime& runtime, Input& input);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Pixels the pointer must move from where it went down before a press
  // becomes a drag: 10 on a screen 1080 pixels across its short side,
  // scaled with the screen, unless set.
  float DragThreshold() const;
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The object whose graphic would receive a press at the screen point.
  SceneObject* ObjectAt(Vector2 screen);
  // The object whose graphic the held press went down on, or none.
  SceneObject* PressedObject() const { return press_.raw.Get(); }
  bool IsDragging() const { return press_.dragging; }

  // Handles this frame's pointer events; the runtime calls it.
  void ProcessFrame();

 private:
  struct Press {
    bool active = false;
    Ref<SceneObject> raw;
    Ref<SceneObject> target;
    Ref<SceneObject> drag;
    Ref<Camera> camera;
    Vector2 pressPosition;
    Vector2 lastPosition;
    bool eligibleForClick = false;
    bool dragging = false;
  };

  const UiDrawItem* HitTest(Vector2 screen);
  PointerEvent MakeEvent(Vector2 position, Vector2 delta) const;
  void PointerDown(Vector2 position);
  void PointerMove(Vector2 position);
  void PointerUp(Vector2 position);
  void Wheel(Vector2 position, float delta);
  void ColliderDown(Vector2 position);
  void ColliderUp(Vector2 position);

  Runtime& runtime_;
  Input& input_;
  int hook_ = 0;
  float dragThreshold_ = -1;
  UiDrawList drawList_;
  Press press_;
  Ref<SceneObject> colliderPress_;
};

}  // namespace wardlux::engine
