#pragma once
// How a log line reads in a text destination (the log file, standard
// error): "[level] text", after the time when there is one. The text is
// escaped so that one entry is always exactly one line: a URL or a name
// from a download that holds a line break cannot forge a line of its own.
// Line breaks, tabs and backslashes read "\n", "\r", "\t" and "\\", other
// control characters "\xNN"; everything else, UTF-8 included, is kept.

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace wardlux::engine {

std::string EscapeLogText(std::string_view text);

// The line, with its "\n". `stamp` goes first when it is not empty.
std::string FormatLogLine(std::string_view stamp, LogLevel level, std::string_view text);

}  // namespace wardlux::engine
