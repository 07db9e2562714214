// Reading automation scripts: every step's forms, words and comments, and
// errors that name the line.

#include "engine/automation/automation_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wardlux::testing {
namespace {

// Parses one line that must give one step and returns it for the caller to check. It uses EXPECT
// and ADD_FAILURE because GoogleTest's ASSERT macros work only in functions that return void.
engine::ScriptStep OnlyStep(const std::string& line) {
  auto script = engine::ParseScript(line, "s");
  EXPECT_TRUE(script.Ok()) << line << ": " << (script.Ok() ? "" : script.ErrorMessage());
  // The order matters: the steps may be looked at only when parsing succeeded. On failure a
  // default step goes back, so the caller's own checks still run and the line at fault is already
  // reported.
  if (!script.Ok() || script->steps.size() != 1) {
    ADD_FAILURE() << line << " did not give one step";
    return {};
  }
  return script->steps[0];
}

// Lists each accepted form of a line beside the complete step it must give. Every field listed in
// Case is compared, so a step also has to leave the fields it does not use at their defaults.
TEST(AutomationScript, ReadsEveryStep) {
  struct Case {
    std::string line;
    engine::StepKind kind;
    // The object path, the scene name or the file name, depending on the kind; empty for steps
    // that act on none.
    std::string target;
    long frames;
    // Means a waiting time, a timeout or the length of a gesture, according to the kind of step.
    double seconds;
    // A screen point for tap-at and a distance for drag and scroll. Scroll takes one number and
    // puts it in y, with x left at 0.
    engine::Vector2 vector;
    // Tells whether an until step waits for the object to be active or gone. Other steps keep
    // kActive, which is also what until means when no state is written.
    engine::UntilState state;
  };
  // Some words are shorthand for other kinds: close-ad is a tap on AdOverlay/Close, and wait-ad is
  // an until that waits for AdOverlay/Countdown to be gone, with its own default timeout. Optional
  // words are listed both with and without their value: "drag Box 30 -40" takes the default
  // duration and the same line ending in 1 takes one second. The .PNG entry shows that the
  // extension may be in capitals.
  const std::vector<Case> cases = {
      {"frames 12", engine::StepKind::kFrames, "", 12, 0, {}, engine::UntilState::kActive},
      {"frames 0", engine::StepKind::kFrames, "", 0, 0, {}, engine::UntilState::kActive},
      {"wait 1.5", engine::StepKind::kWait, "", 0, 1.5, {}, engine::UntilState::kActive},
      {"until A/B[2]",
       engine::StepKind::kUntil,
       "A/B[2]",
       0,
       engine::kDefaultTimeout,
       {},
       engine::UntilState::kActive},
      {"until A active",
       engine::StepKind::kUntil,
       "A",
       0,
       engine::kDefaultTimeout,
       {},
       engine::UntilState::kActive},
      {"until A gone",
       engine::StepKind::kUntil,
       "A",
       0,
       engine::kDefaultTimeout,
       {},
       engine::UntilState::kGone},
      {"until A timeout 3", engine::StepKind::kUntil, "A", 0, 3, {}, engine::UntilState::kActive},
      {"until A gone timeout 0.5",
       engine::StepKind::kUntil,
       "A",
       0,
       0.5,
       {},
       engine::UntilState::kGone},
      {"until-scene Main",
       engine::StepKind::kUntilScene,
       "Main",
       0,
       engine::kDefaultTimeout,
       {},
       engine::UntilState::kActive},
      {"until-scene Main timeout 2",
       engine::StepKind::kUntilScene,
       "Main",
       0,
       2,
       {},
       engine::UntilState::kActive},
      {"tap Canvas/Start",
       engine::StepKind::kTap,
       "Canvas/Start",
       0,
       0,
       {},
       engine::UntilState::kActive},
      {"tap-at 10 20.5",
       engine::StepKind::kTapAt,
       "",
       0,
       0,
       {10, 20.5f},
       engine::UntilState::kActive},
      {"drag Box 30 -40",
       engine::StepKind::kDrag,
       "Box",
       0,
       engine::kDefaultDragSeconds,
       {30, -40},
       engine::UntilState::kActive},
      {"drag Box 30 -40 1",
       engine::StepKind::kDrag,
       "Box",
       0,
       1,
       {30, -40},
       engine::UntilState::kActive},
      {"scroll List 500",
       engine::StepKind::kScroll,
       "List",
       0,
       engine::kDefaultDragSeconds,
       {0, 500},
       engine::UntilState::kActive},
      {"scroll List -200 0.5",
       engine::StepKind::kScroll,
       "List",
       0,
       0.5,
       {0, -200},
       engine::UntilState::kActive},
      {"call Services/Ads ShowRewardedAd",
       engine::StepKind::kCall,
       "Services/Ads",
       0,
       0,
       {},
       engine::UntilState::kActive},
      {"close-ad",
       engine::StepKind::kTap,
       "AdOverlay/Close",
       0,
       0,
       {},
       engine::UntilState::kActive},
      {"wait-ad",
       engine::StepKind::kUntil,
       "AdOverlay/Countdown",
       0,
       engine::kDefaultAdTimeout,
       {},
       engine::UntilState::kGone},
      {"wait-ad timeout 40",
       engine::StepKind::kUntil,
       "AdOverlay/Countdown",
       0,
       40,
       {},
       engine::UntilState::kGone},
      {"screenshot shots/one.PNG",
       engine::StepKind::kScreenshot,
       "shots/one.PNG",
       0,
       0,
       {},
       engine::UntilState::kActive},
      {"dump state.json",
       engine::StepKind::kDump,
       "state.json",
       0,
       0,
       {},
       engine::UntilState::kActive},
      {"quit", engine::StepKind::kQuit, "", 0, 0, {}, engine::UntilState::kActive},
      {"back", engine::StepKind::kBack, "", 0, 0, {}, engine::UntilState::kActive},
  };
  for (const Case& c : cases) {
    // Adds the script line to any failure below, since all cases share the same source lines.
    SCOPED_TRACE(c.line);
    engine::ScriptStep step = OnlyStep(c.line);
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.target, c.target);
    EXPECT_EQ(step.frames, c.frames);
    EXPECT_DOUBLE_EQ(step.seconds, c.seconds);
    EXPECT_EQ(step.vector, c.vector);
    EXPECT_EQ(step.state, c.state);
    // Each case is a single line, and lines are counted from 1.
    EXPECT_EQ(step.line, 1);
  }
}

TEST(AutomationScript, GyroReadsTheAttitudeInTheOrderXYZW) {
  // Y and W are set, with opposite signs, so reading W first or swapping the two would give
  // another quaternion.
  engine::ScriptStep step = OnlyStep("gyro 0 0.7071 0 -0.7071");
  EXPECT_EQ(step.kind, engine::StepKind::kGyro);
  EXPECT_EQ(step.attitude, (engine::Quaternion{0, 0.7071f, 0, -0.7071f}));
  // With W last, 0 0 0 1 is the identity; in any other order it would be a half turn.
  EXPECT_EQ(OnlyStep("gyro 0 0 0 1").attitude, engine::Quaternion::Identity());
}

TEST(AutomationScript, SkipsBlankLinesAndCommentsAndKeepsLineNumbers) {
  auto script = engine::ParseScript(
      "# a scenario\n"
      "\n"
      "   frames 2   # then wait\r\n"
      "\t\n"
      "tap \"Canvas/Scroll View/Row[1]\" # quoted, with a blank\n"
      "tap \"say \\\"hi\\\" \\\\ there\"\n"
      "quit",
      "s");
  ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
  // The checks below index the steps, so a wrong count has to end the test here.
  ASSERT_EQ(script->steps.size(), 4u);
  EXPECT_EQ(script->steps[0].line, 3);
  EXPECT_EQ(script->steps[0].frames, 2);
  EXPECT_EQ(script->steps[1].line, 5);
  // The quotes are removed and the blank inside them stays, so a path with blanks arrives as one
  // word.
  EXPECT_EQ(script->steps[1].target, "Canvas/Scroll View/Row[1]");
  // Within quotes, a backslash before a quote or another backslash stands for that character. The
  // C++ literal escapes them once more, so the script itself contains \"hi\" and \\.
  EXPECT_EQ(script->steps[2].target, "say \"hi\" \\ there");
  EXPECT_EQ(script->steps[3].line, 7);
  EXPECT_EQ(script->steps[3].kind, engine::StepKind::kQuit);
}

// A script that does nothing is valid: text without any step succeeds with an empty list instead
// of giving an error.
TEST(AutomationScript, AnEmptyScriptHasNoSteps) {
  for (const char* text : {"", "\n\n", "# only a comment\n"}) {
    auto script = engine::ParseScript(text, "s");
    ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
    EXPECT_TRUE(script->steps.empty());
  }
}

// Pins the full text of each message, so a change of wording in the parser has to be made here
// too.
TEST(AutomationScript, ErrorsNameTheScriptAndLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"frames 1\njump 3", "script s:2: unknown step \"jump\""},
      {"frames", "script s:1: frames wants a number of frames: frames N"},
      {"frames -1", "script s:1: frames wants a whole number of frames, not \"-1\""},
      {"frames 1.5", "script s:1: frames wants a whole number of frames, not \"1.5\""},
      {"wait soon", "script s:1: wait wants a number of seconds, not \"soon\""},
      {"wait -1", "script s:1: wait wants a number of seconds, not \"-1\""},
      {"wait inf", "script s:1: wait wants a number of seconds, not \"inf\""},
      {"until", "script s:1: until wants an object: until PATH [active|gone] [timeout SECONDS]"},
      {"until A visible",
       "script s:1: unexpected \"visible\"; until wants an object: until PATH [active|gone] "
       "[timeout SECONDS]"},
      {"until A timeout",
       "script s:1: until wants an object: until PATH [active|gone] "
       "[timeout SECONDS]"},
      {"until A timeout x", "script s:1: timeout wants a number of seconds, not \"x\""},
      {"until-scene Main gone",
       "script s:1: unexpected \"gone\"; until-scene wants a scene name: until-scene NAME "
       "[timeout SECONDS]"},
      {"tap", "script s:1: tap wants one object: tap PATH"},
      {"tap A B", "script s:1: tap wants one object: tap PATH"},
      {"tap \"\"", "script s:1: tap needs a name that is not empty"},
      {"tap-at 1", "script s:1: tap-at wants a screen point: tap-at X Y"},
      {"tap-at 1 y", "script s:1: tap-at wants two numbers, not \"1 y\""},
      {"drag A 1", "script s:1: drag wants an object and a distance: drag PATH DX DY [SECONDS]"},
      {"drag A 1 2 -3", "script s:1: drag wants a number of seconds, not \"-3\""},
      {"scroll A",
       "script s:1: scroll wants a scroll view and a distance: scroll PATH DY "
       "[SECONDS]"},
      {"scroll A down", "script s:1: scroll wants a number of pixels, not \"down\""},
      {"gyro 0 0 1", "script s:1: gyro wants an attitude quaternion: gyro X Y Z W"},
      {"gyro 0 0 0 1 2", "script s:1: gyro wants an attitude quaternion: gyro X Y Z W"},
      {"gyro 0 up 0 1", "script s:1: gyro wants four numbers, not \"0 up 0 1\""},
      {"gyro 0 0 0 0",
       "script s:1: gyro wants a rotation; 0 0 0 0 is none (the upright attitude is 0 0 0 1)"},
      {"screenshot shot.jpg", "script s:1: screenshot writes PNG files; name it FILE.png"},
      {"dump", "script s:1: dump wants one file: dump FILE.json"},
      {"quit now", "script s:1: quit wants nothing after it"},
      {"close-ad now", "script s:1: close-ad wants nothing after it"},
      {"back home", "script s:1: back wants nothing after it"},
      {"call A", "script s:1: call wants an object and an operation: call PATH OPERATION"},
      {"call A B C", "script s:1: call wants an object and an operation: call PATH OPERATION"},
      {"call A \"\"", "script s:1: call needs an operation name that is not empty"},
      {"wait-ad 5", "script s:1: wait-ad wants at most a timeout: wait-ad [timeout SECONDS]"},
      {"wait-ad timeout", "script s:1: wait-ad wants at most a timeout: wait-ad [timeout SECONDS]"},
      {"wait-ad timeout x", "script s:1: timeout wants a number of seconds, not \"x\""},
      {"\n\ntap \"A", "script s:3: a quoted word has no closing quote"},
      {"tap \"A\"B", "script s:1: a quoted word must be followed by a blank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto script = engine::ParseScript(c.text, "s");
    // Guards the next line, which reads an error message that a successful parse would not have.
    ASSERT_FALSE(script.Ok());
    EXPECT_EQ(script.ErrorMessage(), c.message);
  }
}

// Goes through LoadScript instead of ParseScript, so the script's name in the message is the path
// that was asked for.
TEST(AutomationScript, AMissingFileIsAnErrorNamingIt) {
  auto script = engine::LoadScript("/nonexistent/wardlux/steps.script");
  ASSERT_FALSE(script.Ok());
  // Checks the part up to the colon and leaves the reason after it open. The whole message is
  // printed if the prefix is not found.
  EXPECT_NE(script.ErrorMessage().find("script /nonexistent/wardlux/steps.script: "),
            std::string::npos)
      << script.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing
