#pragma once
// Analytics that keep every event in memory and write nothing: the
// stand-in for tests of the screens that log events. Its dependency check
// finishes at once with the status it was given (kAvailable unless told
// otherwise), and its continuations still run on the main thread in a
// later frame, as the SDK's do. Events carry no time. LogEvent may come
// from any thread.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "platform/analytics/analytics.h"

namespace wardlux::platform {

class RecordingAnalytics final : public Analytics {
 public:
  explicit RecordingAnalytics(engine::MainThreadPoster poster,
                              DependencyStatus status = DependencyStatus::kAvailable)
      : poster_(std::move(poster)), status_(status) {}

  std::shared_ptr<DependencyCheck> CheckAndFixDependencies() override {
    ++checks_;
    std::shared_ptr<DependencyCheck> check = DependencyCheck::Create(poster_);
    check->Complete(status_);
    return check;
  }
  const AnalyticsApp& DefaultApp() override {
    startedUp_.store(true);
    return app_;
  }
  bool StartedUp() const override { return startedUp_.load(); }

  void SetStatus(DependencyStatus status) { status_ = status; }
  int CheckCount() const { return checks_; }
  std::vector<AnalyticsEvent> Events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  // The names of the events, in order.
  std::vector<std::string> Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events_)
      names.push_back(event.name);
    return names;
  }

 private:
  void Take(std::string name, std::vector<EventParameter> parameters) override {
    std::lock_guard lock(mutex_);
    events_.push_back({std::move(name), std::move(parameters), {}});
  }

  engine::MainThreadPoster poster_;
  DependencyStatus status_;
  int checks_ = 0;
  AnalyticsApp app_;
  std::atomic<bool> startedUp_{false};
  mutable std::mutex mutex_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace wardlux::platform
