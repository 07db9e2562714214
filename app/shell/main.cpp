/*
 * Shows one panel and hides the other, starting at home; each reference is tested, so an unset one
 * is skipped.
 */
#include "app/shell/main.h"

#include "app/services/audio_manager.h"
#include "engine/core/log.h"

namespace wardlux::app {

void Main::OnStart() {
  GoHome();
}

void Main::GotoApp() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayMult();
  if (intro)
    intro->Hide();
  if (gameapp)
    gameapp->Show();
}

void Main::GoHome() {
  if (intro)
    intro->Show();
  if (gameapp)
    gameapp->Hide();
}

}  // namespace wardlux::app
