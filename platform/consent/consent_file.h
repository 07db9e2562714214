#pragma once
// The consent file, "consent.json" in the data directory: the status the
// last update or answer left, and the user's answer once there is one,
// e.g. {"status":"obtained","choice":"doNotConsent"}. "choice" is left out
// until the form has been answered, and stays when a later update finds
// the form not needed, so the ads SDK can still read it.
//
// It is kept as the favourites file is: written atomically, so a failed
// write leaves the old file byte for byte; a damaged file (not JSON, or
// not of this shape) is kept aside as "consent.json.unreadable" by the
// first save after it, with one error line; a file that is there but
// cannot be read (an I/O error, a folder in its place) may hold a good
// answer that a later run can read, so it is neither moved nor replaced:
// every save until a Load() that reads it is refused.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/result.h"
#include "platform/consent/consent_choice.h"
#include "platform/consent/consent_status.h"

namespace wardlux::engine {
class Log;
}  // namespace wardlux::engine

namespace wardlux::platform {

struct ConsentRecord {
  ConsentStatus status = ConsentStatus::kUnknown;
  std::optional<ConsentChoice> choice;

  bool operator==(const ConsentRecord&) const = default;
};

class ConsentFile {
 public:
  static constexpr const char* kFileName = "consent.json";

  // kDamaged: read, but not a consent record. kCannotRead: there, but
  // reading it failed.
  enum class State { kRead, kMissing, kDamaged, kCannotRead };

  struct Contents {
    State state = State::kMissing;
    // The record read; the unknown status without a choice otherwise.
    ConsentRecord record;
    // Why the file gave no record, when it was there but gave none.
    std::string reason;
  };

  ConsentFile(std::filesystem::path path, engine::Log& log);

  const std::filesystem::path& Path() const { return path_; }

  Contents Load();
  bool MaySave() const { return !cannotRead_.has_value(); }
  // Replaces the file with `record`; see above for a damaged file and one
  // that could not be read.
  engine::Status Save(const ConsentRecord& record);

  // The file's text for a record, and a record from a file's text.
  static std::string Format(const ConsentRecord& record);
  static engine::Result<ConsentRecord> Parse(std::string_view text);

 private:
  engine::Status KeepDamagedAside();

  std::filesystem::path path_;
  engine::Log* log_;
  std::optional<std::string> damaged_;
  std::optional<std::string> cannotRead_;
};

}  // namespace wardlux::platform
