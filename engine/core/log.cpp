/*
 * Hands each line to the sinks in the order they were attached, with one mutex guarding both the
 * list and the writing.
 */
#include "engine/core/log.h"

#include <algorithm>

namespace wardlux::engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo:
      return "info";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
  }
  return "info";
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(mutex_);
  sinks_.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(mutex_);
  std::erase(sinks_, sink);
}

void Log::Write(LogLevel level, std::string_view text) {
  // Held while the sinks run, so a sink must not call back into the same Log: the mutex is not
  // recursive.
  std::lock_guard lock(mutex_);
  for (const auto& sink : sinks_)
    sink->Write(level, text);
}

}  // namespace wardlux::engine
