/*
 * Polls the container's children each frame and switches the hint to match.
 */
#include "app/shell/show_when_empty.h"

namespace wardlux::app {

void ShowWhenEmpty::OnFrame() {
  if (!container || !hint)
    return;
  bool empty = true;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) {
    // A list whose children are all inactive counts as empty.
    if (container->Child(i)->ActiveSelf()) {
      empty = false;
      break;
    }
  }
  if (hint->ActiveSelf() != empty)
    hint->SetActive(empty);
}

}  // namespace wardlux::app
