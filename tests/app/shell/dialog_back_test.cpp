// A dialog's back key: while the dialog is shown the key closes it and the
// screen below does not see it; while it is hidden the screen goes back.

#include <gtest/gtest.h>

#include "app/shell/dialog_back.h"
#include "engine/device/device_profile.h"
#include "engine/device/input.h"
#include "engine/ui/back_key.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// Counts the calls of its one operation.
class Counter : public engine::ComponentOf<Counter> {
 public:
  int count = 0;
  void Count() { ++count; }
};

struct DialogOverScreen {
  DialogOverScreen() {
    t.runtime->Services().Provide(profile);
    input.Attach(*t.runtime);
    t.OpenSceneBuiltBy([this](engine::Scene& scene) {
      // The screen comes first in the tree, so its back key would read the
      // press before the dialog's step could take it.
      engine::SceneObject& screen = scene.CreateRoot("Screen");
      screenBack = &screen.AddComponent<Counter>();
      screen.AddComponent<engine::BackKey>().OnBack().AddPersistentListener(*screenBack,
                                                                            &Counter::Count);
      dialog = &scene.CreateRoot("Dialog");
      dialogBack = &dialog->AddComponent<Counter>();
      dialog->AddComponent<app::DialogBack>().OnBack().AddPersistentListener(*dialogBack,
                                                                             &Counter::Count);
    });
  }
  ~DialogOverScreen() { input.Detach(); }

  TestRuntime t;
  engine::DeviceProfile profile;
  engine::Input input;
  engine::SceneObject* dialog = nullptr;
  Counter* screenBack = nullptr;
  Counter* dialogBack = nullptr;
};

TEST(DialogBack, WhileTheDialogIsShownTheKeyIsItsAlone) {
  DialogOverScreen s;
  s.input.BackKey();
  s.t.Frames(1);
  EXPECT_EQ(s.dialogBack->count, 1);
  EXPECT_EQ(s.screenBack->count, 0);
  s.t.Frames(1);
  EXPECT_EQ(s.dialogBack->count, 1);
}

TEST(DialogBack, AHiddenDialogLeavesTheKeyToTheScreen) {
  DialogOverScreen s;
  s.dialog->Hide();
  s.input.BackKey();
  s.t.Frames(1);
  EXPECT_EQ(s.dialogBack->count, 0);
  EXPECT_EQ(s.screenBack->count, 1);
}

}  // namespace
}  // namespace wardlux::testing
