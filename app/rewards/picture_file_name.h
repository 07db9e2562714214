#pragma once
// The catalog's picture ids end up in file names: <id>.png in the data
// directory and in the gallery album. An id from the server is outside
// input, so only a plain file name is taken: not empty, not "." or "..",
// without "/" or "\" or a control character, and at most 200 bytes. Any
// other id would name a file outside those folders (or none at all), and
// its picture is not saved.

#include <cstddef>
#include <string_view>

#include "engine/core/result.h"

namespace wardlux::app {

inline constexpr std::size_t kMaxPictureIdBytes = 200;

// An error saying what is wrong with `id`.
engine::Status CheckPictureId(std::string_view id);

}  // namespace wardlux::app
