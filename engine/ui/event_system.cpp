/*
 * Turns the frame's pointer samples and wheel movement into calls on handler components. A frame
 * hook runs ProcessFrame, which feeds each sample in order to the UI press and to a separate
 * collider press. PointerDown fills press_ with the pressed object, its target and its drag
 * object; moves and the release then work from that record, and PointerUp resets it. Hit tests
 * choose the object under the pointer, FindHandler climbs from there to the nearest handler, and
 * Dispatch calls the matching components on that one object.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/device/input.h"
#include "engine/ui/begin_drag_handler.h"
#include "engine/ui/collider_pointer_handler.h"
#include "engine/ui/collider_raycast.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/end_drag_handler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/initialize_potential_drag_handler.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/pointer_up_handler.h"
#include "engine/ui/screen_size.h"
#include "engine/ui/scroll_handler.h"

namespace wardlux::engine {

namespace {

// The handler interfaces are separate from the component class, so dynamic_cast is what discovers
// whether a component also implements one.
template <typename Handler>
bool Handles(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (dynamic_cast<Handler*>(component.get()))
      return true;
  }
  return false;
}

// The nearest object at or above `start` with a component that handles the
// event; none when `start` is inactive.
template <typename Handler>
SceneObject* FindHandler(SceneObject* start) {
  if (!start || !start->ActiveInHierarchy())
    return nullptr;
  for (SceneObject* object = start; object; object = object->Parent()) {
    if (Handles<Handler>(*object))
      return object;
  }
  return nullptr;
}

// Calls every handler component of `object`. Indexes rather than iterators,
// because a handler may add components to its object.
template <typename Handler, typename Call>
void Dispatch(SceneObject* object, Call call) {
  if (!object || !object->ActiveInHierarchy())
    return;
  // The size is read again on every pass, so a handler added during the loop is called too.
  for (std::size_t i = 0; i < object->Components().size(); ++i) {
    if (auto* handler = dynamic_cast<Handler*>(object->Components()[i].get()))
      call(*handler);
  }
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime, Input& input) : runtime_(runtime), input_(input) {
  runtime_.Services().Provide<EventSystem>(*this);
  // The hook captures this object, so the destructor has to remove it.
  hook_ = runtime_.AddFrameHook(FramePhase::kEvents, [this] { ProcessFrame(); });
}

EventSystem::~EventSystem() {
  runtime_.RemoveFrameHook(hook_);
  // Another event system may have been provided in the meantime; its registration must stay.
  if (runtime_.Services().Find<EventSystem>() == this)
    runtime_.Services().Withdraw<EventSystem>();
}

float EventSystem::DragThreshold() const {
  if (dragThreshold_ >= 0)
    return dragThreshold_;
  Vector2 screen = ScreenSize(&runtime_);
  // A negative stored threshold selects this one, which grows with the shorter side: a 1440x2560
  // screen gives 10 * 1440 / 1080, about 13.3 pixels.
  return 10.0f * std::min(screen.x, screen.y) / 1080.0f;
}

SceneObject* EventSystem::ObjectAt(Vector2 screen) {
  const UiDrawItem* hit = HitTest(screen);
  return hit ? &hit->graphic->Owner() : nullptr;
}

const UiDrawItem* EventSystem::HitTest(Vector2 screen) {
  // Rebuilding for each test lets a sample see what handlers of earlier samples changed. Callers
  // read the object and camera from the item before they run handlers.
  drawList_.Build(runtime_);
  return drawList_.HitTest(screen);
}

void EventSystem::ProcessFrame() {
  for (const PointerSample& sample : input_.PointerSamples()) {
    switch (sample.action) {
      case PointerAction::kDown:
        PointerDown(sample.position);
        ColliderDown(sample.position);
        break;
      case PointerAction::kMove:
        PointerMove(sample.position);
        break;
      case PointerAction::kUp:
        // The release position may differ from the last move, so it is handled as a move first;
        // that last stretch can still start a drag and cancel the click.
        PointerMove(sample.position);
        PointerUp(sample.position);
        ColliderUp(sample.position);
        break;
    }
  }
  if (input_.WheelDelta() != 0)
    Wheel(input_.PointerPosition(), input_.WheelDelta());
}

// Fills in what the current press knows; hoverObject and scrollDelta are left to the callers that
// need them.
PointerEvent EventSystem::MakeEvent(Vector2 position, Vector2 delta) const {
  PointerEvent event;
  event.position = position;
  event.pressPosition = press_.pressPosition;
  event.delta = delta;
  event.pressCamera = press_.camera.Get();
  event.pressObject = press_.raw.Get();
  event.dragging = press_.dragging;
  return event;
}

void EventSystem::PointerDown(Vector2 position) {
  // The input pairs every press with a release, but a press left over from
  // a runtime that stopped handling events mid-press is ended cleanly.
  if (press_.active)
    PointerUp(press_.lastPosition);
  // The press is recorded before the hit test, so one that lands on no graphic is still active,
  // but has no target and no drag object.
  press_ = Press{};
  press_.active = true;
  press_.pressPosition = position;
  press_.lastPosition = position;
  press_.eligibleForClick = true;
  const UiDrawItem* hit = HitTest(position);
  if (!hit)
    return;
  SceneObject* raw = &hit->graphic->Owner();
  press_.raw = raw;
  press_.camera = hit->camera;
  PointerEvent event = MakeEvent(position, {});
  event.hoverObject = raw;
  SceneObject* downTarget = FindHandler<PointerDownHandler>(raw);
  Dispatch<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
  // The object that took the press is preferred as target; a click handler is looked up only when
  // nothing handles the press itself.
  press_.target = downTarget ? downTarget : FindHandler<PointerClickHandler>(raw);
  // Looked up after the press handlers have run, so a graphic they deactivated offers nothing to
  // drag.
  SceneObject* drag = FindHandler<DragHandler>(raw);
  press_.drag = drag;
  Dispatch<InitializePotentialDragHandler>(
      drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
}

void EventSystem::PointerMove(Vector2 position) {
  if (!press_.active)
    return;
  Vector2 delta = position - press_.lastPosition;
  if (delta == Vector2{})
    return;
  press_.lastPosition = position;
  // Distance is measured from where the press began, so many small moves add up. Passing the
  // threshold rules out a click even when there is nothing to drag.
  if (!press_.dragging && (position - press_.pressPosition).Length() >= DragThreshold()) {
    press_.eligibleForClick = false;
    if (SceneObject* drag = press_.drag.Get()) {
      press_.dragging = true;
      PointerEvent event = MakeEvent(position, delta);
      Dispatch<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(event); });
      // A row's button under a scrolling list lets go as soon as the list
      // takes the drag.
      if (SceneObject* target = press_.target.Get(); target && target != drag) {
        Dispatch<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
        // Clearing the target keeps the release from sending it a second pointer up. When target
        // and drag object are the same, it stays and hears its pointer up at the release.
        press_.target = nullptr;
      }
    }
  }
  // The move that begins a drag also reaches this step, so OnBeginDrag is followed at once by an
  // OnDrag with the same delta.
  if (press_.dragging) {
    PointerEvent event = MakeEvent(position, delta);
    Dispatch<DragHandler>(press_.drag.Get(), [&](DragHandler& h) { h.OnDrag(event); });
  }
}

void EventSystem::PointerUp(Vector2 position) {
  if (!press_.active)
    return;
  const UiDrawItem* hit = HitTest(position);
  SceneObject* hover = hit ? &hit->graphic->Owner() : nullptr;
  PointerEvent event = MakeEvent(position, {});
  event.hoverObject = hover;
  SceneObject* target = press_.target.Get();
  Dispatch<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
  // The click handler is searched upwards from the graphic now under the pointer, so pressing a
  // button's label and releasing on its icon still clicks the button.
  if (target && press_.eligibleForClick && FindHandler<PointerClickHandler>(hover) == target) {
    Dispatch<PointerClickHandler>(target, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
  }
  if (press_.dragging) {
    Dispatch<EndDragHandler>(press_.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(event); });
  }
  // Reset last, since the end of the drag above still reads press_.
  press_ = Press{};
}

void EventSystem::Wheel(Vector2 position, float delta) {
  const UiDrawItem* hit = HitTest(position);
  if (!hit)
    return;
  SceneObject* hover = &hit->graphic->Owner();
  PointerEvent event = MakeEvent(position, {});
  event.scrollDelta = {0, delta};
  event.hoverObject = hover;
  // During a press the event keeps the camera of that press; otherwise it takes the one of the
  // graphic under the wheel.
  if (!press_.active)
    event.pressCamera = hit->camera;
  Dispatch<ScrollHandler>(FindHandler<ScrollHandler>(hover),
                          [&](ScrollHandler& h) { h.OnScroll(event); });
}

void EventSystem::ColliderDown(Vector2 position) {
  // Cleared first, so a press that finds no main camera or no collider leaves no earlier object to
  // hear the release.
  colliderPress_ = nullptr;
  Camera* camera = Camera::Main(runtime_);
  if (!camera)
    return;
  std::optional<RaycastHit> hit = RaycastColliders(runtime_, camera->ScreenPointToRay(position));
  if (!hit)
    return;
  colliderPress_ = hit->object;
  ColliderPointerEvent event{position, hit->point, hit->distance};
  Dispatch<ColliderPointerHandler>(
      hit->object, [&](ColliderPointerHandler& h) { h.OnColliderPointerDown(event); });
}

void EventSystem::ColliderUp(Vector2 position) {
  // Taken out before the reference is cleared; Dispatch does nothing when no collider was pressed.
  SceneObject* object = colliderPress_.Get();
  colliderPress_ = nullptr;
  ColliderPointerEvent event{position, {}, 0};
  Dispatch<ColliderPointerHandler>(
      object, [&](ColliderPointerHandler& h) { h.OnColliderPointerUp(event); });
}

}  // namespace wardlux::engine
