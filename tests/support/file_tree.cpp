/*
 * Reads whole files into strings, and a folder's files into one sorted map that can be compared
 * with ==.
 */
#include "tests/support/file_tree.h"

#include <fstream>
#include <sstream>

namespace wardlux::testing {

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::map<std::string, std::string> FileTree(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Subfolders are entered but get no entry themselves, so an empty folder leaves no trace.
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), root).generic_string()] =
          ReadFileBytes(entry.path());
    }
  }
  return files;
}

}  // namespace wardlux::testing
