/*
 * Carries log entries to standard error, to a file or into memory. The two text sinks take no lock
 * of their own and hand each entry over as one finished line in a single fwrite; the capture
 * guards its list with a mutex, which the counting methods hold for their whole scan.
 */
#include "engine/core/log_sinks.h"

#include <cerrno>
#include <cstring>

#include "engine/core/log_line.h"

namespace wardlux::engine {

void StderrLogSink::Write(LogLevel level, std::string_view text) {
  std::string line = FormatLogLine({}, level, text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

Result<std::shared_ptr<FileLogSink>> FileLogSink::Open(const std::filesystem::path& path,
                                                       LineStamp stamp) {
  // Mode "a" keeps earlier lines and writes at the end; "e" closes the descriptor on exec, so a
  // child program does not inherit it.
  std::FILE* file = std::fopen(path.c_str(), "ae");
  if (!file) {
    return Error{"cannot open the log file " + path.string() + ": " + std::strerror(errno)};
  }
  // The constructor is private, which std::make_shared could not call, hence the plain new.
  return std::shared_ptr<FileLogSink>(new FileLogSink(file, std::move(stamp)));
}

FileLogSink::~FileLogSink() {
  std::fclose(file_);
}

void FileLogSink::Write(LogLevel level, std::string_view text) {
  // An empty `stamp_` cannot be called; it yields an empty stamp, which FormatLogLine leaves out.
  std::string line = FormatLogLine(stamp_ ? stamp_() : std::string(), level, text);
  std::fwrite(line.data(), 1, line.size(), file_);
  // Flushed after every entry, so that lines already logged are not lost in the buffer if the
  // process aborts.
  std::fflush(file_);
}

void CaptureLogSink::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> CaptureLogSink::Entries() const {
  std::lock_guard lock(mutex_);
  // Copied while the lock is held, so the caller can walk the result as others go on logging.
  return entries_;
}

std::size_t CaptureLogSink::Count(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& e : entries_)
    n += (e.level == level && e.text == text) ? 1 : 0;
  return n;
}

std::size_t CaptureLogSink::CountStartingWith(LogLevel level, std::string_view prefix) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& e : entries_)
    n += (e.level == level && e.text.starts_with(prefix)) ? 1 : 0;
  return n;
}

std::size_t CaptureLogSink::CountAt(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const auto& e : entries_)
    n += e.level == level ? 1 : 0;
  return n;
}

void CaptureLogSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace wardlux::engine
