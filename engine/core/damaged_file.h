#pragma once
// A data file whose content does not parse is kept for whoever wants to
// look at it, moved out of the way of the next save: "<name>.<suffix>",
// with ".1", ".2"... added to a taken name.

#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/result.h"

namespace wardlux::engine {

// Moves `path` aside and logs one error line naming what it was (`what`,
// e.g. "favourites"), why it could not be read (`reason`) and where it is
// now. Fails, and the caller must then not replace the file, when it
// cannot be moved.
Status KeepDamagedFileAside(const std::filesystem::path& path, std::string_view what,
                            std::string_view reason, std::string_view suffix, Log& log);

}  // namespace wardlux::engine
