/*
 * Makes a uniquely named folder under the system's temporary directory, mkdtemp filling in the X's
 * in place, and deletes it on destruction without throwing.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace wardlux::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wardlux-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data()))
    throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace wardlux::testing
