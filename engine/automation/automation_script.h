#pragma once
// An automation script: one step a line, run in order between frames by
// the ScriptRunner. Blank lines are skipped, and a '#' that begins a word
// starts a comment that runs to the end of the line. Words are separated by
// blanks; a word with blanks in it (an object named "Scroll View") is put
// in double quotes, inside which \" and \\ stand for a quote and a
// backslash.
//
//   frames N                            run N frames
//   wait SECONDS                        run frames until SECONDS have passed
//                                       on the frame clock
//   until PATH [active|gone] [timeout SECONDS]
//                                       run frames until the object is active
//                                       in the hierarchy (or gone: missing or
//                                       inactive); fails after the timeout
//                                       (kDefaultTimeout)
//   until-scene NAME [timeout SECONDS]  run frames until the scene is open
//   tap PATH                            press the centre of the object, release
//                                       it in the next frame
//   tap-at X Y                          the same at a screen point
//   drag PATH DX DY [SECONDS]           press the centre, move by (DX, DY)
//                                       over SECONDS (default 0.3), release
//   scroll PATH DY [SECONDS]            drag the scroll view so its content
//                                       moves up by DY pixels
//   close-ad                            tap the close control of the ad that
//                                       covers the screen (kAdClosePath)
//   wait-ad [timeout SECONDS]           run frames until that ad's countdown
//                                       has ended (kAdCountdownPath gone) or
//                                       no ad is up; fails after the timeout
//                                       (kDefaultAdTimeout)
//   call PATH OPERATION                 run the operation a component of the
//                                       object offers by that name (an entry
//                                       point of the scene's controls)
//   back                                press the phone's back key (Escape in
//                                       the window) for one frame
//   gyro X Y Z W                        from the next frame on, the
//                                       gyroscope reports this attitude
//                                       quaternion (on a device profile
//                                       with a gyroscope)
//   screenshot FILE.png                 save the frame
//   dump FILE.json                      save the scene tree and app state
//   quit                                end the program
//
// Screen points and distances are in screen pixels as a screenshot shows
// them: x to the right and y downwards from the top-left corner.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/result.h"

namespace wardlux::engine {

enum class StepKind {
  kFrames,
  kWait,
  kUntil,
  kUntilScene,
  kTap,
  kTapAt,
  kDrag,
  kScroll,
  kCall,
  kGyro,
  kBack,
  kScreenshot,
  kDump,
  kQuit,
};

enum class UntilState { kActive, kGone };

struct ScriptStep {
  StepKind kind = StepKind::kFrames;
  // 1-based line in the script, for messages.
  int line = 0;
  // The object path, scene name or file the step names.
  std::string target;
  long frames = 0;
  // wait: the time to wait; until: the timeout; drag, scroll: the motion's
  // duration.
  double seconds = 0;
  // tap-at: the point and drag: the motion, both in screenshot coordinates;
  // scroll: (0, DY), how far the content is to move up.
  Vector2 vector;
  // gyro: the attitude as the platform reports it, x, y, z, w.
  Quaternion attitude;
  UntilState state = UntilState::kActive;
  // call: the operation's name.
  std::string operation;
};

struct Script {
  // The script's name in messages: the path it was read from.
  std::string name;
  std::vector<ScriptStep> steps;
};

inline constexpr double kDefaultTimeout = 10.0;
inline constexpr double kDefaultDragSeconds = 0.3;
// Rewarded ads ask for up to half a minute.
inline constexpr double kDefaultAdTimeout = 60.0;
// Where the full-screen ad layer puts its controls; the countdown object
// goes once the countdown has ended.
inline constexpr std::string_view kAdClosePath = "AdOverlay/Close";
inline constexpr std::string_view kAdCountdownPath = "AdOverlay/Countdown";

// Errors read "script NAME:LINE: reason".
Result<Script> ParseScript(std::string_view text, std::string name);
Result<Script> LoadScript(const std::filesystem::path& path);

// The message of a script error at `line`.
std::string ScriptError(const std::string& name, int line, std::string_view reason);

}  // namespace wardlux::engine
