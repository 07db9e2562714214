/*
 * Reads and replaces the favourites list, carrying what the last Load found into the next Save.
 * Load records either damage or a read failure; Save refuses after a read failure, and after
 * damage moves the old file aside before writing. With no Load before it, Save simply writes.
 */
#include "app/favourites/favourites_file.h"

#include <utility>

#include "app/favourites/save_data.h"
#include "engine/core/damaged_file.h"
#include "engine/core/files.h"
#include "engine/json/json.h"

namespace wardlux::app {

FavouritesFile::FavouritesFile(std::filesystem::path path, engine::Log& log,
                               const engine::Calendar* calendar)
    : path_(std::move(path)), log_(&log), calendar_(calendar) {}

FavouritesFile::Contents FavouritesFile::Load() {
  // Both findings are cleared first, so a later Load that succeeds lifts an earlier refusal.
  damaged_.reset();
  cannotRead_.reset();
  if (engine::NothingAt(path_))
    return {State::kMissing, {}, {}};
  engine::Result<std::string> text = engine::ReadTextFile(path_);
  if (!text.Ok()) {
    cannotRead_ = text.ErrorMessage();
    return {State::kCannotRead, {}, *cannotRead_};
  }
  engine::Result<SaveData> saved = engine::FromJson<SaveData>(*text);
  if (!saved.Ok()) {
    damaged_ = saved.ErrorMessage();
    return {State::kDamaged, {}, *damaged_};
  }
  return {State::kRead, std::move(saved->savedGames), {}};
}

engine::Status FavouritesFile::Save(const std::vector<FavouriteGame>& favourites) {
  if (!MaySave()) {
    // MaySave() is false only when cannotRead_ holds a value, so it can be dereferenced here.
    return engine::Error{"the favourites file " + path_.string() + " could not be read (" +
                         *cannotRead_ + ") and is not replaced in this run"};
  }
  // This must precede the write, which would otherwise replace the damaged content.
  engine::Status kept = KeepDamagedAside();
  if (!kept.Ok())
    return kept;
  SaveData data;
  data.savedGames = favourites;
  return engine::WriteFileAtomically(path_, engine::ToJson(data));
}

engine::Status FavouritesFile::KeepDamagedAside() {
  // A file that has gone since it was read has nothing left to keep.
  if (damaged_ && !engine::FileExists(path_))
    damaged_.reset();
  if (!damaged_)
    return engine::Status::Success();
  // The date tells kept files apart and says when each was found; a taken
  // name gets ".1", ".2"... added.
  std::string suffix = "unreadable";
  if (calendar_)
    suffix += "-" + calendar_->UtcDateTimeText();
  engine::Status kept = engine::KeepDamagedFileAside(path_, "favourites", *damaged_, suffix, *log_);
  if (!kept.Ok())
    return kept;
  // Cleared only once the move has succeeded; after a failed move the next Save tries again.
  damaged_.reset();
  return engine::Status::Success();
}

}  // namespace wardlux::app
