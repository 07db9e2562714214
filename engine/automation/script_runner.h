#pragma once
// Runs an automation script against a running app. The program's frame
// loop calls Advance between frames: the runner carries out steps until one
// needs frames to pass (frames, wait, until, the halves of a tap, the
// motion of a drag), pushes that frame's pointer input, and says so. Steps
// that take no time (screenshot, dump) run between the same two frames as
// the steps around them.
//
// A press's screen point comes from the object's layout rectangle as the
// last frame laid it out. Pointer input goes to the Input the window would
// feed, so a scripted tap goes through the same event routing as a click.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/automation/automation_script.h"
#include "engine/automation/gesture.h"
#include "engine/automation/scene_driver.h"
#include "engine/automation/scene_dump.h"
#include "engine/core/math/vector2.h"
#include "engine/core/result.h"

namespace wardlux::engine {

class Framebuffer;
class Input;
class Runtime;
class SceneObject;

enum class ScriptProgress {
  // Run a frame and call Advance again.
  kRunFrame,
  // The last step is done.
  kFinished,
  // The script asked the program to end.
  kQuit,
  // A step failed; Failure() says why.
  kFailed,
};

struct ScriptTarget {
  Runtime* runtime = nullptr;
  Input* input = nullptr;
  // The whole screen at its own size as it stands now, for screenshots;
  // without it, a screenshot step fails.
  std::function<const Framebuffer&()> currentFrame;
  DumpSources dump;
  // Where relative file names of screenshot and dump steps go.
  std::filesystem::path outputDir;
  // Seconds on a real clock, for runs whose frames outpace real time
  // (--fast). Downloads take real time however fast the frames go, so there
  // an until step fails only once its timeout has passed on both clocks.
  std::function<double()> realSeconds;
};

class ScriptRunner {
 public:
  ScriptRunner(Script script, ScriptTarget target);

  ScriptProgress Advance();
  // "script NAME:LINE: reason" after kFailed.
  const std::string& Failure() const { return failure_; }
  const Script& GetScript() const { return script_; }
  // The line of the step being run, or 0 once the script is done.
  int CurrentLine() const { return index_ < script_.steps.size() ? script_.steps[index_].line : 0; }

 private:
  enum class Phase { kStart, kWaiting, kPlaying };
  enum class Outcome { kNeedFrame, kDone, kQuit, kFailed };

  Outcome Run(const ScriptStep& step);
  Outcome RunUntil(const ScriptStep& step);
  // Taps, drags and scrolls: the gesture is made when the step starts and
  // played a frame at a time.
  Outcome RunGesture(const ScriptStep& step);
  Result<Gesture> MakeGesture(const ScriptStep& step);
  Outcome RunScreenshot(const ScriptStep& step);
  Outcome RunDump(const ScriptStep& step);
  Outcome RunCall(const ScriptStep& step);
  Outcome Fail(const ScriptStep& step, std::string reason);

  // Why a press at `point` would land on something other than `object` (a
  // cover over it, or nothing at all when it is off screen), or none when
  // it lands on it. A tap fails on it, since going on would report a press
  // the object never had; drags and scrolls warn.
  std::optional<std::string> MissedPress(const SceneObject& object, Vector2 point) const;
  void WarnOfMissedPress(const ScriptStep& step, const SceneObject& object, Vector2 point);
  std::filesystem::path OutputPath(const std::string& file) const;
  double Now() const;
  float ScreenHeight() const;

  Script script_;
  ScriptTarget target_;
  SceneDriver driver_;
  std::size_t index_ = 0;
  std::string failure_;

  // The current step's progress.
  Phase phase_ = Phase::kStart;
  long framesLeft_ = 0;
  double startedAt_ = 0;
  double startedAtReal_ = 0;
  std::optional<Gesture> gesture_;
};

}  // namespace wardlux::engine
