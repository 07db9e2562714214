// Carrying out automation steps between frames.

#include "engine/automation/script_runner.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <utility>

#include "engine/automation/screen_geometry.h"
#include "engine/core/component.h"
#include "engine/core/files.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/device/input.h"
#include "engine/render/framebuffer_png.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_size.h"
#include "engine/ui/scroll_rect.h"

namespace wardlux::engine {

namespace {

// Frame times are sums of float steps; "S seconds later" allows for that.
constexpr double kTimeSlack = 1e-6;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

bool IsOpen(const Runtime& runtime, const std::string& scene) {
  for (const auto& open : runtime.OpenScenes()) {
    if (open->Name() == scene)
      return true;
  }
  return false;
}

// std::to_string writes six decimals, so trailing zeros go first and then a bare point. 1.5 goes
// from "1.500000" to "1.5 s"; 10 goes from "10.000000" to "10." to "10 s", the point stopping the
// loop before it eats the zero of the ten.
std::string Seconds(double seconds) {
  std::string text = std::to_string(seconds);
  while (text.size() > 1 && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == '.')
    text.pop_back();
  return text + " s";
}

}  // namespace

// driver_ is built from target_, not from the parameter, which has been moved from by then. That
// depends on target_ being declared before driver_. Both pointers must be set, as they are
// dereferenced here.
ScriptRunner::ScriptRunner(Script script, ScriptTarget target)
    : script_(std::move(script)),
      target_(std::move(target)),
      driver_(*target_.runtime, *target_.input) {}

double ScriptRunner::Now() const {
  return target_.runtime->Clock().Now();
}

float ScriptRunner::ScreenHeight() const {
  return ScreenSize(target_.runtime).y;
}

// With an outputDir of "out", "shots/a.png" becomes "out/shots/a.png"; an absolute name is used as
// it stands.
std::filesystem::path ScriptRunner::OutputPath(const std::string& file) const {
  std::filesystem::path path(file);
  return path.is_absolute() ? path : target_.outputDir / path;
}

// Steps that finish at once run back to back in one call. A step that needs a frame stays at
// index_ and is run again by the next call, with phase_ telling it that it has already begun.
ScriptProgress ScriptRunner::Advance() {
  // A failure is final: later calls report it again and run nothing.
  if (!failure_.empty())
    return ScriptProgress::kFailed;
  while (index_ < script_.steps.size()) {
    switch (Run(script_.steps[index_])) {
      case Outcome::kNeedFrame:
        return ScriptProgress::kRunFrame;
      case Outcome::kDone:
        ++index_;
        // Without this a wait that follows another wait would skip its setup and measure from the
        // earlier step's startedAt_.
        phase_ = Phase::kStart;
        break;
      case Outcome::kQuit:
        // Moves past the last step, so CurrentLine gives 0 and a further Advance reports
        // kFinished.
        index_ = script_.steps.size();
        return ScriptProgress::kQuit;
      case Outcome::kFailed:
        // index_ stays where it is, so CurrentLine still gives the failed step's line.
        return ScriptProgress::kFailed;
    }
  }
  return ScriptProgress::kFinished;
}

// Filling failure_ is what makes Advance stay failed; the outcome is returned so that a step can
// fail in a single return statement.
ScriptRunner::Outcome ScriptRunner::Fail(const ScriptStep& step, std::string reason) {
  failure_ = ScriptError(script_.name, step.line, reason);
  return Outcome::kFailed;
}

ScriptRunner::Outcome ScriptRunner::Run(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::kFrames:
      if (phase_ == Phase::kStart) {
        framesLeft_ = step.frames;
        phase_ = Phase::kWaiting;
      }
      // For "frames 2" the first two calls leave 1 and then 0, each asking for a frame, and the
      // third finds 0 and is done. "frames 0" is done without a frame.
      if (framesLeft_ == 0)
        return Outcome::kDone;
      --framesLeft_;
      return Outcome::kNeedFrame;
    case StepKind::kWait:
      if (phase_ == Phase::kStart) {
        startedAt_ = Now();
        phase_ = Phase::kWaiting;
      }
      // For a one-second wait begun at 0, a clock at 0.9999995 is enough, since adding the slack
      // gives 1.0000005. A wait of 0 is done at once.
      return Now() + kTimeSlack >= startedAt_ + step.seconds ? Outcome::kDone : Outcome::kNeedFrame;
    case StepKind::kUntil:
    case StepKind::kUntilScene:
      return RunUntil(step);
    case StepKind::kTap:
    case StepKind::kTapAt:
    case StepKind::kDrag:
    case StepKind::kScroll:
      return RunGesture(step);
    case StepKind::kCall:
      return RunCall(step);
    case StepKind::kGyro:
      // Latched with the next frame's input, like a turn of the phone.
      target_.input->SetGyroAttitude(step.attitude);
      return Outcome::kDone;
    case StepKind::kBack:
      // The key goes down before the frame that reads it, like Escape in
      // the window.
      if (phase_ == Phase::kStart) {
        target_.input->BackKey();
        phase_ = Phase::kWaiting;
        return Outcome::kNeedFrame;
      }
      return Outcome::kDone;
    case StepKind::kScreenshot:
      return RunScreenshot(step);
    case StepKind::kDump:
      return RunDump(step);
    case StepKind::kQuit:
      return Outcome::kQuit;
  }
  return Fail(step, "a step of an unknown kind");
}

// The first component that has the operation gets the call, and the search ends there, so a second
// component with the same operation is not called.
ScriptRunner::Outcome ScriptRunner::RunCall(const ScriptStep& step) {
  SceneObject* object = target_.runtime->FindObject(step.target);
  if (!object)
    return Fail(step, "no object " + step.target);
  for (const std::unique_ptr<Component>& component : object->Components()) {
    if (component->HasOperation(step.operation)) {
      component->CallOperation(step.operation);
      return Outcome::kDone;
    }
  }
  return Fail(step, "no component of " + step.target + " has an operation " + step.operation);
}

// The condition is tested before the clocks, so one that already holds costs no frame, and one
// that comes true just as the time runs out still counts.
ScriptRunner::Outcome ScriptRunner::RunUntil(const ScriptStep& step) {
  if (phase_ == Phase::kStart) {
    startedAt_ = Now();
    if (target_.realSeconds)
      startedAtReal_ = target_.realSeconds();
    phase_ = Phase::kWaiting;
  }
  bool met = false;
  std::string awaited;
  if (step.kind == StepKind::kUntilScene) {
    met = IsOpen(*target_.runtime, step.target);
    awaited = "the scene " + Quoted(step.target) + " to open";
  } else {
    // Looked up again on each call, since the frames in between may create or destroy the object.
    const SceneObject* object = target_.runtime->FindObject(step.target);
    const bool active = object && object->ActiveInHierarchy();
    // A missing object counts as gone just as an inactive one does, because active is false for
    // both.
    met = step.state == UntilState::kActive ? active : !active;
    awaited =
        Quoted(step.target) + (step.state == UntilState::kActive ? " to be active" : " to be gone");
  }
  if (met)
    return Outcome::kDone;
  // With a timeout of 10, a frame clock 30 seconds on and a real clock 4 seconds on, the step
  // keeps waiting. Without a real clock this is true from the start and the frame clock decides
  // alone.
  const bool realTimeUp =
      !target_.realSeconds || target_.realSeconds() - startedAtReal_ >= step.seconds;
  if (Now() - startedAt_ + kTimeSlack >= step.seconds && realTimeUp) {
    std::string reason = "timed out after " + Seconds(step.seconds) + " waiting for " + awaited;
    if (step.kind == StepKind::kUntil && step.state == UntilState::kActive) {
      const SceneObject* object = target_.runtime->FindObject(step.target);
      reason += object ? " (it exists but is inactive)"
                       : " (" + driver_.MissingObjectReason(step.target) + ")";
    }
    return Fail(step, reason);
  }
  // Frames that only wait for real time to catch up need not spin.
  if (Now() - startedAt_ + kTimeSlack >= step.seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return Outcome::kNeedFrame;
}

std::optional<std::string> ScriptRunner::MissedPress(const SceneObject& object,
                                                     Vector2 point) const {
  // Without an EventSystem the landing place is not checked and no miss is reported.
  if (!target_.runtime->Services().Find<EventSystem>() || driver_.LandsOn(object, point))
    return std::nullopt;
  const SceneObject* hit = driver_.ObjectAt(point);
  // The message uses screenshot coordinates, the same that tap-at takes: on a screen 1000 pixels
  // tall, a press at y 300 is shown as 700.
  const Vector2 shown = FlipVertically(point, ScreenHeight());
  std::string where = "(" + std::to_string(std::lround(shown.x)) + ", " +
                      std::to_string(std::lround(shown.y)) + ")";
  return "the press at " + where + " lands on " +
         (hit ? Quoted(hit->Path()) : std::string("nothing")) + ", not on " + Quoted(object.Path());
}

void ScriptRunner::WarnOfMissedPress(const ScriptStep& step, const SceneObject& object,
                                     Vector2 point) {
  if (std::optional<std::string> missed = MissedPress(object, point)) {
    target_.runtime->GetLog().Warning(ScriptError(script_.name, step.line, *missed));
  }
}

// Runs once per gesture step, at its start, so a tap or drag is not aimed again if the object
// moves while the gesture plays.
Result<Gesture> ScriptRunner::MakeGesture(const ScriptStep& step) {
  // This kind names no object, so it must be handled before the lookup, and what it lands on is
  // not checked.
  if (step.kind == StepKind::kTapAt)
    return Gesture::Tap(FlipVertically(step.vector, ScreenHeight()));
  Result<SceneObject*> object = driver_.PressTarget(step.target);
  if (!object)
    return object.GetError();
  // An object that PressTarget accepts must have a centre, as the result is dereferenced without a
  // test.
  const Vector2 pressAt = *driver_.CentreOf(**object);
  switch (step.kind) {
    case StepKind::kTap:
      // A tap that would press something else would go on with the script
      // as though the named object had been pressed.
      if (std::optional<std::string> missed = MissedPress(**object, pressAt))
        return Error{*missed};
      return Gesture::Tap(pressAt);
    case StepKind::kDrag:
      // From a centre of (200, 500), a drag of 30 100 ends at (230, 400), which is lower on the
      // screen.
      WarnOfMissedPress(step, **object, pressAt);
      // Screenshot coordinates run downwards.
      return Gesture::Drag(pressAt, pressAt + Vector2{step.vector.x, -step.vector.y}, step.seconds);
    // Only kScroll gets here, as Run sends no other remaining kind to RunGesture.
    default: {
      Result<Gesture> scroll = driver_.ScrollOn(step.target, step.vector.y, step.seconds);
      // The press is compared with the scroll view's owner, since the named object may be
      // something inside it. The unguarded ScrollRect lookup counts on ScrollOn having succeeded
      // for a distance other than zero.
      if (scroll && step.vector.y != 0) {
        WarnOfMissedPress(step, (*object)->GetComponentInParent<ScrollRect>()->Owner(), pressAt);
      }
      return scroll;
    }
  }
}

ScriptRunner::Outcome ScriptRunner::RunGesture(const ScriptStep& step) {
  if (phase_ == Phase::kStart) {
    Result<Gesture> made = MakeGesture(step);
    if (!made)
      return Fail(step, made.ErrorMessage());
    gesture_ = std::move(*made);
    phase_ = Phase::kPlaying;
  }
  // Also reached in the call that made the gesture, so its first input is pushed before the next
  // frame.
  if (gesture_->Advance(*target_.input, target_.runtime->Clock()) == GestureProgress::kRunFrame)
    return Outcome::kNeedFrame;
  gesture_.reset();
  return Outcome::kDone;
}

ScriptRunner::Outcome ScriptRunner::RunScreenshot(const ScriptStep& step) {
  if (!target_.currentFrame)
    return Fail(step, "this run draws no frames to take a screenshot of");
  const std::filesystem::path path = OutputPath(step.target);
  // A bare file name with an empty outputDir has no parent, and there is then no directory to
  // make.
  if (path.has_parent_path()) {
    if (Status made = EnsureDirectory(path.parent_path()); !made) {
      return Fail(step, made.ErrorMessage());
    }
  }
  if (Status saved = SaveFramebufferPng(target_.currentFrame(), path); !saved) {
    return Fail(step, saved.ErrorMessage());
  }
  return Outcome::kDone;
}

// Reads the runtime rather than a drawn frame, so it works in runs where currentFrame is not set.
ScriptRunner::Outcome ScriptRunner::RunDump(const ScriptStep& step) {
  const std::filesystem::path path = OutputPath(step.target);
  if (Status written = WriteDump(BuildDump(*target_.runtime, target_.dump), path); !written) {
    return Fail(step, written.ErrorMessage());
  }
  return Outcome::kDone;
}

}  // namespace wardlux::engine
