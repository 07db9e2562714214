// The lexical checks come first so that a hostile path is refused without
// touching the file system; the canonical-prefix check afterwards catches
// what only the file system knows, namely where symbolic links lead.

#include "tools/content_server/content_path.h"

#include <string>
#include <system_error>

namespace wardlux::tools {

engine::Result<std::filesystem::path> ResolveContentPath(const std::filesystem::path& contentRoot,
                                                         std::string_view requestPath) {
  if (requestPath.empty() || requestPath.front() != '/') {
    return engine::Error{"the path is not absolute"};
  }
  if (requestPath.find('\0') != std::string_view::npos ||
      requestPath.find('\\') != std::string_view::npos) {
    return engine::Error{"the path holds a forbidden character"};
  }
  std::filesystem::path candidate = contentRoot;
  size_t start = 1;
  while (start <= requestPath.size()) {
    size_t end = requestPath.find('/', start);
    if (end == std::string_view::npos) {
      end = requestPath.size();
    }
    std::string_view segment = requestPath.substr(start, end - start);
    if (segment == "..") {
      return engine::Error{"the path climbs out of the content folder"};
    }
    if (!segment.empty() && segment != ".") {
      candidate /= std::string(segment);
    }
    start = end + 1;
  }
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::canonical(candidate, error);
  if (error) {
    return engine::Error{"no such file"};
  }
  std::string root = contentRoot.string();
  std::string target = resolved.string();
  if (target.size() <= root.size() || target.compare(0, root.size(), root) != 0 ||
      (root.back() != '/' && target[root.size()] != '/')) {
    return engine::Error{"the path leads outside the content folder"};
  }
  if (!std::filesystem::is_regular_file(resolved, error)) {
    return engine::Error{"not a file"};
  }
  return resolved;
}

}  // namespace wardlux::tools
