// Splitting a script line into words, and reading numbers.

#include "engine/automation/script_words.h"

#include <charconv>
#include <cmath>

namespace wardlux::engine {

namespace {

// Counting '\r' as blank keeps the end of a CRLF line out of the last word.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

// The line tap "Main Menu" # go gives the two words tap and Main Menu.
Result<ScriptWords> SplitScriptWords(std::string_view line) {
  ScriptWords words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Tested only where a word begins, so a#b stays one word.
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
        // Other backslashes are kept as they are: "a\b" in quotes stays a\b.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
          c = line[i++];
        word += c;
      }
      if (!closed)
        return Error{"a quoted word has no closing quote"};
      if (i < line.size() && !IsBlank(line[i])) {
        return Error{"a quoted word must be followed by a blank"};
      }
    } else {
      while (i < line.size() && !IsBlank(line[i]))
        word += line[i++];
    }
    // A pair of quotes with nothing inside gives an empty word, which the step readers have to
    // check for.
    words.push_back(std::move(word));
  }
  return words;
}

std::optional<double> ParseScriptNumber(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+')
    ++begin;
  auto [stop, error] = std::from_chars(begin, end, value);
  // from_chars also accepts "inf" and "nan", which the finite test turns away; text left over, as
  // in "5px", is refused by stop != end.
  if (error != std::errc() || stop != end || begin == end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace wardlux::engine
