/*
 * Reads, replaces, appends to and tidies up whole files through POSIX calls, turning failures into
 * errors that name the path. The public reads share one chunked loop, and the public writes of
 * whole files end in one overload that goes through a temporary file and a rename. A write cut
 * short can leave that temporary behind, which RemoveStaleTemporaries finds by the same suffix.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace wardlux::engine {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

// Takes the error number as an argument because errno may be changed by the close or unlink that
// callers make before they build the message.
std::string Describe(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

// Writes all of `bytes` to `fd`, retrying short writes.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      // A signal came before any byte was written, so the same range is tried again.
      if (errno == EINTR)
        continue;
      return false;
    }
    // After a short write only the rest is left: when 4096 of 10000 bytes went out, the next call
    // starts at byte 4096 with 5904 to go.
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Reads all of `path` into `out` with plain system calls: a stream would
// throw on a read error (a folder, a failing disk) instead of reporting it.
// A file of more than `maxBytes` is refused by its size before it is read,
// and again if it grows past the limit while it is read.
template <typename Buffer>
Status ReadWhole(const std::filesystem::path& path, Buffer& out,
                 std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max()) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return Error{Describe("cannot open", path, errno)};
  struct stat info {};
  // The size serves for an early refusal and to reserve memory once. Anything without a usable
  // size, such as a pipe, goes straight to the loop, which keeps the limit by itself.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
      ::close(fd);
      return Error{path.string() + ": " + std::to_string(info.st_size) + " bytes, more than " +
                   std::to_string(maxBytes)};
    }
    out.reserve(static_cast<std::size_t>(info.st_size));
  }
  char chunk[16384];
  for (;;) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0)
      break;
    if (got < 0) {
      if (errno == EINTR)
        continue;
      int error = errno;
      ::close(fd);
      out.clear();
      return Error{Describe("cannot read", path, error)};
    }
    // Subtracting cannot wrap, as `out` never holds more than maxBytes, while a sum could overflow
    // near the default limit. With a limit of 20000 and 16384 bytes held, 3616 more are accepted
    // and 3617 are refused.
    if (static_cast<std::uint64_t>(got) > maxBytes - out.size()) {
      ::close(fd);
      out.clear();
      return Error{path.string() + ": more than " + std::to_string(maxBytes) + " bytes"};
    }
    out.insert(out.end(), chunk, chunk + got);
  }
  ::close(fd);
  return Status::Success();
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool NothingAt(const std::filesystem::path& path) {
  std::error_code error;
  // A failed check, such as a denied permission, gives a type other than not_found, so it counts
  // as something being there.
  return std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
}

Result<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::string text;
  Status read = ReadWhole(path, text);
  if (!read.Ok())
    return read.GetError();
  return text;
}

Result<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  Status read = ReadWhole(path, bytes);
  if (!read.Ok())
    return read.GetError();
  return bytes;
}

Result<std::string> ReadTextFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
  std::string text;
  Status read = ReadWhole(path, text, maxBytes);
  if (!read.Ok())
    return read.GetError();
  return text;
}

Result<std::vector<std::uint8_t>> ReadBinaryFile(const std::filesystem::path& path,
                                                 std::uint64_t maxBytes) {
  std::vector<std::uint8_t> bytes;
  Status read = ReadWhole(path, bytes, maxBytes);
  if (!read.Ok())
    return read.GetError();
  return bytes;
}

std::filesystem::path TemporaryPathOf(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // += extends the last name, where /= would add a folder level: "a/b.json" becomes
  // "a/b.json.tmp". Staying in the same folder keeps the later rename within one file system.
  temporary += kTemporarySuffix;
  return temporary;
}

Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  return WriteFileAtomically(path, bytes, FileDurability::kFlushed);
}

Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                           FileDurability durability) {
  const bool flush = durability == FileDurability::kFlushed;
  std::filesystem::path temporary = TemporaryPathOf(path);
  // O_TRUNC lets a leftover temporary of an earlier write be reused without its old bytes showing
  // through.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return Error{Describe("cannot create", temporary, errno)};
  // The flush has to come before the rename; otherwise a power cut could leave the final name on a
  // file whose bytes never reached the disk.
  if (!WriteAll(fd, bytes.data(), bytes.size()) || (flush && ::fsync(fd) != 0)) {
    int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return Error{Describe("cannot write", temporary, error)};
  }
  // Some file systems report a failed write only at close, so the old file is not replaced until
  // close has succeeded.
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    return Error{Describe("cannot write", temporary, error)};
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    return Error{Describe("cannot replace", path, error)};
  }
  if (!flush)
    return Status::Success();
  // Make the rename itself durable.
  std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place here, so a folder that cannot be opened or flushed does
  // not turn the write into a failure.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return Status::Success();
}

Status WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
  return WriteFileAtomically(
      path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                          text.size()));
}

Status AppendLinesToFile(const std::filesystem::path& path, std::string_view lines) {
  int fd;
  do {
    // Read access is needed for the look at the last byte below. O_APPEND puts each write at the
    // current end of the file.
    fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return Error{Describe("cannot open", path, errno)};
  std::string text;
  struct stat info {};
  // Starts as a line break so that an empty file, or one whose last byte cannot be read, gets no
  // blank line in front.
  char last = '\n';
  if (::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 &&
      last != '\n') {
    text.push_back('\n');
  }
  text.append(lines);
  if (!WriteAll(fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) {
    int error = errno;
    ::close(fd);
    return Error{Describe("cannot write", path, error)};
  }
  if (::close(fd) != 0)
    return Error{Describe("cannot write", path, errno)};
  return Status::Success();
}

Result<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                        std::string_view suffix) {
  std::filesystem::path target = path;
  target += "." + std::string(suffix);
  std::error_code error;
  // With "a.json" and the suffix "bad", when "a.json.bad" and "a.json.bad.1" are taken the loop
  // stops at "a.json.bad.2". A failed check reads as a free name and ends the loop, leaving the
  // rename to report the trouble.
  for (int n = 1; std::filesystem::exists(target, error); ++n) {
    target = path;
    target += "." + std::string(suffix) + "." + std::to_string(n);
  }
  if (::rename(path.c_str(), target.c_str()) != 0) {
    return Error{"cannot move " + path.string() + " to " + target.string() + ": " +
                 std::strerror(errno)};
  }
  return target;
}

Result<std::vector<std::filesystem::path>> RemoveStaleTemporaries(
    const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> removed;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error)
    return Error{"cannot list " + folder.string() + ": " + error.message()};
  // A failed increment makes the iterator equal to the end, so the loop stops, and the test of
  // `error` after it tells a failure from a complete listing.
  for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::filesystem::path& path = entries->path();
    const std::string name = path.filename().string();
    // A file named just ".tmp" is left alone, as no file name stands before the suffix.
    if (name.size() <= kTemporarySuffix.size() || !name.ends_with(kTemporarySuffix))
      continue;
    // A link or a folder of that name is not one of ours.
    if (!std::filesystem::is_regular_file(entries->symlink_status(error)))
      continue;
    // The first failure ends the pass; files removed before it stay removed, though the error does
    // not list them.
    if (::unlink(path.c_str()) != 0)
      return Error{Describe("cannot remove", path, errno)};
    removed.push_back(path);
  }
  if (error)
    return Error{"cannot list " + folder.string() + ": " + error.message()};
  return removed;
}

Status EnsureDirectory(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // A folder that exists already is a success, so the outcome is judged by what is at the path and
  // not by whether anything was created.
  if (error || !std::filesystem::is_directory(path)) {
    return Error{"cannot create the folder " + path.string() + ": " +
                 (error ? error.message() : std::string("not a folder"))};
  }
  return Status::Success();
}

}  // namespace wardlux::engine
