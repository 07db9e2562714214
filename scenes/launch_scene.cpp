// The launch scene: the logo and a bar that fills while the main scene
// loads in the background.

#include "app/shell/loading.h"
#include "engine/core/scene.h"
#include "scenes/art/theme.h"
#include "scenes/art/ui_art.h"
#include "scenes/kit/ui_builder.h"
#include "scenes/screen_frame.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux {

void BuildLaunchScene(Scene& scene, const SceneContext&) {
  UiArt art = UiArt::Draw();
  ScreenFrame frame = ScreenFrame::Build(scene, art);
  SceneObject& screen = UiBuilder::Child(*frame.safeArea, "Launch", Placement::Fill());

  SceneObject& logo = UiBuilder::Child(screen, "Logo", Placement::At({0.5f, 0.62f}, {380, 380}));
  UiBuilder::PassThrough(UiBuilder::Picture(logo, art.logo));
  SceneObject& title = UiBuilder::Child(screen, "Title", Placement::At({0.5f, 0.49f}, {900, 150}));
  UiBuilder::Label(title, "Wardlux", theme::kTitleSize, theme::kOnDark, Alignment::kMiddleCenter,
                   FontStyle::kBold);

  SceneObject& track = UiBuilder::Child(screen, "Bar", Placement::At({0.5f, 0.34f}, {640, 36}));
  UiBuilder::PassThrough(UiBuilder::Sliced(track, art.pill, UiArt::kPillBorder, theme::kTrack));
  SceneObject& fill = UiBuilder::Child(track, "Fill", Placement::Fill());
  Image& bar = UiBuilder::Picture(fill, art.pill, theme::kAccent);
  bar.SetType(ImageType::kFilled);
  bar.SetFillMethod(FillMethod::kHorizontal);
  bar.SetFillOrigin(FillOrigin::kLeft);
  bar.SetFillAmount(0);
  UiBuilder::PassThrough(bar);

  SceneObject& caption =
      UiBuilder::Child(screen, "Caption", Placement::At({0.5f, 0.30f}, {640, 70}));
  UiBuilder::Label(caption, "Loading…", theme::kSmallSize, theme::kOnDarkSoft,
                   Alignment::kMiddleCenter);

  SceneObject& loader = scene.CreateRoot("Loader");
  loader.AddComponent<Loading>().loadingBarFill = &bar;
}

}  // namespace wardlux
