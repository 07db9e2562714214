// Finding objects, placing presses and playing gestures.

#include "engine/automation/scene_driver.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/automation/screen_geometry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/device/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"

namespace wardlux::engine {

namespace {

// How many child names a "no object" message lists.
constexpr std::size_t kNamesShown = 8;
// The event system's own default, for a runtime without the UI.
constexpr float kDefaultDragThreshold = 10.0f;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The walk starts at the inner object itself, so an object counts as within itself. A null inner
// object gives false.
bool IsWithin(const SceneObject* inner, const SceneObject* outer) {
  for (const SceneObject* object = inner; object; object = object->Parent()) {
    if (object == outer)
      return true;
  }
  return false;
}

}  // namespace

SceneObject* SceneDriver::Find(std::string_view path) const {
  return runtime_.FindObject(path);
}

// Meant for a path that Find has already failed on. The last segment is not looked up here, so a
// path that does resolve would still have its last segment reported as missing.
std::string SceneDriver::MissingObjectReason(std::string_view path) const {
  std::string reason = "no object " + Quoted(path);
  std::size_t slash = path.find('/');
  std::string_view found;
  // Tries ever longer prefixes and keeps the last one that resolves. For "A/B/C" it looks up "A",
  // then "A/B", and stops there because no slash is left.
  while (slash != std::string_view::npos && runtime_.FindObject(path.substr(0, slash))) {
    found = path.substr(0, slash);
    slash = path.find('/', slash + 1);
  }
  // A path without a slash also ends here, since the loop above never runs for it.
  if (found.empty())
    return reason + " (no scene root of that name)";
  const SceneObject* parent = runtime_.FindObject(found);
  // The extra 1 steps over the slash after the resolved prefix, and the next line cuts off deeper
  // segments. If only "A" of "A/B/C" exists, this gives "B/C" and then "B".
  std::string_view missing = path.substr(found.size() + 1);
  missing = missing.substr(0, missing.find('/'));
  reason += " (" + Quoted(found) + " has no child " + Quoted(missing);
  // Rows made from one template share a name, so each name is listed once
  // with how many children carry it.
  std::vector<std::pair<std::string, std::size_t>> names;
  // A linear search through a vector keeps the names in the order in which the children first
  // carry them, which a map would lose.
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
    const std::string& name = parent->Child(i)->Name();
    auto same = std::find_if(names.begin(), names.end(),
                             [&name](const auto& entry) { return entry.first == name; });
    if (same != names.end()) {
      ++same->second;
    } else {
      names.emplace_back(name, 1);
    }
  }
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
    reason += (i == 0 ? "; its children: " : ", ") + Quoted(names[i].first);
    // Four children called Row are listed once, as "Row" x4.
    if (names[i].second > 1)
      reason += " x" + std::to_string(names[i].second);
  }
  // The limit counts distinct names, not children, so twenty rows with one shared name are not cut
  // short.
  if (names.size() > kNamesShown)
    reason += ", ...";
  return reason + ")";
}

Result<SceneObject*> SceneDriver::PressTarget(std::string_view path) const {
  SceneObject* object = Find(path);
  if (!object)
    return Error{MissingObjectReason(path)};
  if (!object->ActiveInHierarchy())
    return Error{Quoted(path) + " is not active"};
  // The gesture builders below dereference CentreOf without a test, and this check is what lets
  // them.
  if (!ScreenCentre(*object))
    return Error{Quoted(path) + " has no layout rectangle"};
  return object;
}

std::optional<Vector2> SceneDriver::CentreOf(const SceneObject& object) const {
  return ScreenCentre(object);
}

const SceneObject* SceneDriver::ObjectAt(Vector2 point) const {
  EventSystem* events = runtime_.Services().Find<EventSystem>();
  return events ? events->ObjectAt(point) : nullptr;
}

// Both directions count because the hit may be a label inside the named button, or a parent that
// takes the press for the named object. A hit on a sibling does not count.
bool SceneDriver::LandsOn(const SceneObject& object, Vector2 point) const {
  const SceneObject* hit = ObjectAt(point);
  return hit && (IsWithin(hit, &object) || IsWithin(&object, hit));
}

float SceneDriver::DragThreshold() const {
  const EventSystem* events = runtime_.Services().Find<EventSystem>();
  return events ? events->DragThreshold() : kDefaultDragThreshold;
}

Result<Gesture> SceneDriver::TapOn(std::string_view path) const {
  Result<SceneObject*> object = PressTarget(path);
  if (!object)
    return object.GetError();
  return Gesture::Tap(*CentreOf(**object));
}

Result<Gesture> SceneDriver::DragOn(std::string_view path, Vector2 delta, double seconds) const {
  Result<SceneObject*> object = PressTarget(path);
  if (!object)
    return object.GetError();
  // The delta is in engine space, where y grows upwards, so a positive y drags the object up the
  // screen.
  const Vector2 from = *CentreOf(**object);
  return Gesture::Drag(from, from + delta, seconds);
}

Result<Gesture> SceneDriver::ScrollOn(std::string_view path, float dy, double seconds) const {
  Result<SceneObject*> object = PressTarget(path);
  if (!object)
    return object.GetError();
  ScrollRect* view = (*object)->GetComponentInParent<ScrollRect>();
  if (!view)
    return Error{Quoted(path) + " is not in a scroll view"};
  // The finger goes down at the centre of the named object, not of the view, so naming a row
  // starts the scroll on that row.
  return Gesture::Scroll(*view, *CentreOf(**object), dy, seconds, DragThreshold());
}

void SceneDriver::Frames(int count) {
  for (int i = 0; i < count; ++i)
    runtime_.RunFrame();
}

// The condition is tested before each frame, so one that already holds runs no frame. The test
// after the loop covers the last frame; with maxFrames at 0 it is the only one.
bool SceneDriver::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done())
      return true;
    runtime_.RunFrame();
  }
  return done();
}

// Advance must come before the frame, since it pushes the input which that frame handles. A tap
// takes two frames, one down and one up, and the third Advance ends the loop without running
// another. A drag over a positive time relies on the runtime's clock advancing to reach its end.
void SceneDriver::Play(Gesture gesture) {
  while (gesture.Advance(input_, runtime_.Clock()) == GestureProgress::kRunFrame)
    runtime_.RunFrame();
}

// The path is resolved once, before the first frame, and the gesture keeps only the point, so an
// object that moves meanwhile is not followed. On an error no input is pushed and no frame runs.
Status SceneDriver::Tap(std::string_view path) {
  Result<Gesture> gesture = TapOn(path);
  if (!gesture)
    return gesture.GetError();
  Play(std::move(*gesture));
  return Status::Success();
}

void SceneDriver::TapAt(Vector2 point) {
  Play(Gesture::Tap(point));
}

Status SceneDriver::Drag(std::string_view path, Vector2 delta, double seconds) {
  Result<Gesture> gesture = DragOn(path, delta, seconds);
  if (!gesture)
    return gesture.GetError();
  Play(std::move(*gesture));
  return Status::Success();
}

// A dy of 0 still has its path checked, but then succeeds without running a frame.
Status SceneDriver::Scroll(std::string_view path, float dy, double seconds) {
  Result<Gesture> gesture = ScrollOn(path, dy, seconds);
  if (!gesture)
    return gesture.GetError();
  Play(std::move(*gesture));
  return Status::Success();
}

// The finger stays down after this returns, until Release lifts it.
void SceneDriver::Press(Vector2 point) {
  input_.PointerDown(point.x, point.y);
  runtime_.RunFrame();
}

void SceneDriver::Move(Vector2 point) {
  input_.PointerMove(point.x, point.y);
  runtime_.RunFrame();
}

void SceneDriver::Release(Vector2 point) {
  input_.PointerUp(point.x, point.y);
  runtime_.RunFrame();
}

void SceneDriver::DragInSteps(Vector2 from, Vector2 to, int steps) {
  Press(from);
  for (int i = 1; i <= steps; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    Move(from + (to - from) * f);
  }
  Release(to);
}

}  // namespace wardlux::engine
