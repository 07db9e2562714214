// Reading automation scripts: a line at a time, each into its words and
// then into the step its first word names.

#include "engine/automation/automation_script.h"

#include "engine/automation/script_steps.h"
#include "engine/automation/script_words.h"
#include "engine/core/files.h"

namespace wardlux::engine {

// Gives, for example, "script demo:3: reason".
std::string ScriptError(const std::string& name, int line, std::string_view reason) {
  return "script " + name + ":" + std::to_string(line) + ": " + std::string(reason);
}

// Stops at the first bad line and returns its error, so no partly read script gets out.
Result<Script> ParseScript(std::string_view text, std::string name) {
  Script script;
  script.name = std::move(name);
  int line = 0;
  std::size_t start = 0;
  // With <=, empty text still counts as one line; the last line sets start to size + 1, which ends
  // the loop.
  while (start <= text.size()) {
    ++line;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    std::string_view content = text.substr(start, end - start);
    // Advanced before the checks below, so that skipping an empty line cannot repeat it.
    start = end + 1;
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first word.
    if (line == 1 && content.starts_with("\xEF\xBB\xBF"))
      content.remove_prefix(3);
    Result<ScriptWords> words = SplitScriptWords(content);
    if (!words)
      return Error{ScriptError(script.name, line, words.ErrorMessage())};
    if (words->empty())
      continue;
    Result<ScriptStep> step = ReadScriptStep(*words);
    if (!step)
      return Error{ScriptError(script.name, line, step.ErrorMessage())};
    // Counts skipped lines too, so it matches the line in the text.
    step->line = line;
    script.steps.push_back(std::move(*step));
  }
  return script;
}

Result<Script> LoadScript(const std::filesystem::path& path) {
  Result<std::string> text = ReadTextFile(path);
  if (!text)
    return Error{"script " + path.string() + ": " + text.ErrorMessage()};
  return ParseScript(*text, path.string());
}

}  // namespace wardlux::engine
