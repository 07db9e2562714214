/*
 * Looks up the analytics service at start, begins its dependency check and finishes in a
 * main-thread callback. Only that callback sets the default application pointer, so Ready() stays
 * false until the check has succeeded.
 */
#include "app/services/firebase_setup.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "platform/analytics/analytics.h"

namespace wardlux::app {

void FirebaseSetup::OnStart() {
  InitAnalytics();
}

void FirebaseSetup::InitAnalytics() {
  platform::Analytics* analytics = GetRuntime().Services().Find<platform::Analytics>();
  if (!analytics) {
    GetLog().Warning("There is no analytics SDK to start");
    return;
  }
  std::shared_ptr<platform::DependencyCheck> check = analytics->CheckAndFixDependencies();
  // The check ends on the SDK's thread and continues on the main thread,
  // by which time the scene may have closed.
  check->ContinueWithOnMainThread(
      [self = engine::Ref<FirebaseSetup>(this)](const platform::DependencyCheck& done) {
        // The callback holds a Ref instead of a bare this, so a component destroyed in the
        // meantime gives null here and the result is dropped.
        if (FirebaseSetup* setup = self.Get())
          setup->OnDependencyCheckDone(done);
      });
}

void FirebaseSetup::OnDependencyCheckDone(const platform::DependencyCheck& task) {
  const platform::DependencyStatus status = task.Result();
  platform::Analytics* analytics = GetRuntime().Services().Find<platform::Analytics>();
  if (status == platform::DependencyStatus::kAvailable && analytics) {
    defaultApp = &analytics->DefaultApp();
    return;
  }
  std::string line(kDependencyError);
  // The message must contain "{0}": without it find returns npos and replace throws
  // std::out_of_range.
  line.replace(line.find("{0}"), 3, platform::DependencyStatusName(status));
  GetLog().Error(line);
}

}  // namespace wardlux::app
