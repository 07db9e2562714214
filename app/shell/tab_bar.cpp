#include "app/shell/tab_bar.h"

namespace wardlux::app {

void TabBar::Select(int index) {
  if (index < 0 || index >= static_cast<int>(tabs.size()))
    return;
  selected_ = index;
  engine::SceneObject* selectedScreen = tabs[static_cast<std::size_t>(index)].screen.Get();
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    bool on = i == index;
    Tab& tab = tabs[static_cast<std::size_t>(i)];
    if (tab.face)
      tab.face->SetColor(on ? selectedFace : idleFace);
    if (tab.label)
      tab.label->SetColor(on ? selectedLabel : idleLabel);
    if (tab.page)
      tab.page->SetActive(on);
    // A screen the selected tab shares is left shown, not hidden and shown
    // again.
    if (tab.screen && tab.screen.Get() != selectedScreen)
      tab.screen->Hide();
  }
  if (selectedScreen)
    selectedScreen->Show();
}

}  // namespace wardlux::app
