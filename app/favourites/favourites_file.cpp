#include "app/favourites/favourites_file.h"

#include <utility>

#include "app/favourites/save_data.h"
#include "engine/core/files.h"
#include "engine/json/json.h"

namespace wardlux {

FavouritesFile::FavouritesFile(std::filesystem::path path, Log& log, const Calendar* calendar)
    : path_(std::move(path)), log_(&log), calendar_(calendar) {}

FavouritesFile::Contents FavouritesFile::Load() {
  unreadable_.reset();
  if (!FileExists(path_))
    return {State::kMissing, {}, {}};
  Result<std::string> text = ReadTextFile(path_);
  if (!text.Ok()) {
    unreadable_ = text.ErrorMessage();
    return {State::kUnreadable, {}, *unreadable_};
  }
  Result<SaveData> saved = FromJson<SaveData>(*text);
  if (!saved.Ok()) {
    unreadable_ = saved.ErrorMessage();
    return {State::kUnreadable, {}, *unreadable_};
  }
  return {State::kRead, std::move(saved->savedGames), {}};
}

Status FavouritesFile::Save(const std::vector<FavouriteGame>& favourites) {
  Status kept = KeepUnreadableAside();
  if (!kept.Ok())
    return kept;
  SaveData data;
  data.savedGames = favourites;
  return WriteFileAtomically(path_, ToJson(data));
}

Status FavouritesFile::KeepUnreadableAside() {
  // A file that has gone since it was read has nothing left to keep.
  if (unreadable_ && !FileExists(path_))
    unreadable_.reset();
  if (!unreadable_)
    return Status::Success();
  // The date tells kept files apart and says when each was found; a taken
  // name gets ".1", ".2"... added.
  std::string suffix = "unreadable";
  if (calendar_)
    suffix += "-" + calendar_->UtcDateTimeText();
  Result<std::filesystem::path> kept = MoveAside(path_, suffix);
  if (!kept.Ok()) {
    return Error{
        "the unreadable favourites file is not replaced, as it could not be kept "
        "aside: " +
        kept.ErrorMessage()};
  }
  log_->Error("The favourites file " + path_.string() + " could not be read (" + *unreadable_ +
              "); it is kept as " + kept->string() + " and a new one is written");
  unreadable_.reset();
  return Status::Success();
}

}  // namespace wardlux
