#pragma once
// Starts the analytics SDK when the app starts: asks it to check and fix
// its dependencies, which it does in the background, and continues on the
// main thread. When everything is available the SDK's default application
// is taken, which completes its start-up; otherwise the status is named in
// one error line and the app goes on without it. Events are logged to the
// SDK by the screens whether or not this succeeded.

#include <string_view>

#include "engine/core/component.h"

namespace wardlux::platform {
class DependencyCheck;
struct AnalyticsApp;
}  // namespace wardlux::platform

namespace wardlux::app {

class FirebaseSetup : public engine::ComponentOf<FirebaseSetup> {
 public:
  // {0} is the status's name as the SDK spells it.
  static constexpr std::string_view kDependencyError =
      "Could not resolve all Firebase dependencies: {0}";

  void InitAnalytics();

  // Whether start-up completed.
  bool Ready() const { return defaultApp != nullptr; }

 protected:
  void OnStart() override;

 private:
  void OnDependencyCheckDone(const platform::DependencyCheck& task);

  const platform::AnalyticsApp* defaultApp = nullptr;
};

}  // namespace wardlux::app
