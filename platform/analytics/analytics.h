#pragma once
// The phone's analytics SDK: a dependency check that runs in the
// background and continues on the main thread (dependency_check.h), the
// SDK's default application, which completes its start-up, and events by
// name with optional string parameters. A runtime service.
//
//   auto check = analytics.CheckAndFixDependencies();
//   check->ContinueWithOnMainThread([](const DependencyCheck& done) {
//     if (done.Result() == DependencyStatus::kAvailable) ...
//   });
//   analytics.LogEvent("downloadGFX", {{"image_id", id}});
//
// Events are taken whether or not start-up ran or succeeded, as the SDK
// keeps them until it can send them. LogEvent may be called from any
// thread; the check and the default application are for the main thread.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/analytics/analytics_event.h"
#include "platform/analytics/dependency_check.h"

namespace wardlux::platform {

// The SDK's application object; there is one, named "default".
struct AnalyticsApp {
  std::string name = "default";
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Starts a check of what the SDK needs, which fixes what it can; the
  // returned task completes in the background.
  virtual std::shared_ptr<DependencyCheck> CheckAndFixDependencies() = 0;
  // The default application; the first call completes start-up.
  virtual const AnalyticsApp& DefaultApp() = 0;
  virtual bool StartedUp() const = 0;

  void LogEvent(std::string_view name) { Take(std::string(name), {}); }
  void LogEvent(std::string_view name, std::vector<EventParameter> parameters) {
    Take(std::string(name), MergedParameters(std::move(parameters)));
  }

 protected:
  // One event, its parameters merged.
  virtual void Take(std::string name, std::vector<EventParameter> parameters) = 0;
};

}  // namespace wardlux::platform
