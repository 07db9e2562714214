#pragma once
// A finger's motion, played out over frames: a tap, a drag over a time on
// the frame clock, or a scroll of a list. Advance is called once before
// each frame; it pushes that frame's pointer input and says whether the
// gesture needs the frame, or is over (and then pushes nothing). The
// automation script runner calls it between the program's frames; the
// scene driver's test operations run frames until it is over.
//
// Points are in the engine's screen space (pixels from the lower-left
// corner).

#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/ui/scroll_rect.h"

namespace wardlux::engine {

class FrameClock;
class Input;

enum class GestureProgress { kRunFrame, kDone };

class Gesture {
 public:
  // A scroll holds the finger still until the list's drag velocity has
  // dropped below this (content units a second), so that letting go leaves
  // no inertia, but never longer than kMaxHoldSeconds.
  static constexpr float kStillVelocity = 1.0f;
  static constexpr double kMaxHoldSeconds = 3.0;

  // Down at `at`, up there in the next frame.
  static Gesture Tap(Vector2 at);
  // Down at `from`, then along a straight line to `to` over `seconds` (at
  // least one frame), then up at `to` in the next frame.
  static Gesture Drag(Vector2 from, Vector2 to, double seconds);
  // Down at `at` on `view`, just past `dragThreshold` so the list picks the
  // finger up, then `dy` pixels up (down when negative) over `seconds`,
  // held until the list is still, then up. Nothing happens for a `dy` of 0.
  static Gesture Scroll(ScrollRect& view, Vector2 at, float dy, double seconds,
                        float dragThreshold);

  GestureProgress Advance(Input& input, const FrameClock& clock);

 private:
  enum class Kind { kTap, kDrag, kScroll };
  enum class Phase { kStart, kPickup, kPressed, kMoving, kHolding, kReleasing, kReleased };

  Gesture(Kind kind, Vector2 pressAt) : kind_(kind), pressAt_(pressAt) {}

  GestureProgress AdvanceTap(Input& input);
  GestureProgress AdvanceMotion(Input& input, const FrameClock& clock);

  Kind kind_;
  Phase phase_ = Phase::kStart;
  Vector2 pressAt_;
  // The stretch the finger moves along after it is down (and, for a
  // scroll, picked up).
  Vector2 motionFrom_;
  Vector2 motionTo_;
  double seconds_ = 0;
  double startedAt_ = 0;
  Ref<ScrollRect> view_;
};

}  // namespace wardlux::engine
