#pragma once
// The favourites file, "savedGames.json" in the data directory. Reading it
// tells a missing file (the first launch) from one whose content is damaged
// and from one that is there but cannot be read at all. Saving writes the
// list as the mapper's compact form of SaveData, atomically, so a failed
// write leaves the old file byte for byte. A damaged file is not lost to
// the first save after it: that save first keeps it aside as
// "savedGames.json.unreadable-<UTC date-time>" and says so in one error
// line. A file that could not be read (an I/O error, a folder in its place,
// no file descriptor left) may well hold a good list that a later run can
// read, so it is neither moved nor replaced: every save until the next
// Load() that reads it is refused.
//
//   FavouritesFile file(directory / "savedGames.json", log, calendar);
//   FavouritesFile::Contents contents = file.Load();
//   Status saved = file.Save(favourites);

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/favourites/favourite_game.h"
#include "engine/core/log.h"
#include "engine/core/result.h"
#include "engine/device/calendar.h"

namespace wardlux::app {

class FavouritesFile {
 public:
  // kDamaged: read, but not a list of favourites. kCannotRead: there, but
  // reading it failed.
  enum class State { kRead, kMissing, kDamaged, kCannotRead };

  struct Contents {
    State state = State::kMissing;
    // The favourites, newest first, when the file was read.
    std::vector<FavouriteGame> favourites;
    // Why the file gave no list, when it was there but gave none.
    std::string reason;
  };

  // `calendar` dates the name a damaged file is kept under; without one it
  // is kept under a plain ".unreadable" name.
  FavouritesFile(std::filesystem::path path, engine::Log& log, const engine::Calendar* calendar);

  const std::filesystem::path& Path() const { return path_; }

  Contents Load();
  // False after a Load() that could not read the file.
  bool MaySave() const { return !cannotRead_.has_value(); }
  // Replaces the file with `favourites`. When the file last loaded was
  // damaged and is still there, it is first moved aside; if that fails,
  // nothing is written. Refused, writing nothing, while !MaySave().
  engine::Status Save(const std::vector<FavouriteGame>& favourites);

 private:
  engine::Status KeepDamagedAside();

  std::filesystem::path path_;
  engine::Log* log_;
  const engine::Calendar* calendar_;
  // Why the file's content was damaged, until it has been kept aside.
  std::optional<std::string> damaged_;
  // Why the file could not be read at the last Load().
  std::optional<std::string> cannotRead_;
};

}  // namespace wardlux::app
