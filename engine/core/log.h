#pragma once
// The engine's log: information, warning and error lines, written to every
// attached sink. Safe to use from any thread (background scene loads log).

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace wardlux::engine {

enum class LogLevel { kInfo, kWarning, kError };

std::string_view LogLevelName(LogLevel level);

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
 public:
  void AddSink(std::shared_ptr<LogSink> sink);
  void RemoveSink(const std::shared_ptr<LogSink>& sink);

  void Write(LogLevel level, std::string_view text);
  void Info(std::string_view text) { Write(LogLevel::kInfo, text); }
  void Warning(std::string_view text) { Write(LogLevel::kWarning, text); }
  void Error(std::string_view text) { Write(LogLevel::kError, text); }

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<LogSink>> sinks_;
};

}  // namespace wardlux::engine
