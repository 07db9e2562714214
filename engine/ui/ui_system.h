#pragma once
// The UI services of a runtime: the Input (the one already offered, or one
// of its own), the EventSystem, and the layout pass in the late phase of
// every frame. InstallUi must run before a renderer adds its own late hook,
// so that layout comes first, and the UiSystem must go before the runtime.
//
//   DeviceProfile profile;                 // the program's
//   runtime.Services().Provide(profile);
//   std::unique_ptr<UiSystem> ui = InstallUi(runtime);
//   ui->GetInput().PointerDown(540, 1200); // the backend, between frames

#include <memory>

#include "engine/device/input.h"
#include "engine/ui/event_system.h"

namespace wardlux::engine {

class Runtime;

class UiSystem {
 public:
  explicit UiSystem(Runtime& runtime);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  Input& GetInput() { return *input_; }
  EventSystem& Events() { return *events_; }

 private:
  Runtime& runtime_;
  std::unique_ptr<Input> ownedInput_;
  Input* input_ = nullptr;
  std::unique_ptr<EventSystem> events_;
  int layoutHook_ = 0;
};

std::unique_ptr<UiSystem> InstallUi(Runtime& runtime);

}  // namespace wardlux::engine
