// Switching between the intro and app panels, and opening scenes by name.

#include <gtest/gtest.h>

#include "app/shell/main.h"
#include "app/shell/scenes.h"
#include "tests/support/audio_scene.h"

namespace wardlux::testing {
namespace {

// Drives the switching of two panels and the loading of scenes through a two-scene list, with an
// audio manager wired in so that feedback can be counted as one-shots and haptic impacts. The
// constructor opens the first scene, and its builder stores the components in the fixture, so the
// pointers are set before a test uses them.
struct MainScene : AudioScene {
  MainScene() {
    t.runtime->SetSceneList({
        {"Main",
         {},
         [this](engine::Scene& scene) {
           engine::SceneObject& root = scene.CreateRoot("Main");
           engine::SceneObject& intro = root.CreateChild("Intro");
           engine::SceneObject& app = root.CreateChild("GameApp");
           intro.SetActive(false);  // the start step decides, not the authored flags
           main = &root.AddComponent<app::Main>();
           main->intro = &intro;
           main->gameapp = &app;
           scenes = &root.AddComponent<app::Scenes>();
           engine::SceneObject& audio = scene.CreateRoot("Audio");
           engine::AudioSource& sfx = audio.AddComponent<engine::AudioSource>();
           manager = &audio.AddComponent<app::AudioManager>();
           manager->sfxSource = &sfx;
           manager->MultSound = TestClip("mult");
         }},
        {"Other", {}, [](engine::Scene& scene) { scene.CreateRoot("Other"); }},
    });
    t.runtime->OpenScene(0);
  }
  bool IntroShown() const { return main->intro->ActiveSelf(); }
  bool AppShown() const { return main->gameapp->ActiveSelf(); }
  app::Main* main = nullptr;
  app::Scenes* scenes = nullptr;
};

TEST(Main, StartsOnTheIntroPanel) {
  MainScene s;
  EXPECT_TRUE(s.IntroShown());
  EXPECT_FALSE(s.AppShown());
}

TEST(Main, GotoAppPlaysTheFeedbackEveryTimeAndSwapsThePanels) {
  MainScene s;
  s.main->GotoApp();
  EXPECT_FALSE(s.IntroShown());
  EXPECT_TRUE(s.AppShown());
  EXPECT_EQ(s.output.CountOneShots("mult"), 1u);
  EXPECT_EQ(s.haptics.Count(platform::HapticKind::kHeavyImpact), 1);
  // The app panel is already shown here, so the second one-shot proves that the feedback does not
  // depend on a change of panel.
  s.main->GotoApp();
  EXPECT_TRUE(s.AppShown());
  EXPECT_EQ(s.output.CountOneShots("mult"), 2u);
}

TEST(Main, GoHomeIsSilent) {
  MainScene s;
  // The intro is already shown, so going home must leave it as it is. The one-shot counted at the
  // end comes from the single GotoApp, which leaves none for the two GoHome calls.
  s.main->GoHome();
  EXPECT_TRUE(s.IntroShown());
  s.main->GotoApp();
  s.main->GoHome();
  EXPECT_TRUE(s.IntroShown());
  EXPECT_FALSE(s.AppShown());
  EXPECT_EQ(s.output.CountOneShots("mult"), 1u);
}

TEST(Main, ComingBackByNameShowsTheIntroAgain) {
  MainScene s;
  s.main->GotoApp();
  s.scenes->LoadSceneByName("Other");
  s.t.Frames(1);
  EXPECT_EQ(s.t.runtime->ActiveScene()->Name(), "Other");
  s.t.runtime->LoadScene("Main");
  s.t.Frames(1);
  // Looked up in the scene that is now open, because the component belonging to the earlier visit
  // went with its scene.
  auto* main = s.t.runtime->FindObject("Main")->GetComponent<app::Main>();
  EXPECT_TRUE(main->intro->ActiveSelf());
  EXPECT_FALSE(main->gameapp->ActiveSelf());
}

}  // namespace
}  // namespace wardlux::testing
