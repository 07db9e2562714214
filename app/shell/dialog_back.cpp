/*
 * Polls the back key through a frame hook held from creation to end, and turns a press into the
 * dialog's event.
 */
#include "app/shell/dialog_back.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/device/input.h"

namespace wardlux::app {

void DialogBack::OnCreate() {
  hook_ = GetRuntime().AddFrameHook(engine::FramePhase::kPoll, [this] { TakeBackKey(); });
}

void DialogBack::OnEnd() {
  if (hook_ != 0)
    GetRuntime().RemoveFrameHook(hook_);
  hook_ = 0;
}

void DialogBack::TakeBackKey() {
  // The hook keeps running while the dialog is hidden, so the key must be left alone then.
  if (!Owner().ActiveInHierarchy())
    return;
  engine::Input* input = GetRuntime().Services().Find<engine::Input>();
  if (!input || !input->BackPressed())
    return;
  input->ConsumeBackPress();
  onBack_.Invoke();
}

}  // namespace wardlux::app
