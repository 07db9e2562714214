/*
 * Turns a log entry into its text form: FormatLogLine joins stamp, level name and text, and passes
 * only the text through EscapeLogText, so the stamp goes in exactly as the caller gave it.
 */
#include "engine/core/log_line.h"

namespace wardlux::engine {

std::string EscapeLogText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Compared as unsigned, since with a signed char UTF-8 bytes from 0x80 up would be negative
    // and pass the test for below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\x";
          // High digit first: byte 0x1B reads "\x1B".
          out += kHex[byte >> 4];
          out += kHex[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string FormatLogLine(std::string_view stamp, LogLevel level, std::string_view text) {
  std::string line;
  if (!stamp.empty()) {
    line += stamp;
    line += ' ';
  }
  line += '[';
  line += LogLevelName(level);
  line += "] ";
  line += EscapeLogText(text);
  line += '\n';
  return line;
}

}  // namespace wardlux::engine
