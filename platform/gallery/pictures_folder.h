#pragma once
// Where the desktop keeps the user's pictures, which stand for the phone's
// gallery: --pictures-dir when given; otherwise XDG_PICTURES_DIR from the
// user's user-dirs.dirs ($XDG_CONFIG_HOME/user-dirs.dirs, or
// ~/.config/user-dirs.dirs), with the $HOME that file writes paths with;
// otherwise ~/Pictures.
//
// The file holds shell-style lines such as
//   XDG_PICTURES_DIR="$HOME/Pictures"
// where a value is "$HOME/..." or an absolute path in double quotes, with
// backslash escapes. A value of another form is passed over, as the
// xdg-user-dirs tools do.

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/result.h"

namespace wardlux::platform {

struct PicturesFolderInputs {
  std::string_view overridePath;   // --pictures-dir, or empty
  std::string_view xdgConfigHome;  // $XDG_CONFIG_HOME, or empty
  std::string_view home;           // $HOME, or empty
};

// The pictures folder XDG_PICTURES_DIR names in the text of a
// user-dirs.dirs file, or none.
std::optional<std::filesystem::path> PicturesDirFromUserDirs(std::string_view text,
                                                             std::string_view home);

// Fails only when no folder is given and $HOME is not set. The folder need
// not exist yet.
engine::Result<std::filesystem::path> ResolvePicturesFolder(const PicturesFolderInputs& inputs);

}  // namespace wardlux::platform
