#pragma once
// The work of a gallery save, done where the caller runs it (the gallery's
// own thread): the picture file is copied into the album folder under the
// pictures folder, through a temporary file in the album that is renamed
// over any picture of the same name, so the album never shows half a
// picture. The album folder and the pictures folder are made when missing.

#include <filesystem>
#include <string_view>

#include "engine/core/result.h"
#include "platform/gallery/gallery.h"

namespace wardlux::platform {

// Whether `name` is one plain folder or file name: not empty, not "." or
// "..", without a separator, a NUL or another control character, and at
// most 255 bytes. `what` names it in the error ("the album name").
engine::Status CheckPlainName(std::string_view name, std::string_view what);

SaveOutcome CopyIntoAlbum(const std::filesystem::path& picturesFolder,
                          const std::filesystem::path& source, std::string_view album,
                          std::string_view fileName);

}  // namespace wardlux::platform
