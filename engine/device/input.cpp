/*
 * Keeps two sets of input values: the backend's calls write the pending ones, and Latch turns them
 * into the values the frame reads. Attach makes the runtime call Latch in its poll phase, and
 * Detach undoes that.
 */
#include "engine/device/input.h"

#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"

namespace wardlux::engine {

Input::~Input() {
  Detach();
}

void Input::Attach(Runtime& runtime) {
  // Removes the hook from any earlier runtime first; the hook captures this object and must not
  // outlive the attachment.
  Detach();
  runtime_ = &runtime;
  runtime.Services().Provide<Input>(*this);
  hook_ = runtime.AddFrameHook(FramePhase::kPoll, [this] { Latch(); });
}

void Input::Detach() {
  if (!runtime_)
    return;
  runtime_->RemoveFrameHook(hook_);
  // Another Input may have been provided since, and that one must stay in place.
  if (runtime_->Services().Find<Input>() == this)
    runtime_->Services().Withdraw<Input>();
  runtime_ = nullptr;
  hook_ = 0;
}

void Input::PointerDown(float x, float y) {
  pendingPosition_ = {x, y};
  // A second press without a release in between is a backend glitch; it is
  // taken as a move so the press/release pairing stays intact.
  if (pendingHeld_) {
    pending_.push_back({PointerAction::kMove, pendingPosition_});
    return;
  }
  pendingHeld_ = true;
  pending_.push_back({PointerAction::kDown, pendingPosition_});
}

void Input::PointerMove(float x, float y) {
  pendingPosition_ = {x, y};
  pending_.push_back({PointerAction::kMove, pendingPosition_});
}

void Input::PointerUp(float x, float y) {
  pendingPosition_ = {x, y};
  // A release without a press is kept as a move, so each kUp sample follows a kDown.
  if (!pendingHeld_) {
    pending_.push_back({PointerAction::kMove, pendingPosition_});
    return;
  }
  pendingHeld_ = false;
  pending_.push_back({PointerAction::kUp, pendingPosition_});
}

void Input::Wheel(float dy) {
  // Adds up between latches: notches of 1, 1 and -0.5 reach the frame as 1.5.
  pendingWheel_ += dy;
}

void Input::SetGyroAttitude(Quaternion attitude) {
  pendingAttitude_ = attitude;
}

void Input::Latch() {
  // Swapping keeps both buffers' capacity, so a steady stream of events
  // allocates nothing.
  samples_.swap(pending_);
  pending_.clear();
  wentDown_ = false;
  wentUp_ = false;
  for (const PointerSample& sample : samples_) {
    if (sample.action == PointerAction::kDown)
      wentDown_ = true;
    if (sample.action == PointerAction::kUp)
      wentUp_ = true;
  }
  // Held state and position carry over between frames, while wheel and back are reset once
  // latched. A tap within one frame sets both wentDown_ and wentUp_ but leaves held_ false.
  held_ = pendingHeld_;
  position_ = pendingPosition_;
  wheel_ = pendingWheel_;
  pendingWheel_ = 0;
  back_ = pendingBack_;
  pendingBack_ = false;
  // Compared before the overwrite below, which would hide the turn. A pointer held still reports
  // no change.
  const bool turned = !(attitude_ == pendingAttitude_);
  attitude_ = pendingAttitude_;
  if (runtime_ && (!samples_.empty() || wheel_ != 0 || back_ || turned))
    runtime_->NoteChange();
}

bool Input::HasGyroscope() const {
  if (!runtime_)
    return false;
  const DeviceProfile* profile = runtime_->Services().Find<DeviceProfile>();
  return profile && profile->hasGyroscope;
}

void Input::EnableGyroscope() {
  if (HasGyroscope())
    gyroEnabled_ = true;
}

Quaternion Input::GyroAttitude() const {
  // The attitude is latched even while the gyroscope is disabled, so enabling it gives the latest
  // latched value at once.
  return gyroEnabled_ && HasGyroscope() ? attitude_ : Quaternion::Identity();
}

}  // namespace wardlux::engine
