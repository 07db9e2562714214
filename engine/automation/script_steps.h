#pragma once
// The steps an automation script knows, as a table: each verb with the
// form it is written in and the reader of its words. ParseScript looks a
// line's first word up here.

#include <span>
#include <string_view>

#include "engine/automation/automation_script.h"
#include "engine/automation/script_words.h"
#include "engine/core/result.h"

namespace wardlux::engine {

struct ScriptStepSyntax {
  std::string_view verb;
  // What follows the verb, for messages: "a number of frames: frames N".
  std::string_view form;
  // Reads the words of a line that starts with the verb; the error is the
  // reason alone, without the script's name and line.
  Result<ScriptStep> (*read)(const ScriptStepSyntax& syntax, const ScriptWords& words);
};

std::span<const ScriptStepSyntax> ScriptStepTable();

// Reads one line's words (at least one) into a step.
Result<ScriptStep> ReadScriptStep(const ScriptWords& words);

}  // namespace wardlux::engine
