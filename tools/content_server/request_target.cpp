// A decoded path may hold any byte, NUL and "/.." included; the content
// folder's path check refuses those, so they are not refused twice here.

#include "tools/content_server/request_target.h"

namespace wardlux::tools {
namespace {

// Gives 0 to 15 for a hex digit of either case and -1 for anything else. The decoder also uses -1
// for a digit beyond the end, so one sign test covers both.
int HexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

bool StartsWithScheme(std::string_view target, std::string_view scheme) {
  if (target.size() < scheme.size()) {
    return false;
  }
  for (size_t i = 0; i < scheme.size(); ++i) {
    char c = target[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c != scheme[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

engine::Result<RequestTarget> ParseRequestTarget(std::string_view target) {
  // Runs on the raw bytes, before any decoding, so an escape may still produce what is refused
  // here: a bare space fails, while "%20" passes and decodes to one.
  for (char c : target) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) {
      return engine::Error{"the target holds a character that must be escaped"};
    }
    if (c == '#') {
      return engine::Error{"the target holds a fragment"};
    }
  }
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithScheme(target, scheme)) {
      target.remove_prefix(scheme.size());
      const size_t pathStart = target.find_first_of("/?");
      target = pathStart == std::string_view::npos ? std::string_view() : target.substr(pathStart);
      if (target.empty() || target.front() == '?') {
        // "http://host" and "http://host?q" name the root.
        RequestTarget root{"/", ""};
        if (!target.empty()) {
          root.query = std::string(target.substr(1));
        }
        return root;
      }
      break;
    }
  }
  if (target.empty() || target.front() != '/') {
    return engine::Error{"the target is neither a path nor an absolute URL"};
  }
  RequestTarget parsed;
  // The split comes before decoding, so an escaped question mark stays in the path: "/a%3Fb?c"
  // gives the path "/a?b" and the query "c".
  const size_t question = target.find('?');
  if (question != std::string_view::npos) {
    parsed.query = std::string(target.substr(question + 1));
    target = target.substr(0, question);
  }
  parsed.path.reserve(target.size());
  for (size_t i = 0; i < target.size(); ++i) {
    if (target[i] != '%') {
      parsed.path += target[i];
      continue;
    }
    const int high = i + 1 < target.size() ? HexValue(target[i + 1]) : -1;
    const int low = i + 2 < target.size() ? HexValue(target[i + 2]) : -1;
    if (high < 0 || low < 0) {
      return engine::Error{"the path holds a malformed percent escape"};
    }
    // Decoding is done once: "%2541" becomes "%41", not "A". An escaped slash ends up like a plain
    // one, as "%2F" is 2 * 16 + 15 = 47.
    parsed.path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return parsed;
}

}  // namespace wardlux::tools
