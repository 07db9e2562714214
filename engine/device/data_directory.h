#pragma once
// The app's persistent data directory: --data-dir when given, otherwise
// $XDG_DATA_HOME/wardlux, otherwise ~/.local/share/wardlux. It is created
// when missing.

#include <filesystem>
#include <string_view>

#include "engine/core/result.h"

namespace wardlux::engine {

struct DataDirectoryInputs {
  std::string_view overridePath;  // --data-dir, or empty
  std::string_view xdgDataHome;   // $XDG_DATA_HOME, or empty
  std::string_view home;          // $HOME, or empty
};

Result<std::filesystem::path> ResolveDataDirectory(const DataDirectoryInputs& inputs);

}  // namespace wardlux::engine
