#pragma once
// Pointer, mouse-wheel, back-key and gyroscope input as the app reads it.
// The backend (the window or the headless script driver) pushes what
// happened between frames; once per frame, in the poll phase, the pushed
// events are latched, so every reader sees the same values for the whole
// frame (and a frame with input is one that may show something new). The
// primary pointer is mouse button 0 or the first touch; positions are in
// pixels from the lower-left corner of the screen.
//
// Everything here runs on the main thread: the backend pushes between
// frames, components read during them.

#include <span>
#include <vector>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"

namespace wardlux::engine {

class Runtime;

enum class PointerAction { kDown, kMove, kUp };

// One pushed pointer event, kept in order so that a press and its release
// that both arrive between two frames are still seen as a tap.
struct PointerSample {
  PointerAction action = PointerAction::kMove;
  Vector2 position;
};

class Input {
 public:
  Input() = default;
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Offers this object as the runtime's Input service and latches it in the
  // poll phase of every frame until Detach (or destruction), which must
  // happen before the runtime goes.
  void Attach(Runtime& runtime);
  void Detach();

  // Backend side.
  void PointerDown(float x, float y);
  void PointerMove(float x, float y);
  void PointerUp(float x, float y);
  // Wheel notches: positive away from the user (scrolls content up).
  void Wheel(float dy);
  // The phone's back key (Escape on the desktop).
  void BackKey() { pendingBack_ = true; }
  void SetGyroAttitude(Quaternion attitude);

  // Makes what was pushed since the last latch the current frame's input.
  // The attached runtime calls it; tests without a runtime may call it.
  void Latch();

  // Frame side: stable between two latches.
  bool PointerWentDown() const { return wentDown_; }
  bool PointerWentUp() const { return wentUp_; }
  bool PointerHeld() const { return held_; }
  Vector2 PointerPosition() const { return position_; }
  float WheelDelta() const { return wheel_; }
  // Whether the back key went down since the last frame.
  bool BackPressed() const { return back_; }
  // Takes this frame's back press, so that nothing after the caller sees it:
  // for a layer over the app that answers the key itself.
  void ConsumeBack() { back_ = false; }
  // This frame's pointer events in the order they were pushed.
  std::span<const PointerSample> PointerSamples() const { return samples_; }

  // The gyroscope exists when the device profile says so; it reports an
  // attitude only while enabled, and the identity otherwise.
  bool HasGyroscope() const;
  void EnableGyroscope();
  void DisableGyroscope() { gyroEnabled_ = false; }
  bool GyroscopeEnabled() const { return gyroEnabled_; }
  Quaternion GyroAttitude() const;

 private:
  Runtime* runtime_ = nullptr;
  int hook_ = 0;

  // Pushed since the last latch.
  std::vector<PointerSample> pending_;
  bool pendingHeld_ = false;
  Vector2 pendingPosition_;
  float pendingWheel_ = 0;
  bool pendingBack_ = false;
  Quaternion pendingAttitude_;

  // Latched.
  std::vector<PointerSample> samples_;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool held_ = false;
  Vector2 position_;
  float wheel_ = 0;
  bool back_ = false;
  Quaternion attitude_;
  bool gyroEnabled_ = false;
};

}  // namespace wardlux::engine
