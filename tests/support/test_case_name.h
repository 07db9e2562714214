#pragma once
// A parameterised case's name from its description: GoogleTest takes only
// letters, digits and underscores there, so "trailing comma in array"
// becomes "trailing_comma_in_array". Name generators of
// INSTANTIATE_TEST_SUITE_P use it, so that test lists and ctest show what a
// case is about rather than its index or its bytes. For the same reason each
// case record has a PrintTo next to it, which GoogleTest's failure messages
// use instead of dumping the record's bytes.

#include <cctype>
#include <string>
#include <string_view>

namespace wardlux::testing {

inline std::string TestCaseName(std::string_view what) {
  std::string name;
  for (const char c : what) {
    name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  }
  return name;
}

}  // namespace wardlux::testing
