/*
 * Uses the Input the runtime offers or attaches its own, builds the event system on it, and hooks
 * a layout pass into the late phase; the destructor undoes this in reverse.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/runtime.h"
#include "engine/ui/layout_engine.h"

namespace wardlux::engine {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
  input_ = runtime_.Services().Find<Input>();
  if (!input_) {
    ownedInput_ = std::make_unique<Input>();
    ownedInput_->Attach(runtime_);
    input_ = ownedInput_.get();
  }
  events_ = std::make_unique<EventSystem>(runtime_, *input_);
  layoutHook_ =
      runtime_.AddFrameHook(FramePhase::kLate, [this] { LayoutEngine::UpdateAll(runtime_); });
}

UiSystem::~UiSystem() {
  runtime_.RemoveFrameHook(layoutHook_);
  // Goes before the Input it was built on.
  events_.reset();
  ownedInput_.reset();
}

std::unique_ptr<UiSystem> InstallUi(Runtime& runtime) {
  return std::make_unique<UiSystem>(runtime);
}

}  // namespace wardlux::engine
