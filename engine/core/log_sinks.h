#pragma once
// The log's destinations: standard error, a file in the data directory, and
// a capture that tests and the automation dump read. Standard error and the
// file get escaped one-line entries (see log_line.h), the file's each after
// the wall-clock time; the capture keeps every entry as it was written.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/result.h"

namespace wardlux::engine {

class StderrLogSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;
};

class FileLogSink final : public LogSink {
 public:
  // The time each line starts with; called on whatever thread logs.
  using LineStamp = std::function<std::string()>;

  // Opens `path` for appending.
  static Result<std::shared_ptr<FileLogSink>> Open(const std::filesystem::path& path,
                                                   LineStamp stamp);
  ~FileLogSink() override;
  void Write(LogLevel level, std::string_view text) override;

 private:
  FileLogSink(std::FILE* file, LineStamp stamp) : file_(file), stamp_(std::move(stamp)) {}
  std::FILE* file_;
  LineStamp stamp_;
};

struct LogEntry {
  LogLevel level;
  std::string text;
  bool operator==(const LogEntry&) const = default;
};

class CaptureLogSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;

  std::vector<LogEntry> Entries() const;
  // How many lines at `level` read exactly `text`.
  std::size_t Count(LogLevel level, std::string_view text) const;
  // How many lines at `level` begin with `prefix`.
  std::size_t CountStartingWith(LogLevel level, std::string_view prefix) const;
  std::size_t CountAt(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace wardlux::engine
