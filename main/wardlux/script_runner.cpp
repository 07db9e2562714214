// Carrying out automation steps between frames.

#include "main/wardlux/script_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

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
#include "main/wardlux/frame_presenter.h"
#include "main/wardlux/screen_geometry.h"

namespace wardlux {

namespace {

// Frame times are sums of float steps; "S seconds later" allows for that.
constexpr double kTimeSlack = 1e-6;
// A scroll holds the finger still until the list's drag velocity has
// dropped below this (content units a second), so that letting go leaves
// no inertia, but never longer than kMaxHoldSeconds.
constexpr float kStillVelocity = 1.0f;
constexpr double kMaxHoldSeconds = 3.0;
// How many child names a "no object" message lists.
constexpr std::size_t kNamesShown = 8;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

bool IsWithin(const SceneObject* inner, const SceneObject* outer) {
  for (const SceneObject* object = inner; object; object = object->Parent()) {
    if (object == outer)
      return true;
  }
  return false;
}

// Why `path` finds nothing: the first segment that does not resolve and
// what could have been meant there.
std::string MissingObjectReason(const Runtime& runtime, std::string_view path) {
  std::string reason = "no object " + Quoted(path);
  std::size_t slash = path.find('/');
  std::string_view found;
  // Tries ever longer prefixes, each ending just before a slash, and keeps the last that resolves.
  // For "Canvas/Menu/Play" with Canvas there but no Menu, `found` stays "Canvas" and "Menu" is
  // reported. The callers have already failed to find the whole path, so if every prefix resolves
  // it is the last segment that is missing.
  while (slash != std::string_view::npos && runtime.FindObject(path.substr(0, slash))) {
    found = path.substr(0, slash);
    slash = path.find('/', slash + 1);
  }
  if (found.empty())
    return reason + " (no scene root of that name)";
  const SceneObject* parent = runtime.FindObject(found);
  std::string_view missing = path.substr(found.size() + 1);
  missing = missing.substr(0, missing.find('/'));
  reason += " (" + Quoted(found) + " has no child " + Quoted(missing);
  // Rows made from one template share a name, so each name is listed once
  // with how many children carry it.
  std::vector<std::pair<std::string, std::size_t>> names;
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
  // Three children named Row and one named Title read: "Row" x3, "Title". The limit counts
  // distinct names, not children.
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
    reason += (i == 0 ? "; its children: " : ", ") + Quoted(names[i].first);
    if (names[i].second > 1)
      reason += " x" + std::to_string(names[i].second);
  }
  if (names.size() > kNamesShown)
    reason += ", ...";
  return reason + ")";
}

bool IsOpen(const Runtime& runtime, const std::string& scene) {
  for (const auto& open : runtime.OpenScenes()) {
    if (open->Name() == scene)
      return true;
  }
  return false;
}

// std::to_string gives six decimals, so 2.5 comes as 2.500000 and is cut to "2.5 s". The stripping
// of zeros stops at the point, which goes next, so 10 becomes "10 s" and not "1 s".
std::string Seconds(double seconds) {
  std::string text = std::to_string(seconds);
  while (text.size() > 1 && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == '.')
    text.pop_back();
  return text + " s";
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScriptTarget target)
    : script_(std::move(script)), target_(std::move(target)) {}

double ScriptRunner::Now() const {
  return target_.runtime->Clock().Now();
}

float ScriptRunner::ScreenHeight() const {
  return ScreenSize(target_.runtime).y;
}

std::filesystem::path ScriptRunner::OutputPath(const std::string& file) const {
  std::filesystem::path path(file);
  return path.is_absolute() ? path : target_.outputDir / path;
}

// Runs steps one after another until one needs a frame, so steps that finish at once share the
// same gap between frames. After kRunFrame the next call resumes the same step from its phase_. A
// failure is final: failure_ makes later calls return kFailed.
ScriptProgress ScriptRunner::Advance() {
  if (!failure_.empty())
    return ScriptProgress::kFailed;
  while (index_ < script_.steps.size()) {
    switch (Run(script_.steps[index_])) {
      case Outcome::kNeedFrame:
        return ScriptProgress::kRunFrame;
      case Outcome::kDone:
        ++index_;
        phase_ = Phase::kStart;
        break;
      case Outcome::kQuit:
        // Moves past the end, so that a call after the quit reports kFinished and runs none of the
        // remaining steps.
        index_ = script_.steps.size();
        return ScriptProgress::kQuit;
      case Outcome::kFailed:
        return ScriptProgress::kFailed;
    }
  }
  return ScriptProgress::kFinished;
}

ScriptRunner::Outcome ScriptRunner::Fail(const ScriptStep& step, std::string reason) {
  failure_ = ScriptError(script_.name, step.line, reason);
  return Outcome::kFailed;
}

ScriptRunner::Outcome ScriptRunner::Run(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::kFrames:
      // A count of 3 asks for a frame on three calls and is done on the fourth; a count of 0 is
      // done without a frame.
      if (phase_ == Phase::kStart) {
        framesLeft_ = step.frames;
        phase_ = Phase::kWaiting;
      }
      if (framesLeft_ == 0)
        return Outcome::kDone;
      --framesLeft_;
      return Outcome::kNeedFrame;
    case StepKind::kWait:
      if (phase_ == Phase::kStart) {
        startedAt_ = Now();
        phase_ = Phase::kWaiting;
      }
      // The slack ends the wait on the intended frame: sixty float steps of 1/60 s may sum to just
      // under 1, which would otherwise cost one frame more.
      return Now() + kTimeSlack >= startedAt_ + step.seconds ? Outcome::kDone : Outcome::kNeedFrame;
    case StepKind::kUntil:
    case StepKind::kUntilScene:
      return RunUntil(step);
    case StepKind::kTap:
    case StepKind::kTapAt:
      return RunTap(step);
    case StepKind::kDrag:
    case StepKind::kScroll:
      return RunDrag(step);
    case StepKind::kScreenshot:
      return RunScreenshot(step);
    case StepKind::kDump:
      return RunDump(step);
    case StepKind::kQuit:
      return Outcome::kQuit;
  }
  return Fail(step, "a step of an unknown kind");
}

// The condition is tested before the time on every call, so one that holds at the start takes no
// frame, and one that comes true just as time runs out still passes.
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
    const SceneObject* object = target_.runtime->FindObject(step.target);
    const bool active = object && object->ActiveInHierarchy();
    // A path that finds nothing counts as gone, just as an inactive object does.
    met = step.state == UntilState::kActive ? active : !active;
    awaited =
        Quoted(step.target) + (step.state == UntilState::kActive ? " to be active" : " to be gone");
  }
  if (met)
    return Outcome::kDone;
  // Both clocks must run out. With --fast a 10 s timeout is only 600 frames, which can pass in far
  // less real time than work outside the frame clock needs. Without a real clock the frame clock
  // decides alone.
  const bool realTimeUp =
      !target_.realSeconds || target_.realSeconds() - startedAtReal_ >= step.seconds;
  if (Now() - startedAt_ + kTimeSlack >= step.seconds && realTimeUp) {
    std::string reason = "timed out after " + Seconds(step.seconds) + " waiting for " + awaited;
    if (step.kind == StepKind::kUntil && step.state == UntilState::kActive) {
      const SceneObject* object = target_.runtime->FindObject(step.target);
      reason += object ? " (it exists but is inactive)"
                       : " (" + MissingObjectReason(*target_.runtime, step.target) + ")";
    }
    return Fail(step, reason);
  }
  // Frames that only wait for real time to catch up need not spin.
  if (Now() - startedAt_ + kTimeSlack >= step.seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return Outcome::kNeedFrame;
}

// Once this succeeds ScreenCentre has a value, so RunTap and RunDrag dereference it unchecked in
// the same call.
Result<SceneObject*> ScriptRunner::PressTarget(const ScriptStep& step) {
  SceneObject* object = target_.runtime->FindObject(step.target);
  if (!object)
    return Error{MissingObjectReason(*target_.runtime, step.target)};
  if (!object->ActiveInHierarchy())
    return Error{Quoted(step.target) + " is not active"};
  if (!ScreenCentre(*object))
    return Error{Quoted(step.target) + " has no layout rectangle"};
  return object;
}

// Only warns: the press goes ahead either way. A hit on a descendant or an ancestor of the object
// counts as landing on it, for example a label inside a button.
void ScriptRunner::CheckLandsOn(const ScriptStep& step, const SceneObject* object, Vector2 point) {
  EventSystem* events = target_.runtime->Services().Find<EventSystem>();
  if (!events)
    return;
  const SceneObject* hit = events->ObjectAt(point);
  if (hit && (IsWithin(hit, object) || IsWithin(object, hit)))
    return;
  // Back to the script's own coordinates, so the numbers can be compared with those of a kTapAt
  // step.
  const Vector2 shown = FlipVertically(point, ScreenHeight());
  std::string where = "(" + std::to_string(std::lround(shown.x)) + ", " +
                      std::to_string(std::lround(shown.y)) + ")";
  target_.runtime->GetLog().Warning(
      ScriptError(script_.name, step.line,
                  "the press at " + where + " lands on " +
                      (hit ? Quoted(hit->Path()) : std::string("nothing")) + ", not on " +
                      Quoted(object->Path())));
}

// Press, release and finish come on three calls with a frame between them, so the press and the
// release fall into different frames. pressAt_ is fixed at the press, so the release stays on that
// point even if the object moves meanwhile.
ScriptRunner::Outcome ScriptRunner::RunTap(const ScriptStep& step) {
  Input& input = *target_.input;
  switch (phase_) {
    case Phase::kStart:
      if (step.kind == StepKind::kTap) {
        Result<SceneObject*> object = PressTarget(step);
        if (!object)
          return Fail(step, object.ErrorMessage());
        pressAt_ = *ScreenCentre(**object);
        CheckLandsOn(step, *object, pressAt_);
      } else {
        pressAt_ = FlipVertically(step.vector, ScreenHeight());
      }
      input.PointerDown(pressAt_.x, pressAt_.y);
      phase_ = Phase::kPressed;
      return Outcome::kNeedFrame;
    case Phase::kPressed:
      input.PointerUp(pressAt_.x, pressAt_.y);
      phase_ = Phase::kReleased;
      return Outcome::kNeedFrame;
    default:
      return Outcome::kDone;
  }
}

// A drag goes through kStart, kPressed, kMoving, kReleasing and kReleased; a scroll adds kPickup
// before kPressed and has kHolding in place of kReleasing. Each pointer call is followed by a
// request for a frame, so no two of them fall into the same one.
ScriptRunner::Outcome ScriptRunner::RunDrag(const ScriptStep& step) {
  Input& input = *target_.input;
  const bool scroll = step.kind == StepKind::kScroll;
  switch (phase_) {
    case Phase::kStart: {
      Result<SceneObject*> object = PressTarget(step);
      if (!object)
        return Fail(step, object.ErrorMessage());
      if (scroll) {
        ScrollRect* view = (*object)->GetComponentInParent<ScrollRect>();
        if (!view)
          return Fail(step, Quoted(step.target) + " is not in a scroll view");
        scroll_ = view;
        if (step.vector.y == 0)
          return Outcome::kDone;
      }
      pressAt_ = *ScreenCentre(**object);
      // A scroll may start on any row, so the press is checked against the scroll view and not
      // against the target alone.
      CheckLandsOn(step, scroll ? &scroll_.Get()->Owner() : *object, pressAt_);
      if (scroll) {
        // The list only follows the finger once it has moved past the drag
        // threshold, and from where it crossed it, so the finger first
        // moves just past the threshold and the motion is counted from there.
        const EventSystem* events = target_.runtime->Services().Find<EventSystem>();
        // With a press at y 500, a threshold of 10 and a scroll of 200, the pickup goes to 511 and
        // the motion ends at 711. A negative scroll mirrors this downwards. The threshold is taken
        // as 10 when there is no event system.
        const float threshold = (events ? events->DragThreshold() : 10.0f) + 1.0f;
        const float up = step.vector.y > 0 ? 1.0f : -1.0f;
        motionFrom_ = pressAt_ + Vector2{0, up * threshold};
        motionTo_ = motionFrom_ + Vector2{0, step.vector.y};
        phase_ = Phase::kPickup;
      } else {
        motionFrom_ = pressAt_;
        // Script y grows downwards and pointer y upwards: a drag by (30, 40) from (100, 500) ends
        // at (130, 460).
        motionTo_ = pressAt_ + Vector2{step.vector.x, -step.vector.y};
        phase_ = Phase::kPressed;
      }
      input.PointerDown(pressAt_.x, pressAt_.y);
      return Outcome::kNeedFrame;
    }
    case Phase::kPickup:
      input.PointerMove(motionFrom_.x, motionFrom_.y);
      phase_ = Phase::kPressed;
      return Outcome::kNeedFrame;
    case Phase::kPressed:
      // Timed from here and not from the press, so the press and pickup frames take nothing from
      // the motion's duration.
      startedAt_ = Now();
      phase_ = Phase::kMoving;
      [[fallthrough]];
    case Phase::kMoving: {
      // The fraction of the motion done by the end of the coming frame,
      // which is expected to last as long as the last one.
      double fraction = 1;
      if (step.seconds > 0) {
        // With 0.5 s and frames of 0.1 s the first move already goes 0.2 of the way and the fifth
        // reaches the end. A duration of 0 makes the whole motion in one frame.
        fraction = (Now() + target_.runtime->Clock().DeltaTime() - startedAt_) / step.seconds;
      }
      // Caps a frame that overshoots the end and rounds up a sum just short of it, which would
      // otherwise cost one more move.
      if (fraction >= 1 - kTimeSlack)
        fraction = 1;
      const Vector2 at = motionFrom_ + (motionTo_ - motionFrom_) * static_cast<float>(fraction);
      input.PointerMove(at.x, at.y);
      if (fraction >= 1) {
        phase_ = scroll ? Phase::kHolding : Phase::kReleasing;
        startedAt_ = Now();
      }
      return Outcome::kNeedFrame;
    }
    case Phase::kHolding: {
      const ScrollRect* view = scroll_.Get();
      // A list that has gone away cannot be waited for, so the finger is lifted at once.
      const bool still = !view || (std::fabs(view->Velocity().x) < kStillVelocity &&
                                   std::fabs(view->Velocity().y) < kStillVelocity);
      if (!still && Now() - startedAt_ < kMaxHoldSeconds)
        return Outcome::kNeedFrame;
      input.PointerUp(motionTo_.x, motionTo_.y);
      phase_ = Phase::kReleased;
      return Outcome::kNeedFrame;
    }
    case Phase::kReleasing:
      input.PointerUp(motionTo_.x, motionTo_.y);
      phase_ = Phase::kReleased;
      return Outcome::kNeedFrame;
    // Reached in kReleased: the frame after the release has run, so the next step starts with the
    // finger up.
    default:
      scroll_ = nullptr;
      return Outcome::kDone;
  }
}

// Asks for no frame of its own: it saves whatever the presenter holds as its current frame, at the
// point the script has reached.
ScriptRunner::Outcome ScriptRunner::RunScreenshot(const ScriptStep& step) {
  if (!target_.presenter)
    return Fail(step, "this run draws no frames to take a screenshot of");
  const std::filesystem::path path = OutputPath(step.target);
  if (path.has_parent_path()) {
    if (Status made = EnsureDirectory(path.parent_path()); !made) {
      return Fail(step, made.ErrorMessage());
    }
  }
  if (Status saved = SaveFramebufferPng(target_.presenter->CurrentFrame(), path); !saved) {
    return Fail(step, saved.ErrorMessage());
  }
  return Outcome::kDone;
}

ScriptRunner::Outcome ScriptRunner::RunDump(const ScriptStep& step) {
  // Reads the runtime as it stands between frames and, like a screenshot, asks for no frame.
  const std::filesystem::path path = OutputPath(step.target);
  if (Status written = WriteDump(BuildDump(*target_.runtime, target_.dump), path); !written) {
    return Fail(step, written.ErrorMessage());
  }
  return Outcome::kDone;
}

}  // namespace wardlux
