/*
 * Runs all file work on one worker thread, which the dependency check and the event appends share
 * in the order they are posted. An event goes into memory and onto the worker's queue in one
 * locked step, while the check reports through its own task object.
 */
#include "platform/analytics/analytics_service.h"

#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/calendar.h"

namespace wardlux::platform {

AnalyticsService::AnalyticsService(engine::Runtime& runtime, AnalyticsConfig config)
    : runtime_(runtime),
      log_(runtime.GetLog()),
      poster_(runtime.Poster()),
      config_(std::move(config)),
      sdkThread_(std::make_unique<engine::ThreadWorker>()) {}

AnalyticsService::~AnalyticsService() {
  // Queued appends use this object's config and log, so they are finished first and the thread is
  // ended while both still exist.
  Flush();
  sdkThread_.reset();
}

std::shared_ptr<DependencyCheck> AnalyticsService::CheckAndFixDependencies() {
  runtime_.CheckMainThread("the analytics dependency check");
  std::shared_ptr<DependencyCheck> check = DependencyCheck::Create(poster_);
  // The path and the forced status are copied and the check is shared, so this task needs nothing
  // from the service itself.
  sdkThread_->Post([check, file = config_.eventFile, forced = config_.forcedStatus] {
    // Appending nothing opens the file as an event would, and ends a line
    // that a killed run left unfinished.
    const engine::Status usable = engine::AppendLinesToFile(file, "");
    DependencyStatus found =
        usable.Ok() ? DependencyStatus::kAvailable : DependencyStatus::kUnavailableOther;
    // The file is opened even when a status is forced; only the reported result changes.
    check->Complete(forced.value_or(found));
  });
  return check;
}

const AnalyticsApp& AnalyticsService::DefaultApp() {
  runtime_.CheckMainThread("the analytics default application");
  startedUp_.store(true);
  return app_;
}

void AnalyticsService::Flush() {
  sdkThread_->WaitUntilDone();
}

std::vector<AnalyticsEvent> AnalyticsService::Events() const {
  // Hands out a copy, so the caller can walk it while other threads go on logging.
  std::lock_guard lock(mutex_);
  return events_;
}

std::string AnalyticsService::Now() const {
  if (config_.clock)
    return config_.clock();
  return engine::SystemCalendar().UtcTimestampText();
}

void AnalyticsService::Take(std::string name, std::vector<EventParameter> parameters) {
  AnalyticsEvent event{std::move(name), std::move(parameters), Now()};
  std::string line = EventLine(event);
  // Copied for the warning below, because the event itself is moved into memory before the task is
  // made.
  std::string eventName = event.name;
  // Queued under the lock, so that the file's order is the memory's when
  // several threads log at once.
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
  sdkThread_->Post([this, name = std::move(eventName), line = std::move(line)] {
    const engine::Status appended = engine::AppendLinesToFile(config_.eventFile, line);
    if (!appended)
      log_.Warning("The analytics event \"" + name +
                   "\" was not written: " + appended.ErrorMessage());
  });
}

}  // namespace wardlux::platform
