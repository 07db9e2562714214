#pragma once
// The favourites file, "savedGames.json" in the data directory. Reading it
// tells a missing file (the first launch) from one that is there but cannot
// be read. Saving writes the list as the mapper's compact form of SaveData,
// atomically, so a failed write leaves the old file byte for byte. A file
// that could not be read is not lost to the first save after it: that save
// first keeps it aside as "savedGames.json.unreadable-<UTC date-time>" and
// says so in one error line.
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
  enum class State { kRead, kMissing, kUnreadable };

  struct Contents {
    State state = State::kMissing;
    // The favourites, newest first, when the file was read.
    std::vector<FavouriteGame> favourites;
    // Why the file could not be read, when it was there but could not.
    std::string reason;
  };

  // `calendar` dates the name an unreadable file is kept under; without
  // one it is kept under a plain ".unreadable" name.
  FavouritesFile(std::filesystem::path path, engine::Log& log, const engine::Calendar* calendar);

  const std::filesystem::path& Path() const { return path_; }

  Contents Load();
  // Replaces the file with `favourites`. When the file last loaded could
  // not be read and is still there, it is first moved aside; if that
  // fails, nothing is written.
  engine::Status Save(const std::vector<FavouriteGame>& favourites);

 private:
  engine::Status KeepUnreadableAside();

  std::filesystem::path path_;
  engine::Log* log_;
  const engine::Calendar* calendar_;
  // Why the file could not be read, until it has been kept aside.
  std::optional<std::string> unreadable_;
};

}  // namespace wardlux::app
