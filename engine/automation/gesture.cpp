// The phases of taps, drags and scrolls.

#include "engine/automation/gesture.h"

#include <cmath>

#include "engine/core/frame_clock.h"
#include "engine/device/input.h"

namespace wardlux::engine {

namespace {

// Frame times are sums of float steps; "S seconds later" allows for that.
constexpr double kTimeSlack = 1e-6;

}  // namespace

Gesture Gesture::Tap(Vector2 at) {
  return Gesture(Kind::kTap, at);
}

Gesture Gesture::Drag(Vector2 from, Vector2 to, double seconds) {
  Gesture gesture(Kind::kDrag, from);
  gesture.motionFrom_ = from;
  gesture.motionTo_ = to;
  gesture.seconds_ = seconds;
  return gesture;
}

Gesture Gesture::Scroll(ScrollRect& view, Vector2 at, float dy, double seconds,
                        float dragThreshold) {
  Gesture gesture(Kind::kScroll, at);
  gesture.view_ = &view;
  // The list only follows the finger once it has moved past the drag
  // threshold, and from where it crossed it, so the finger first moves
  // just past the threshold and the motion is counted from there.
  const float up = dy > 0 ? 1.0f : -1.0f;
  gesture.motionFrom_ = at + Vector2{0, up * (dragThreshold + 1.0f)};
  gesture.motionTo_ = gesture.motionFrom_ + Vector2{0, dy};
  gesture.seconds_ = seconds;
  if (dy == 0)
    gesture.phase_ = Phase::kReleased;
  return gesture;
}

GestureProgress Gesture::Advance(Input& input, const FrameClock& clock) {
  return kind_ == Kind::kTap ? AdvanceTap(input) : AdvanceMotion(input, clock);
}

GestureProgress Gesture::AdvanceTap(Input& input) {
  switch (phase_) {
    case Phase::kStart:
      input.PointerDown(pressAt_.x, pressAt_.y);
      phase_ = Phase::kPressed;
      return GestureProgress::kRunFrame;
    case Phase::kPressed:
      input.PointerUp(pressAt_.x, pressAt_.y);
      phase_ = Phase::kReleased;
      return GestureProgress::kRunFrame;
    default:
      return GestureProgress::kDone;
  }
}

GestureProgress Gesture::AdvanceMotion(Input& input, const FrameClock& clock) {
  switch (phase_) {
    case Phase::kStart:
      input.PointerDown(pressAt_.x, pressAt_.y);
      phase_ = kind_ == Kind::kScroll ? Phase::kPickup : Phase::kPressed;
      return GestureProgress::kRunFrame;
    case Phase::kPickup:
      input.PointerMove(motionFrom_.x, motionFrom_.y);
      phase_ = Phase::kPressed;
      return GestureProgress::kRunFrame;
    case Phase::kPressed:
      startedAt_ = clock.Now();
      phase_ = Phase::kMoving;
      [[fallthrough]];
    case Phase::kMoving: {
      // The fraction of the motion done by the end of the coming frame,
      // which is expected to last as long as the last one.
      double fraction = 1;
      if (seconds_ > 0)
        fraction = (clock.Now() + clock.DeltaTime() - startedAt_) / seconds_;
      if (fraction >= 1 - kTimeSlack)
        fraction = 1;
      const Vector2 at = motionFrom_ + (motionTo_ - motionFrom_) * static_cast<float>(fraction);
      input.PointerMove(at.x, at.y);
      if (fraction >= 1) {
        phase_ = kind_ == Kind::kScroll ? Phase::kHolding : Phase::kReleasing;
        startedAt_ = clock.Now();
      }
      return GestureProgress::kRunFrame;
    }
    case Phase::kHolding: {
      const ScrollRect* view = view_.Get();
      const bool still = !view || (std::fabs(view->Velocity().x) < kStillVelocity &&
                                   std::fabs(view->Velocity().y) < kStillVelocity);
      if (!still && clock.Now() - startedAt_ < kMaxHoldSeconds)
        return GestureProgress::kRunFrame;
      input.PointerUp(motionTo_.x, motionTo_.y);
      phase_ = Phase::kReleased;
      return GestureProgress::kRunFrame;
    }
    case Phase::kReleasing:
      input.PointerUp(motionTo_.x, motionTo_.y);
      phase_ = Phase::kReleased;
      return GestureProgress::kRunFrame;
    case Phase::kReleased:
      view_ = nullptr;
      return GestureProgress::kDone;
  }
  return GestureProgress::kDone;
}

}  // namespace wardlux::engine
