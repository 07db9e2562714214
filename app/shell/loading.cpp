/*
 * Runs a coroutine that holds back the main scene's activation while it drives the bar.
 */
#include "app/shell/loading.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace wardlux::app {

void Loading::OnStart() {
  StartTask(LoadMainScene());
}

engine::Task Loading::LoadMainScene() {
  operation = GetRuntime().LoadSceneAsync(1);
  operation->AllowActivation(false);
  while (!operation->IsDone()) {
    // Progress 0.45 fills half the bar; the clamp keeps anything past 0.9 at full.
    float fill = std::clamp(operation->Progress() / 0.9f, 0.0f, 1.0f);
    if (loadingBarFill)
      loadingBarFill->SetFillAmount(fill);
    if (operation->Progress() >= 0.9f) {
      co_await engine::WaitSeconds(1.0);
      operation->AllowActivation(true);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace wardlux::app
