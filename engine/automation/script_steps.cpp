// One reader per step verb, and the table that names them.

#include "engine/automation/script_steps.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace wardlux::engine {

namespace {

// The table's form is worded to follow "wants", as in "frames wants a number of frames: frames N".
Error Usage(const ScriptStepSyntax& syntax) {
  return Error{std::string(syntax.verb) + " wants " + std::string(syntax.form)};
}

// Zero is allowed and a negative number is not. Callers get none for both a bad number and a
// negative one, and word the error themselves.
std::optional<double> Seconds(const std::string& text) {
  std::optional<double> value = ParseScriptNumber(text);
  if (!value || *value < 0)
    return std::nullopt;
  return value;
}

// The step with `word` as the object, scene or file it names; a name may
// not be empty.
Result<ScriptStep> Named(const ScriptStepSyntax& syntax, const std::string& word, ScriptStep step) {
  // Quoting can produce an empty word, so having enough words does not prove there is a name.
  // Readers fill in the other fields first and pass the step through here last.
  if (word.empty())
    return Error{std::string(syntax.verb) + " needs a name that is not empty"};
  step.target = word;
  return step;
}

// A motion's optional last word: its duration, kDefaultDragSeconds when the
// line has only `required` words.
Status ReadDuration(const ScriptStepSyntax& syntax, const ScriptWords& words, std::size_t required,
                    ScriptStep& step) {
  // The caller must have checked that there are either `required` words or one more.
  step.seconds = kDefaultDragSeconds;
  if (words.size() == required)
    return Status::Success();
  // `required` is also the index of the duration: for drag it is 4, and in "drag Knob 0 50 2"
  // words[4] is "2".
  std::optional<double> seconds = Seconds(words[required]);
  if (!seconds) {
    return Error{std::string(syntax.verb) + " wants a number of seconds, not \"" + words[required] +
                 "\""};
  }
  step.seconds = *seconds;
  return Status::Success();
}

bool EndsWithPng(const std::string& file) {
  // At least one character must come before the extension, so ".png" alone is refused and "a.png"
  // is the shortest name that passes.
  if (file.size() < 5)
    return false;
  std::string tail = file.substr(file.size() - 4);
  // The case is ignored, so "A.PNG" passes. The cast to unsigned char is needed because
  // std::tolower is undefined for negative values, which bytes outside ASCII can be where char is
  // signed.
  for (char& c : tail)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

Result<ScriptStep> ReadFrames(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 2)
    return Usage(syntax);
  const std::string& text = words[1];
  long frames = 0;
  // from_chars stops at the first character that does not fit, so the whole text is good only if
  // stop is at its end: "2.5" stops at the point and is refused. A number too large for a long
  // comes back as an error.
  auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
  if (error != std::errc() || stop != text.data() + text.size() || frames < 0) {
    return Error{"frames wants a whole number of frames, not \"" + text + "\""};
  }
  ScriptStep step;
  step.kind = StepKind::kFrames;
  step.frames = frames;
  return step;
}

Result<ScriptStep> ReadWait(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 2)
    return Usage(syntax);
  std::optional<double> seconds = Seconds(words[1]);
  if (!seconds)
    return Error{"wait wants a number of seconds, not \"" + words[1] + "\""};
  ScriptStep step;
  step.kind = StepKind::kWait;
  step.seconds = *seconds;
  return step;
}

// until and until-scene: a name, for until an optional state, and an
// optional timeout.
Result<ScriptStep> ReadUntil(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  // Two table entries share this reader and are told apart by the verb, so renaming until-scene in
  // the table means changing it here too.
  const bool scene = syntax.verb == "until-scene";
  const std::size_t count = words.size();
  if (count < 2)
    return Usage(syntax);
  ScriptStep step;
  step.kind = scene ? StepKind::kUntilScene : StepKind::kUntil;
  step.seconds = kDefaultTimeout;
  // next is the index of the first word not yet used. In "until Menu gone timeout 5" it goes from
  // 2 to 3 after the state and to 5 after the timeout, which equals count, so nothing is left
  // over.
  std::size_t next = 2;
  // The state is optional and must come before the timeout. When it is left out, step.state keeps
  // the default it has in ScriptStep; for until-scene, a word such as "gone" falls through to the
  // error for unexpected words.
  if (!scene && next < count && (words[next] == "active" || words[next] == "gone")) {
    step.state = words[next] == "gone" ? UntilState::kGone : UntilState::kActive;
    ++next;
  }
  if (next < count && words[next] == "timeout") {
    // A line that ends in "timeout" has no number to read, and words[next + 1] would be out of
    // range.
    if (next + 1 >= count)
      return Usage(syntax);
    std::optional<double> seconds = Seconds(words[next + 1]);
    if (!seconds)
      return Error{"timeout wants a number of seconds, not \"" + words[next + 1] + "\""};
    step.seconds = *seconds;
    next += 2;
  }
  // Words left over are refused rather than ignored: "until Menu timeout 5 gone" stops with next
  // at 4 and reports "gone".
  if (next != count) {
    return Error{"unexpected \"" + words[next] + "\"; " + std::string(syntax.verb) + " wants " +
                 std::string(syntax.form)};
  }
  return Named(syntax, words[1], step);
}

Result<ScriptStep> ReadTap(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 2)
    return Usage(syntax);
  ScriptStep step;
  step.kind = StepKind::kTap;
  return Named(syntax, words[1], step);
}

// The point is kept in screenshot coordinates, as written; the runner flips it when it makes the
// gesture, because only then is the screen's height at hand.
Result<ScriptStep> ReadTapAt(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 3)
    return Usage(syntax);
  std::optional<double> x = ParseScriptNumber(words[1]);
  std::optional<double> y = ParseScriptNumber(words[2]);
  if (!x || !y)
    return Error{"tap-at wants two numbers, not \"" + words[1] + " " + words[2] + "\""};
  ScriptStep step;
  step.kind = StepKind::kTapAt;
  step.vector = {static_cast<float>(*x), static_cast<float>(*y)};
  return step;
}

Result<ScriptStep> ReadDrag(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  // Four words without a duration, five with one; ReadDuration relies on this check.
  if (words.size() != 4 && words.size() != 5)
    return Usage(syntax);
  std::optional<double> dx = ParseScriptNumber(words[2]);
  std::optional<double> dy = ParseScriptNumber(words[3]);
  if (!dx || !dy)
    return Error{"drag wants two numbers, not \"" + words[2] + " " + words[3] + "\""};
  ScriptStep step;
  step.kind = StepKind::kDrag;
  // DY stays positive downwards here, as in a screenshot; the sign is turned in MakeGesture.
  step.vector = {static_cast<float>(*dx), static_cast<float>(*dy)};
  if (Status duration = ReadDuration(syntax, words, 4, step); !duration)
    return duration.GetError();
  return Named(syntax, words[1], step);
}

Result<ScriptStep> ReadScroll(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 3 && words.size() != 4)
    return Usage(syntax);
  std::optional<double> dy = ParseScriptNumber(words[2]);
  if (!dy)
    return Error{"scroll wants a number of pixels, not \"" + words[2] + "\""};
  ScriptStep step;
  step.kind = StepKind::kScroll;
  // A scroll has only a vertical distance, so x is always 0 and the runner reads y alone.
  step.vector = {0, static_cast<float>(*dy)};
  if (Status duration = ReadDuration(syntax, words, 3, step); !duration)
    return duration.GetError();
  return Named(syntax, words[1], step);
}

Result<ScriptStep> ReadCall(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 3)
    return Usage(syntax);
  // Named checks only the object's name, so the operation's name is checked here.
  if (words[2].empty())
    return Error{"call needs an operation name that is not empty"};
  ScriptStep step;
  step.kind = StepKind::kCall;
  step.operation = words[2];
  return Named(syntax, words[1], step);
}

Result<ScriptStep> ReadBack(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 1)
    return Usage(syntax);
  ScriptStep step;
  step.kind = StepKind::kBack;
  return step;
}

// Gives an ordinary tap on a fixed path, so it also fails as a tap does when something else would
// take the press.
Result<ScriptStep> ReadCloseAd(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 1)
    return Usage(syntax);
  ScriptStep step;
  step.kind = StepKind::kTap;
  step.target = std::string(kAdClosePath);
  return step;
}

// Gives an until step that waits for the countdown object to be gone. RunUntil treats a missing
// object as gone, so the step is done at once when no countdown is there.
Result<ScriptStep> ReadWaitAd(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  ScriptStep step;
  step.kind = StepKind::kUntil;
  step.state = UntilState::kGone;
  step.target = std::string(kAdCountdownPath);
  step.seconds = kDefaultAdTimeout;
  // The step is already complete with the default timeout; the words after this only replace its
  // seconds.
  if (words.size() == 1)
    return step;
  if (words.size() != 3 || words[1] != "timeout")
    return Usage(syntax);
  std::optional<double> seconds = Seconds(words[2]);
  if (!seconds)
    return Error{"timeout wants a number of seconds, not \"" + words[2] + "\""};
  step.seconds = *seconds;
  return step;
}

Result<ScriptStep> ReadGyro(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 5)
    return Usage(syntax);
  float parts[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    // words[0] is the verb, so part i is in words[i + 1].
    std::optional<double> value = ParseScriptNumber(words[i + 1]);
    if (!value) {
      return Error{"gyro wants four numbers, not \"" + words[1] + " " + words[2] + " " + words[3] +
                   " " + words[4] + "\""};
    }
    // Narrowed before the zero test below, so a number too small for a float, such as 1e-60,
    // counts as the zero it becomes.
    parts[i] = static_cast<float>(*value);
  }
  // A zero quaternion is no rotation at all, and no gyroscope reports one.
  if (parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0)
    return Error{"gyro wants a rotation; 0 0 0 0 is none (the upright attitude is 0 0 0 1)"};
  ScriptStep step;
  step.kind = StepKind::kGyro;
  // The four parts are passed on in the order X Y Z W as written, without being scaled to unit
  // length here.
  step.attitude = {parts[0], parts[1], parts[2], parts[3]};
  return step;
}

Result<ScriptStep> ReadScreenshot(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 2)
    return Usage(syntax);
  // Named is not needed for the file, since a name that passes this test has at least five
  // characters.
  if (!EndsWithPng(words[1]))
    return Error{"screenshot writes PNG files; name it FILE.png"};
  ScriptStep step;
  step.kind = StepKind::kScreenshot;
  step.target = words[1];
  return step;
}

Result<ScriptStep> ReadDump(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 2)
    return Usage(syntax);
  ScriptStep step;
  step.kind = StepKind::kDump;
  return Named(syntax, words[1], step);
}

Result<ScriptStep> ReadQuit(const ScriptStepSyntax& syntax, const ScriptWords& words) {
  if (words.size() != 1)
    return Usage(syntax);
  ScriptStep step;
  step.kind = StepKind::kQuit;
  return step;
}

// A new verb needs an entry here and a reader; std::array deduces its size from the list.
// ReadScriptStep takes the first entry that matches, so each verb should appear once.
constexpr std::array kSteps{
    ScriptStepSyntax{"frames", "a number of frames: frames N", ReadFrames},
    ScriptStepSyntax{"wait", "a number of seconds: wait SECONDS", ReadWait},
    ScriptStepSyntax{"until", "an object: until PATH [active|gone] [timeout SECONDS]", ReadUntil},
    ScriptStepSyntax{"until-scene", "a scene name: until-scene NAME [timeout SECONDS]", ReadUntil},
    ScriptStepSyntax{"tap", "one object: tap PATH", ReadTap},
    ScriptStepSyntax{"tap-at", "a screen point: tap-at X Y", ReadTapAt},
    ScriptStepSyntax{"drag", "an object and a distance: drag PATH DX DY [SECONDS]", ReadDrag},
    ScriptStepSyntax{"scroll", "a scroll view and a distance: scroll PATH DY [SECONDS]",
                     ReadScroll},
    ScriptStepSyntax{"call", "an object and an operation: call PATH OPERATION", ReadCall},
    ScriptStepSyntax{"back", "nothing after it", ReadBack},
    ScriptStepSyntax{"close-ad", "nothing after it", ReadCloseAd},
    ScriptStepSyntax{"wait-ad", "at most a timeout: wait-ad [timeout SECONDS]", ReadWaitAd},
    ScriptStepSyntax{"gyro", "an attitude quaternion: gyro X Y Z W", ReadGyro},
    ScriptStepSyntax{"screenshot", "one file: screenshot FILE.png", ReadScreenshot},
    ScriptStepSyntax{"dump", "one file: dump FILE.json", ReadDump},
    ScriptStepSyntax{"quit", "nothing after it", ReadQuit},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for as long as the program
// runs.
std::span<const ScriptStepSyntax> ScriptStepTable() {
  return kSteps;
}

Result<ScriptStep> ReadScriptStep(const ScriptWords& words) {
  for (const ScriptStepSyntax& syntax : kSteps) {
    // words must hold at least the verb, as words[0] is read without a check. The match is exact,
    // so "Tap" is an unknown step. The entry is handed to its own reader for use in messages.
    if (syntax.verb == words[0])
      return syntax.read(syntax, words);
  }
  return Error{"unknown step \"" + words[0] + "\""};
}

}  // namespace wardlux::engine
