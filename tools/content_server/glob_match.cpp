// Iterative matching with one backtrack point: on a mismatch only the most
// recent star is widened, which keeps the cost linear in practice and free of
// the exponential blow-up of naive recursion on patterns like "*a*a*a*b".

#include "tools/content_server/glob_match.h"

#include <cstddef>

namespace wardlux::tools {

bool GlobMatch(std::string_view pattern, std::string_view text) {
  size_t p = 0;
  size_t t = 0;
  size_t starAt = std::string_view::npos;
  size_t resumeText = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeText = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      t = ++resumeText;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') {
    ++p;
  }
  return p == pattern.size();
}

}  // namespace wardlux::tools
