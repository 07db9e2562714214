#pragma once
// One response as RawConnection read it off the wire.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wardlux::testing {

struct RawResponse {
  int status = 0;
  // Names in lower case.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::optional<std::string> Header(const std::string& lowerCaseName) const {
    for (const auto& [name, value] : headers) {
      if (name == lowerCaseName) {
        return value;
      }
    }
    return std::nullopt;
  }
};

}  // namespace wardlux::testing
