#pragma once
// Whole-file reads and writes for the app's data directory. Writes are
// atomic: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over the old file, so a crash or a full
// disk in the middle of a write leaves the old file as it was. Files that
// grow by lines (an event log) are appended to instead.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace wardlux::engine {

bool FileExists(const std::filesystem::path& path);
// True only when nothing at all is at `path`: not a file, not a folder, and
// not something whose presence cannot be checked. Tells a first launch from
// a file that is there but cannot be read.
bool NothingAt(const std::filesystem::path& path);
// Reads never throw: a path that cannot be opened or read (a folder, an I/O
// error, a permission, too many open files) is an Error naming the path.
Result<std::string> ReadTextFile(const std::filesystem::path& path);
Result<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& path);
// The same for files that have a size limit: a file of more than
// `maxBytes` is refused by its size before anything is read (and if it
// grows past the limit while it is read), with an Error that names the
// path, so a huge or hostile file never fills memory.
Result<std::string> ReadTextFile(const std::filesystem::path& path, std::uint64_t maxBytes);
Result<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& path,
                                                 std::uint64_t maxBytes);

// The temporary file a write of `path` goes through: `path` + ".tmp".
std::filesystem::path TemporaryPathOf(const std::filesystem::path& path);

Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// Whether a write waits for the disk. Every write is atomic; a flushed one
// also survives a power cut, which costs a wait for the disk of
// milliseconds to tens of them. A program's output file that is made again
// by running the program again (the command-line baker's picture) need not
// pay that, as no image tool does.
enum class FileDurability { kFlushed, kUnflushed };
Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                           FileDurability durability);
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// Appends whole lines (`lines` ends with a line break) to `path`, creating
// it when missing; what the file holds already is never rewritten. A file
// whose last line was left unfinished (an append cut short by a kill or a
// full disk) gets a line break first, so the damage stays in that line and
// the new ones read as lines of their own. A failure may leave part of
// `lines` behind, unfinished in the same way.
Status AppendLinesToFile(const std::filesystem::path& path, std::string_view lines);

// Renames `path` to `path` + "." + `suffix` (adding ".1", ".2"... when that
// name is taken) and returns the new path.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);

// Removes the temporary files that writes cut short (by a kill, a power
// cut) left directly in `folder`: regular files named as TemporaryPathOf
// names them, nothing else, and nothing in subfolders. Returns the paths
// removed; an error when the folder cannot be listed or a file removed.
Result<std::vector<std::filesystem::path>> RemoveStaleTemporaries(
    const std::filesystem::path& folder);

// Creates `path` and its parents when missing.
Status EnsureDirectory(const std::filesystem::path& path);

}  // namespace wardlux::engine
