#pragma once
// The analytics SDK, as a stand-in of our own: instead of sending events to
// a server it keeps them in a file of the data directory, one JSON object a
// line (analytics_event.h), and in memory for the automation dump.
//
// The SDK has a thread of its own. The dependency check runs there: it
// makes sure the event file can be appended to (ending a line a killed run
// left unfinished) and finds kAvailable, or kUnavailableOther when the file
// cannot be opened; a forced status from the settings replaces what it
// finds. Its continuations run on the main thread (dependency_check.h).
//
// Appends run there too, in the order the events were logged. An append
// is a system call on a file that may sit on a slow or full disk, and the
// main thread has a frame to draw; the SDK's thread takes that wait, and
// LogEvent only takes the time and queues the line. Appends never rewrite
// what the file holds. One that fails is a warning in the log, and the
// event stays in memory all the same. Going away writes every event still
// queued before the thread stops, so none logged is lost at a clean exit.
//
// Made on the main thread; it must go before the runtime.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/background_worker.h"
#include "engine/core/main_thread_queue.h"
#include "platform/analytics/analytics.h"

namespace wardlux::engine {
class Log;
class Runtime;
}  // namespace wardlux::engine

namespace wardlux::platform {

inline constexpr std::string_view kAnalyticsEventFileName = "analytics.jsonl";

struct AnalyticsConfig {
  // Where events are appended: kAnalyticsEventFileName in the data
  // directory.
  std::filesystem::path eventFile;
  // When set, every dependency check finds this status.
  std::optional<DependencyStatus> forcedStatus;
  // The wall-clock time an event is stamped with, called on the logging
  // thread; the system's UTC time (ISO 8601) when none is given.
  std::function<std::string()> clock;
};

class AnalyticsService final : public Analytics {
 public:
  AnalyticsService(engine::Runtime& runtime, AnalyticsConfig config);
  ~AnalyticsService() override;
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  std::shared_ptr<DependencyCheck> CheckAndFixDependencies() override;
  const AnalyticsApp& DefaultApp() override;
  bool StartedUp() const override { return startedUp_.load(); }

  // Returns once every event logged before the call has been appended or
  // has failed to be. Not from the SDK's own thread.
  void Flush();
  // Every event logged so far, in order. Any thread.
  std::vector<AnalyticsEvent> Events() const;
  const std::filesystem::path& EventFile() const { return config_.eventFile; }
  std::thread::id SdkThreadId() const { return sdkThread_->ThreadId(); }

 private:
  void Take(std::string name, std::vector<EventParameter> parameters) override;
  std::string Now() const;

  engine::Runtime& runtime_;
  engine::Log& log_;
  engine::MainThreadPoster poster_;
  AnalyticsConfig config_;
  AnalyticsApp app_;
  std::atomic<bool> startedUp_{false};
  mutable std::mutex mutex_;
  std::vector<AnalyticsEvent> events_;
  // Last, so that it stops before the rest goes.
  std::unique_ptr<engine::ThreadWorker> sdkThread_;
};

}  // namespace wardlux::platform
