/*
 * Polls the input service once per frame and raises the event on a back press.
 */
#include "engine/ui/back_key.h"

#include "engine/core/runtime.h"
#include "engine/device/input.h"

namespace wardlux::engine {

void BackKey::OnFrame() {
  const Input* input = GetRuntime().Services().Find<Input>();
  if (input && input->BackPressed())
    onBack_.Invoke();
}

}  // namespace wardlux::engine
