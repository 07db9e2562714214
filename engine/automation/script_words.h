#pragma once
// The words of an automation script's line and the numbers in them. Words
// are separated by blanks; a word with blanks in it is put in double
// quotes, inside which \" and \\ stand for a quote and a backslash; a '#'
// that begins a word starts a comment that runs to the end of the line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace wardlux::engine {

using ScriptWords = std::vector<std::string>;

// The line's words, or why the line cannot be split into words.
Result<ScriptWords> SplitScriptWords(std::string_view line);

// A finite decimal number, with an optional leading '+'; none otherwise.
std::optional<double> ParseScriptNumber(const std::string& text);

}  // namespace wardlux::engine
