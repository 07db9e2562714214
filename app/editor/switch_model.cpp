/*
 * Each switch shows one root and hides the other, skipping a reference that is empty.
 */
#include "app/editor/switch_model.h"

namespace wardlux::app {

void SwitchModel::Show2DModel() {
  if (model2D)
    model2D->Show();
  if (model3D)
    model3D->Hide();
}

void SwitchModel::Show3DModel() {
  if (model2D)
    model2D->Hide();
  if (model3D)
    model3D->Show();
}

}  // namespace wardlux::app
