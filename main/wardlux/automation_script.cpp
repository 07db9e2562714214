// Reading automation scripts: words, then one step per line.

#include "main/wardlux/automation_script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/files.h"

namespace wardlux {

namespace {

using Words = std::vector<std::string>;

// The carriage return counts as blank because ParseScript cuts lines at '\n' alone; in a file with
// CRLF line ends it would otherwise stick to the last word of each line.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into words, dropping a trailing comment.
Result<Words> SplitWords(std::string_view line) {
  Words words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // A # opens a comment only where a word could start: a#b stays one word, and a # inside quotes
    // is an ordinary character.
    if (line[i] == '#')
      break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
          c = line[i++];
        word += c;
      }
      if (!closed)
        return Error{"a quoted word has no closing quote"};
      // Without this check "a"b would quietly become two words. A comment right after the closing
      // quote needs a blank before it too.
      if (i < line.size() && !IsBlank(line[i])) {
        return Error{"a quoted word must be followed by a blank"};
      }
    } else {
      while (i < line.size() && !IsBlank(line[i]))
        word += line[i++];
    }
    // A pair of quotes with nothing between them still adds a word, an empty one, so ParseStep has
    // to cope with empty arguments.
    words.push_back(std::move(word));
  }
  return words;
}

// Accepts the text only if all of it is one finite number: "1.5s" stops early and is refused, as
// are "inf" and "nan", which from_chars itself reads.
std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a leading minus but no plus, so the plus is stepped over here; a lone "+"
  // then leaves nothing to read and fails.
  if (begin != end && *begin == '+')
    ++begin;
  auto [stop, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || stop != end || begin == end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The case of the ending does not matter, and something must stand before it: "a.PNG" passes,
// ".png" alone does not.
bool EndsWithPng(const std::string& file) {
  if (file.size() < 5)
    return false;
  std::string tail = file.substr(file.size() - 4);
  for (char& c : tail)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

// Reads one line's words into a step; the error is the reason alone.
Result<ScriptStep> ParseStep(const Words& words) {
  // The caller must pass at least one word; ParseScript skips lines that have none.
  const std::string& verb = words[0];
  const std::size_t count = words.size();
  ScriptStep step;
  auto usage = [&verb](std::string_view form) {
    return Error{verb + " wants " + std::string(form)};
  };
  // Zero is a valid time; negative numbers are refused together with text that is no number.
  auto seconds = [](const std::string& text) -> std::optional<double> {
    std::optional<double> value = ParseNumber(text);
    if (!value || *value < 0)
      return std::nullopt;
    return value;
  };

  if (verb == "frames") {
    step.kind = StepKind::kFrames;
    long frames = 0;
    if (count != 2)
      return usage("a number of frames: frames N");
    const std::string& text = words[1];
    // Reading into a long and requiring the whole text to be used refuses "2.5", "+5", an empty
    // word and a value too large for the type; a negative count parses and is caught by the last
    // test.
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (error != std::errc() || stop != text.data() + text.size() || frames < 0) {
      return Error{"frames wants a whole number of frames, not \"" + text + "\""};
    }
    step.frames = frames;
  } else if (verb == "wait") {
    step.kind = StepKind::kWait;
    if (count != 2)
      return usage("a number of seconds: wait SECONDS");
    std::optional<double> value = seconds(words[1]);
    if (!value)
      return Error{"wait wants a number of seconds, not \"" + words[1] + "\""};
    step.seconds = *value;
  } else if (verb == "until" || verb == "until-scene") {
    const bool scene = verb == "until-scene";
    step.kind = scene ? StepKind::kUntilScene : StepKind::kUntil;
    const std::string_view form = scene ? "a scene name: until-scene NAME [timeout SECONDS]"
                                        : "an object: until PATH [active|gone] [timeout SECONDS]";
    if (count < 2)
      return usage(form);
    step.target = words[1];
    step.seconds = kDefaultTimeout;
    // From here next is the first word not yet used. For "until Menu gone timeout 5" it goes from
    // 2 to 3 after the state and to 5 after the time-out, which equals count, so the line is
    // accepted.
    std::size_t next = 2;
    // A scene takes no state word, so "until-scene Home gone" falls through to the unexpected-word
    // error below.
    if (!scene && next < count && (words[next] == "active" || words[next] == "gone")) {
      step.state = words[next] == "gone" ? UntilState::kGone : UntilState::kActive;
      ++next;
    }
    if (next < count && words[next] == "timeout") {
      if (next + 1 >= count)
        return usage(form);
      std::optional<double> value = seconds(words[next + 1]);
      if (!value)
        return Error{"timeout wants a number of seconds, not \"" + words[next + 1] + "\""};
      step.seconds = *value;
      next += 2;
    }
    // next cannot have passed count, since the time-out branch checks that its value exists before
    // skipping two words; words[next] is therefore there to quote in the message.
    if (next != count)
      return Error{"unexpected \"" + words[next] + "\"; " + verb + " wants " + std::string(form)};
  } else if (verb == "tap") {
    step.kind = StepKind::kTap;
    if (count != 2)
      return usage("one object: tap PATH");
    step.target = words[1];
  } else if (verb == "tap-at") {
    step.kind = StepKind::kTapAt;
    if (count != 3)
      return usage("a screen point: tap-at X Y");
    std::optional<double> x = ParseNumber(words[1]);
    std::optional<double> y = ParseNumber(words[2]);
    if (!x || !y)
      return Error{"tap-at wants two numbers, not \"" + words[1] + " " + words[2] + "\""};
    step.vector = {static_cast<float>(*x), static_cast<float>(*y)};
  } else if (verb == "drag") {
    step.kind = StepKind::kDrag;
    if (count != 4 && count != 5)
      return usage("an object and a distance: drag PATH DX DY [SECONDS]");
    step.target = words[1];
    std::optional<double> dx = ParseNumber(words[2]);
    std::optional<double> dy = ParseNumber(words[3]);
    if (!dx || !dy)
      return Error{"drag wants two numbers, not \"" + words[2] + " " + words[3] + "\""};
    step.vector = {static_cast<float>(*dx), static_cast<float>(*dy)};
    step.seconds = kDefaultDragSeconds;
    if (count == 5) {
      std::optional<double> value = seconds(words[4]);
      if (!value)
        return Error{"drag wants a number of seconds, not \"" + words[4] + "\""};
      step.seconds = *value;
    }
  } else if (verb == "scroll") {
    step.kind = StepKind::kScroll;
    if (count != 3 && count != 4)
      return usage("a scroll view and a distance: scroll PATH DY [SECONDS]");
    step.target = words[1];
    std::optional<double> dy = ParseNumber(words[2]);
    if (!dy)
      return Error{"scroll wants a number of pixels, not \"" + words[2] + "\""};
    // A scroll is vertical only, so the horizontal part stays 0 and the step has the same shape as
    // a drag.
    step.vector = {0, static_cast<float>(*dy)};
    step.seconds = kDefaultDragSeconds;
    if (count == 4) {
      std::optional<double> value = seconds(words[3]);
      if (!value)
        return Error{"scroll wants a number of seconds, not \"" + words[3] + "\""};
      step.seconds = *value;
    }
  } else if (verb == "screenshot") {
    step.kind = StepKind::kScreenshot;
    if (count != 2)
      return usage("one file: screenshot FILE.png");
    // This also refuses an empty file name, which is why kScreenshot is not in the check for empty
    // targets at the end.
    if (!EndsWithPng(words[1]))
      return Error{"screenshot writes PNG files; name it FILE.png"};
    step.target = words[1];
  } else if (verb == "dump") {
    step.kind = StepKind::kDump;
    if (count != 2)
      return usage("one file: dump FILE.json");
    step.target = words[1];
  } else if (verb == "quit") {
    step.kind = StepKind::kQuit;
    if (count != 1)
      return usage("nothing after it");
  } else {
    return Error{"unknown step \"" + verb + "\""};
  }
  // Catches a target given as an empty pair of quotes, which passes the word counts above. A new
  // verb that needs a name must be added to this list.
  if (step.target.empty() && (step.kind == StepKind::kUntil || step.kind == StepKind::kTap ||
                              step.kind == StepKind::kDrag || step.kind == StepKind::kScroll ||
                              step.kind == StepKind::kUntilScene || step.kind == StepKind::kDump)) {
    return Error{verb + " needs a name that is not empty"};
  }
  return step;
}

}  // namespace

std::string ScriptError(const std::string& name, int line, std::string_view reason) {
  return "script " + name + ":" + std::to_string(line) + ": " + std::string(reason);
}

// Stops at the first bad line and returns only its error, so a script is either complete or not
// returned at all.
Result<Script> ParseScript(std::string_view text, std::string name) {
  Script script;
  script.name = std::move(name);
  int line = 0;
  std::size_t start = 0;
  // The test is <= because start may equal the size: "a\n" yields a second, empty line, and an
  // empty text yields one empty line and a script without steps. The loop ends because start moves
  // past the size after the last line.
  while (start <= text.size()) {
    ++line;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    std::string_view content = text.substr(start, end - start);
    start = end + 1;
    // An editor may put a UTF-8 byte order mark at the start of the file; left in, it would become
    // part of the first word and make the verb unknown.
    if (line == 1 && content.starts_with("\xEF\xBB\xBF"))
      content.remove_prefix(3);
    Result<Words> words = SplitWords(content);
    if (!words)
      return Error{ScriptError(script.name, line, words.ErrorMessage())};
    // Blank and comment-only lines make no step but have been counted already, so reported line
    // numbers match the file.
    if (words->empty())
      continue;
    Result<ScriptStep> step = ParseStep(*words);
    if (!step)
      return Error{ScriptError(script.name, line, step.ErrorMessage())};
    // ParseStep sees only words, so the line number is filled in here.
    step->line = line;
    script.steps.push_back(std::move(*step));
  }
  return script;
}

// A read failure names the path without a line; parse errors carry the path as the script's name.
Result<Script> LoadScript(const std::filesystem::path& path) {
  Result<std::string> text = ReadTextFile(path);
  if (!text)
    return Error{"script " + path.string() + ": " + text.ErrorMessage()};
  return ParseScript(*text, path.string());
}

}  // namespace wardlux
