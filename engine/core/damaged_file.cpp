/*
 * Moves an unreadable data file out of the way and reports the outcome: an error to the caller
 * when the move fails, a log line when it succeeds.
 */
#include "engine/core/damaged_file.h"

#include <string>

#include "engine/core/files.h"

namespace wardlux::engine {

Status KeepDamagedFileAside(const std::filesystem::path& path, std::string_view what,
                            std::string_view reason, std::string_view suffix, Log& log) {
  Result<std::filesystem::path> kept = MoveAside(path, suffix);
  if (!kept.Ok()) {
    return Error{"the unreadable " + std::string(what) +
                 " file is not replaced, as it could not be kept aside: " + kept.ErrorMessage()};
  }
  // Logged after the move, so that the line can name the path the file really got.
  log.Error("The " + std::string(what) + " file " + path.string() + " could not be read (" +
            std::string(reason) + "); it is kept as " + kept->string() +
            " and a new one is written");
  return Status::Success();
}

}  // namespace wardlux::engine
