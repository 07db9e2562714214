/*
 * Copies one picture into an album folder in steps, each of which ends the copy with a failed
 * outcome if it cannot be done. Both names pass the name check before any path is built from them.
 * The source is then read whole into memory, the album folder ensured, and the bytes written to
 * the target. No state is kept between calls.
 */
#include "platform/gallery/album_copy.h"

#include <string>
#include <vector>

#include "engine/core/files.h"

namespace wardlux::platform {

namespace {

SaveOutcome Failed(std::string message) {
  return SaveOutcome{false, {}, std::move(message)};
}

}  // namespace

engine::Status CheckPlainName(std::string_view name, std::string_view what) {
  auto refused = [&](const char* why) {
    return engine::Error{std::string(what) + " \"" + std::string(name) + "\" " + why};
  };
  if (name.empty())
    return engine::Error{std::string(what) + " is empty"};
  if (name == "." || name == "..")
    return refused("names no folder of its own");
  if (name.size() > 255)
    return refused("is longer than 255 bytes");
  for (char c : name) {
    if (c == '/' || c == '\\')
      return refused("holds a path separator");
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // count as below 0x20, while as unsigned it is 195 and passes.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return refused("holds a control character");
  }
  return engine::Status::Success();
}

SaveOutcome CopyIntoAlbum(const std::filesystem::path& picturesFolder,
                          const std::filesystem::path& source, std::string_view album,
                          std::string_view fileName) {
  if (engine::Status checked = CheckPlainName(album, "the album name"); !checked)
    return Failed(checked.ErrorMessage());
  if (engine::Status checked = CheckPlainName(fileName, "the file name"); !checked)
    return Failed(checked.ErrorMessage());
  // A relative folder would put the picture wherever the program runs.
  if (!picturesFolder.is_absolute())
    return Failed("no pictures folder is known to save " + std::string(fileName) + " in");
  const std::string failed =
      "cannot save " + std::string(fileName) + " in the album " + std::string(album) + ": ";
  // Read before the album folder is made, so an unreadable source leaves no new empty album
  // behind.
  engine::Result<std::vector<std::uint8_t>> picture = engine::ReadBinaryFile(source);
  if (!picture)
    return Failed(failed + picture.ErrorMessage());
  // Joining with an absolute path would drop the pictures folder, and ".." would climb out of it;
  // the name checks above rule out both.
  const std::filesystem::path folder = picturesFolder / std::string(album);
  if (engine::Status made = engine::EnsureDirectory(folder); !made)
    return Failed(failed + made.ErrorMessage());
  const std::filesystem::path target = folder / std::string(fileName);
  if (engine::Status written = engine::WriteFileAtomically(target, *picture); !written)
    return Failed(failed + written.ErrorMessage());
  return SaveOutcome{true, target.string(), {}};
}

}  // namespace wardlux::platform
