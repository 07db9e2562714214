#pragma once
// Why a consent information update or a consent form failed, in one line
// for the log.

#include <string>

namespace wardlux::platform {

struct ConsentError {
  std::string message;
};

}  // namespace wardlux::platform
