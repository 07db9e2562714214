/*
 * Reads and writes the consent record as JSON and remembers how the last load went. Load notes
 * whether the file was damaged or unreadable, and Save acts on that note: it refuses after a
 * failed read, and moves a damaged file aside before writing. A Save without an earlier Load
 * therefore replaces whatever is there.
 */
#include "platform/consent/consent_file.h"

#include <utility>

#include "engine/core/damaged_file.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/json/json.h"

namespace wardlux::platform {

namespace {

// The file's shape; names are checked after the mapper has read it.
struct ConsentFileData {
  std::string status;
  // Optional, so that an unanswered form is told apart from either answer.
  std::optional<std::string> choice;
  WARDLUX_JSON(ConsentFileData, status, choice)
};

}  // namespace

ConsentFile::ConsentFile(std::filesystem::path path, engine::Log& log)
    : path_(std::move(path)), log_(&log) {}

std::string ConsentFile::Format(const ConsentRecord& record) {
  ConsentFileData data;
  data.status = std::string(ConsentStatusName(record.status));
  if (record.choice)
    data.choice = std::string(ConsentChoiceName(*record.choice));
  return engine::ToJson(data);
}

// Fails on the first thing wrong: {"status":"obtained","choice":"maybe"} passes the status and
// then gives an error naming "maybe", with no partial record.
engine::Result<ConsentRecord> ConsentFile::Parse(std::string_view text) {
  engine::Result<ConsentFileData> data = engine::FromJson<ConsentFileData>(text);
  if (!data.Ok())
    return data.GetError();
  ConsentRecord record;
  std::optional<ConsentStatus> status = ParseConsentStatus(data->status);
  if (!status)
    return engine::Error{"status: not a consent status: \"" + data->status + "\""};
  record.status = *status;
  if (data->choice) {
    std::optional<ConsentChoice> choice = ParseConsentChoice(*data->choice);
    if (!choice)
      return engine::Error{"choice: not a consent choice: \"" + *data->choice + "\""};
    record.choice = choice;
  }
  return record;
}

ConsentFile::Contents ConsentFile::Load() {
  // Both notes describe the latest load only, so a later successful read lifts the refusal to
  // save.
  damaged_.reset();
  cannotRead_.reset();
  if (engine::NothingAt(path_))
    return {State::kMissing, {}, {}};
  engine::Result<std::string> text = engine::ReadTextFile(path_);
  if (!text.Ok()) {
    cannotRead_ = text.ErrorMessage();
    return {State::kCannotRead, {}, *cannotRead_};
  }
  engine::Result<ConsentRecord> record = Parse(*text);
  if (!record.Ok()) {
    damaged_ = record.ErrorMessage();
    return {State::kDamaged, {}, *damaged_};
  }
  return {State::kRead, *record, {}};
}

engine::Status ConsentFile::Save(const ConsentRecord& record) {
  if (!MaySave()) {
    return engine::Error{"the consent file " + path_.string() + " could not be read (" +
                         *cannotRead_ + ") and is not replaced in this run"};
  }
  // If the damaged file cannot be kept, nothing is written over it.
  engine::Status kept = KeepDamagedAside();
  if (!kept.Ok())
    return kept;
  return engine::WriteFileAtomically(path_, Format(record));
}

engine::Status ConsentFile::KeepDamagedAside() {
  // A file that has gone since it was read has nothing left to keep.
  if (damaged_ && !engine::FileExists(path_))
    damaged_.reset();
  if (!damaged_)
    return engine::Status::Success();
  engine::Status kept =
      engine::KeepDamagedFileAside(path_, "consent", *damaged_, "unreadable", *log_);
  if (!kept.Ok())
    return kept;
  // Cleared only on success: a failed attempt is tried again by the next save, and a good file
  // written later is not moved aside.
  damaged_.reset();
  return engine::Status::Success();
}

}  // namespace wardlux::platform
