/*
 * Picks the first usable location from the inputs, creates it, and returns it as an absolute path,
 * so a later change of working directory does not move it.
 */
#include "engine/device/data_directory.h"

#include "engine/core/files.h"

namespace wardlux::engine {

Result<std::filesystem::path> ResolveDataDirectory(const DataDirectoryInputs& inputs) {
  std::filesystem::path path;
  if (!inputs.overridePath.empty()) {
    path = inputs.overridePath;
  } else if (!inputs.xdgDataHome.empty() &&
             std::filesystem::path(inputs.xdgDataHome).is_absolute()) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    path = std::filesystem::path(inputs.xdgDataHome) / "wardlux";
  } else if (!inputs.home.empty()) {
    path = std::filesystem::path(inputs.home) / ".local" / "share" / "wardlux";
  } else {
    return Error{"no data directory: give --data-dir, or set XDG_DATA_HOME or HOME"};
  }
  Status made = EnsureDirectory(path);
  if (!made.Ok())
    return Error{"the data directory " + made.ErrorMessage()};
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // The directory already exists here, so failing to make the path absolute is no error; the path
  // is returned as it was chosen.
  return error ? path : absolute;
}

}  // namespace wardlux::engine
