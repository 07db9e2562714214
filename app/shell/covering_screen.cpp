/*
 * Opens and closes a screen over others, and switches the objects that go with it. Open, Close and
 * the per-frame check all end in Follow, which acts only when the open state differs from the one
 * last applied.
 */
#include "app/shell/covering_screen.h"

#include "engine/core/runtime.h"
#include "engine/device/input.h"

namespace wardlux::app {

void CoveringScreen::Open() {
  if (!screen)
    return;
  // Opening before the first frame must cancel the initial hide, or OnFrame would close the screen
  // again.
  closedAtFirst_ = true;
  screen->Show();
  Follow();
}

void CoveringScreen::Close() {
  if (!screen)
    return;
  screen->Hide();
  Follow();
}

void CoveringScreen::OnFrame() {
  if (!closedAtFirst_) {
    closedAtFirst_ = true;
    if (screen)
      screen->Hide();
  }
  if (IsOpen()) {
    engine::Input* input = GetRuntime().Services().Find<engine::Input>();
    if (input && input->BackPressed()) {
      // Consumed so that nothing else reading the input treats the same press as its own.
      input->ConsumeBackPress();
      Close();
      return;
    }
  }
  Follow();
}

void CoveringScreen::Follow() {
  const bool open = IsOpen();
  if (open == applied_)
    return;
  applied_ = open;
  for (const engine::Ref<engine::SceneObject>& object : shownWith) {
    if (object)
      object->SetActive(open);
  }
  if (open) {
    // Earlier states are recorded before hiding, so an object that was already inactive stays so
    // after closing.
    coveredWasActive_.assign(covered.size(), false);
    for (std::size_t i = 0; i < covered.size(); ++i) {
      if (engine::SceneObject* object = covered[i].Get()) {
        coveredWasActive_[i] = object->ActiveSelf();
        object->Hide();
      }
    }
    return;
  }
  // The second bound covers a list that has grown since the states were recorded.
  for (std::size_t i = 0; i < covered.size() && i < coveredWasActive_.size(); ++i) {
    if (engine::SceneObject* object = covered[i].Get())
      object->SetActive(coveredWasActive_[i]);
  }
}

}  // namespace wardlux::app
