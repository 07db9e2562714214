#pragma once
// Drives a running app from outside, as a finger and an observer would:
// finds objects by path, works out where a press on one lands, and plays
// taps, drags and scrolls through the same Input the window feeds, so a
// driven tap goes through the same event routing as a click. The
// automation script runner uses the finding and the gestures between the
// program's frames; tests use the operations below them, which also step
// the runtime's frames until a gesture is over.
//
// Screen points are in the engine's screen space (pixels from the
// lower-left corner).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/automation/gesture.h"
#include "engine/core/math/vector2.h"
#include "engine/core/result.h"

namespace wardlux::engine {

class Input;
class Runtime;
class SceneObject;

class SceneDriver {
 public:
  // Both must outlive the driver.
  SceneDriver(Runtime& runtime, Input& input) : runtime_(runtime), input_(input) {}

  Runtime& GetRuntime() const { return runtime_; }
  Input& GetInput() const { return input_; }

  // The object at `path` ("Root/Child/Grandchild"), or none.
  SceneObject* Find(std::string_view path) const;
  // Why `path` finds nothing: the first segment that does not resolve and
  // the children that could have been meant there.
  std::string MissingObjectReason(std::string_view path) const;
  // The object a press on `path` goes to: found, active in the hierarchy
  // and with a layout rectangle; otherwise why not.
  Result<SceneObject*> PressTarget(std::string_view path) const;
  // The centre of the object's layout rectangle on the screen, or none
  // without one.
  std::optional<Vector2> CentreOf(const SceneObject& object) const;
  // What a press at `point` would land on as the last frame laid the
  // screen out, or none; none too when the UI is not installed.
  const SceneObject* ObjectAt(Vector2 point) const;
  // Whether a press at `point` lands on `object`, on something inside it,
  // or on something it is inside of.
  bool LandsOn(const SceneObject& object, Vector2 point) const;
  // The drag threshold of the UI's event system.
  float DragThreshold() const;

  // The gestures for the path's object, or why there can be none.
  Result<Gesture> TapOn(std::string_view path) const;
  // Drags the object's centre by `delta` over `seconds`.
  Result<Gesture> DragOn(std::string_view path, Vector2 delta, double seconds) const;
  // Scrolls the scroll view the object is in so its content moves up by
  // `dy` pixels over `seconds`.
  Result<Gesture> ScrollOn(std::string_view path, float dy, double seconds) const;

  // Test side: each of these runs the runtime's frames.
  void Frames(int count = 1);
  // Runs frames until `done` holds, at most `maxFrames`; whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 100000);
  // Runs frames until the gesture is over.
  void Play(Gesture gesture);
  Status Tap(std::string_view path);
  void TapAt(Vector2 point);
  Status Drag(std::string_view path, Vector2 delta, double seconds = 0.3);
  Status Scroll(std::string_view path, float dy, double seconds = 0.3);
  // One finger step and one frame each, for tests that look between them.
  void Press(Vector2 point);
  void Move(Vector2 point);
  void Release(Vector2 point);
  // Down at `from`, `steps` moves along the line to `to`, up there: a
  // frame each.
  void DragInSteps(Vector2 from, Vector2 to, int steps = 5);

 private:
  Runtime& runtime_;
  Input& input_;
};

}  // namespace wardlux::engine
