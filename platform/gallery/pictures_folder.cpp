/*
 * Works out the pictures folder from the inputs it is handed, reading no environment variables
 * itself. The resolver tries the override, then the user-dirs file, then a default below the home
 * folder. The file's text goes to a line parser, which trims and unquotes each candidate value and
 * skips lines it cannot use, so a bad line never fails the whole lookup.
 */
#include "platform/gallery/pictures_folder.h"

#include <string>

#include "engine/core/files.h"

namespace wardlux::platform {

namespace {

// Returns a view into the same text, so it is valid only as long as that text. Stripping "\r" lets
// files with CRLF line ends parse too.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos)
    return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The text between double quotes, backslash escapes undone; none when the
// value is not one quoted string.
std::optional<std::string> Unquoted(std::string_view value) {
  if (value.size() < 2 || value.front() != '"')
    return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\\') {
      // A backslash takes the next character as it is, so \" adds a quote without ending the
      // value; a backslash at the very end leaves the string unclosed.
      if (++i >= value.size())
        return std::nullopt;
      out.push_back(value[i]);
    } else if (c == '"') {
      // Only blanks may follow the closing quote: "/a" with trailing spaces gives /a, while "/a"b
      // is refused.
      if (!Trimmed(value.substr(i + 1)).empty())
        return std::nullopt;
      return out;
    } else {
      out.push_back(c);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> PicturesDirFromUserDirs(std::string_view text,
                                                             std::string_view home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR";
  std::optional<std::filesystem::path> found;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    const std::string_view line = Trimmed(text.substr(start, end - start));
    // For a last line without a newline this is one past the size, which ends the loop.
    start = end + 1;
    if (!line.starts_with(kKey))
      continue;
    const std::string_view rest = Trimmed(line.substr(kKey.size()));
    // Tells the key from longer ones that begin with it: for XDG_PICTURES_DIR_OLD="/x" the rest
    // starts with "_OLD", not "=", and the line is skipped.
    if (!rest.starts_with('='))
      continue;
    const std::optional<std::string> value = Unquoted(Trimmed(rest.substr(1)));
    if (!value)
      continue;
    // As in a shell, the last assignment is the one that counts.
    if (*value == "$HOME" || value->starts_with("$HOME/")) {
      // Without a home this line cannot be resolved, and an earlier usable assignment stays in
      // force.
      if (home.empty())
        continue;
      // Past "$HOME" and every slash after it: an absolute rest would
      // replace the home folder instead of going below it.
      const std::size_t rest = value->find_first_not_of('/', 5);
      // With "$HOME//Pics" the search from index 5, just past "$HOME", stops at 7 and leaves
      // "Pics"; with "$HOME" or "$HOME/" nothing is left and the home folder itself is the answer.
      const std::string below = rest == std::string::npos ? std::string() : value->substr(rest);
      found = below.empty() ? std::filesystem::path(home) : std::filesystem::path(home) / below;
    } else if (value->starts_with('/')) {
      found = std::filesystem::path(*value);
    }
  }
  if (found)
    found = found->lexically_normal();
  return found;
}

engine::Result<std::filesystem::path> ResolvePicturesFolder(const PicturesFolderInputs& inputs) {
  // An override wins outright, and a relative one is resolved against the current directory.
  if (!inputs.overridePath.empty()) {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(inputs.overridePath, error);
    if (error)
      return engine::Error{"the pictures folder " + std::string(inputs.overridePath) +
                           " cannot be found: " + error.message()};
    return folder.lexically_normal();
  }
  // XDG says to ignore a relative XDG_CONFIG_HOME.
  std::filesystem::path config;
  if (!inputs.xdgConfigHome.empty() && inputs.xdgConfigHome.front() == '/')
    config = std::filesystem::path(inputs.xdgConfigHome);
  else if (!inputs.home.empty())
    config = std::filesystem::path(inputs.home) / ".config";
  if (!config.empty()) {
    engine::Result<std::string> text = engine::ReadTextFile(config / "user-dirs.dirs");
    // A file that cannot be read is no error here; the lookup goes on to the default.
    if (text.Ok()) {
      if (std::optional<std::filesystem::path> pictures =
              PicturesDirFromUserDirs(*text, inputs.home))
        return *pictures;
    }
  }
  // Checked only now, because an absolute path in the user-dirs file can serve even when there is
  // no home.
  if (inputs.home.empty())
    return engine::Error{"no pictures folder: --pictures-dir is not given and HOME is not set"};
  return std::filesystem::path(inputs.home) / "Pictures";
}

}  // namespace wardlux::platform
