#pragma once
// The key-value preference store: string keys with int, float or string
// values that survive restarts. It lives in one file in the data directory,
// loaded at start and written atomically on Save() and at a clean exit.
// A damaged file is moved aside (and the error logged) rather than
// overwritten by the next save. A file that is there but cannot be read (an
// I/O error, a folder in its place) is left where it is: the error is
// logged once, the store starts empty and works in memory, and no save of
// this run replaces the file.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/result.h"

namespace wardlux::engine {

class Log;

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;

  // A store kept in memory only (Save() writes nothing).
  PreferenceStore() = default;
  // A store kept in `path`. Call Load() to read it.
  PreferenceStore(std::filesystem::path path, Log* log) : path_(std::move(path)), log_(log) {}

  // Reads the file. A missing file is an empty store; a damaged one is
  // moved aside and the store starts empty, as it does when the file
  // cannot be read.
  void Load();
  // Fails, writing nothing, after a Load() that could not read the file.
  Status Save();

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  const std::map<std::string, Value, std::less<>>& Values() const { return values_; }
  bool Dirty() const { return dirty_; }
  const std::filesystem::path& Path() const { return path_; }

  // The file format, exposed for tests.
  static std::string Serialize(const std::map<std::string, Value, std::less<>>& values);
  static Result<std::map<std::string, Value, std::less<>>> Parse(std::string_view text);

 private:
  std::filesystem::path path_;
  Log* log_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  // Why the file could not be read at the last Load().
  std::optional<std::string> cannotRead_;
};

}  // namespace wardlux::engine
