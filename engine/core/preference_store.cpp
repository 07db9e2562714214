/*
 * Keeps typed preferences in a map and carries them to and from a text file. Load fills the map
 * through Parse, and Save writes it out whole through Serialize; the getters and setters in
 * between work on the map alone and never touch the disk. Changes set `dirty_`, and a successful
 * Save clears it. A file that exists but cannot be read sets `cannotRead_`, which makes Save
 * refuse until another Load resets it.
 */
#include "engine/core/preference_store.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace wardlux::engine {

namespace {

// Parse compares the whole first line with this, so changing it makes files written earlier fail
// to load.
constexpr std::string_view kHeader = "wardlux-preferences 1";

// Keeps tabs and line breaks inside keys and strings from being taken for the separators of the
// file. The backslash is escaped too, or a real backslash followed by "t" would come back as a
// tab. Unescape must know every escape written here.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Reverses Escape. On false, `out` may hold the part decoded so far and must not be used.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps on to the character after the backslash; a text that ends in a lone backslash is
    // refused.
    if (++i == text.size())
      return false;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

// Keeps empty pieces, so there is always one more part than separators: "a\n" gives "a" and "",
// and an empty text gives one empty part. The parts are views into `text` and are valid only as
// long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars stops at the first character that does not fit, so the end is checked as well:
  // "12x" would otherwise pass as 12. A number too large for T is reported as an error and fails
  // too.
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// Writes the header, then a line of type, key and value for each entry, parted by tabs. The map is
// sorted, so equal contents always give the same text.
std::string PreferenceStore::Serialize(const std::map<std::string, Value, std::less<>>& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      out += "int\t" + Escape(key) + "\t" + std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
      char buffer[64];
      // Without a precision, std::to_chars writes the shortest text that reads back as the same
      // float, and uses "." whatever the locale.
      auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
      out += "float\t" + Escape(key) + "\t" + std::string(buffer, result.ptr);
    } else {
      out += "string\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value));
    }
    out += '\n';
  }
  return out;
}

// All or nothing: the first bad line ends the parse with an error, and no entry read before it is
// returned.
Result<std::map<std::string, PreferenceStore::Value, std::less<>>> PreferenceStore::Parse(
    std::string_view text) {
  std::map<std::string, Value, std::less<>> values;
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.empty() || lines[0] != kHeader) {
    return Error{"it does not start with \"" + std::string(kHeader) + "\""};
  }
  for (std::size_t n = 1; n < lines.size(); ++n) {
    std::string_view line = lines[n];
    // Serialize ends every line with "\n", so the split leaves one empty piece at the end. An
    // empty line anywhere else has one field instead of three and is an error.
    if (line.empty() && n == lines.size() - 1)
      break;
    std::string where = "line " + std::to_string(n + 1) + ": ";
    std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() != 3)
      return Error{where + "expected a type, a key and a value"};
    std::string key;
    if (!Unescape(fields[1], key))
      return Error{where + "bad escape in the key"};
    if (fields[0] == "int") {
      int value = 0;
      if (!ParseNumber(fields[2], value))
        return Error{where + "not an integer"};
      // If a key comes twice, the later line wins, even with another type.
      values[key] = value;
    } else if (fields[0] == "float") {
      float value = 0;
      if (!ParseNumber(fields[2], value))
        return Error{where + "not a number"};
      values[key] = value;
    } else if (fields[0] == "string") {
      std::string value;
      if (!Unescape(fields[2], value))
        return Error{where + "bad escape in the value"};
      values[key] = std::move(value);
    } else {
      return Error{where + "unknown type \"" + std::string(fields[0]) + "\""};
    }
  }
  return values;
}

void PreferenceStore::Load() {
  // Everything from an earlier load is reset first, so each early return below leaves an empty
  // store with no unsaved changes.
  values_.clear();
  dirty_ = false;
  cannotRead_.reset();
  if (path_.empty() || NothingAt(path_))
    return;
  Result<std::string> text = ReadTextFile(path_);
  if (!text.Ok()) {
    // Not damaged, only out of reach for now: a later run may read it, so
    // it is neither moved nor overwritten.
    cannotRead_ = text.ErrorMessage();
    if (log_) {
      log_->Error("The preferences file " + path_.string() + " could not be read (" + *cannotRead_ +
                  "); it is left as it is, and changes to the preferences are not saved in "
                  "this run");
    }
    return;
  }
  auto parsed = Parse(*text);
  if (parsed.Ok()) {
    values_ = std::move(*parsed);
    return;
  }
  // Keep the damaged file for whoever wants to look at it; a later save
  // must not overwrite it.
  auto moved = MoveAside(path_, "unreadable");
  if (log_) {
    if (moved.Ok()) {
      log_->Error("The preferences file " + path_.string() + " could not be read (" +
                  parsed.ErrorMessage() + "); it was kept as " + moved->string() +
                  " and the preferences start empty");
    } else {
      log_->Error("The preferences file " + path_.string() + " could not be read (" +
                  parsed.ErrorMessage() +
                  ") and could not be moved aside: " + moved.ErrorMessage());
    }
  }
}

Status PreferenceStore::Save() {
  // Without a path the preferences live in memory only, and saving counts as done.
  if (path_.empty()) {
    dirty_ = false;
    return Status::Success();
  }
  // Load() has said so once; saying it at every save would flood the log.
  if (cannotRead_) {
    // `dirty_` stays set here, as it does after a failed write below, because the changes have not
    // reached the disk.
    return Error{"the preferences file " + path_.string() + " could not be read (" + *cannotRead_ +
                 ") and is not replaced in this run"};
  }
  Status written = WriteFileAtomically(path_, Serialize(values_));
  if (written.Ok()) {
    dirty_ = false;
  } else if (log_) {
    log_->Error("The preferences could not be saved: " + written.ErrorMessage());
  }
  return written;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  // Deleting a key that is not there changes nothing and leaves `dirty_` alone.
  if (found != values_.end()) {
    values_.erase(found);
    dirty_ = true;
  }
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end())
    return defaultValue;
  // Types are not converted: after SetInt("volume", 1), GetFloat("volume", 0.5f) returns 0.5, just
  // as for a missing key. GetInt and GetString treat other types the same way.
  if (const int* i = std::get_if<int>(&found->second))
    return *i;
  return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end())
    return defaultValue;
  if (const float* f = std::get_if<float>(&found->second))
    return *f;
  return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end())
    return std::string(defaultValue);
  if (const std::string* s = std::get_if<std::string>(&found->second))
    return *s;
  return std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  // Replaces the old value along with its type, so a key holds one value at a time. `dirty_` is
  // set even if the value is the same as before.
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}

}  // namespace wardlux::engine
