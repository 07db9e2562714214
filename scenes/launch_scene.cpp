// The launch scene: the logo and a bar that fills while the main scene
// loads in the background.

#include "app/shell/loading.h"
#include "engine/core/scene.h"
#include "scenes/art/theme.h"
#include "scenes/art/ui_art.h"
#include "scenes/kit/ui_builder.h"
#include "scenes/screen_frame.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux::scenes {

void BuildLaunchScene(engine::Scene& scene, const SceneContext& context) {
  const UiArt& art = context.art->Get();
  ScreenFrame frame = ScreenFrame::Build(scene, art);
  engine::SceneObject& screen = UiBuilder::Child(*frame.safeArea, "Launch", Placement::Fill());

  // The second anchor value is the height as a share of the screen, counted from the bottom: logo
  // 0.62, title 0.49, bar 0.34, caption 0.30.
  engine::SceneObject& logo =
      UiBuilder::Child(screen, "Logo", Placement::At({0.5f, 0.62f}, {380, 380}));
  UiBuilder::PassThrough(UiBuilder::Picture(logo, art.logo));
  engine::SceneObject& title =
      UiBuilder::Child(screen, "Title", Placement::At({0.5f, 0.49f}, {900, 150}));
  UiBuilder::Label(title, "Wardlux", theme::kTitleSize, theme::kOnDark,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);

  engine::SceneObject& track =
      UiBuilder::Child(screen, "Bar", Placement::At({0.5f, 0.34f}, {640, 36}));
  UiBuilder::PassThrough(UiBuilder::Sliced(track, art.pill, UiArt::kPillBorder, theme::kTrack));
  // The fill is a child that covers the whole track, so a full bar ends exactly where the track
  // does.
  engine::SceneObject& fill = UiBuilder::Child(track, "Fill", Placement::Fill());
  engine::Image& bar = UiBuilder::Picture(fill, art.pill, theme::kAccent);
  // An image has one type, so the fill starts as a plain picture rather than a sliced one and is
  // then made a filled image, uncovered from the left. The amount runs from 0 to 1 and starts
  // empty.
  bar.SetType(engine::ImageType::kFilled);
  bar.SetFillMethod(engine::FillMethod::kHorizontal);
  bar.SetFillOrigin(engine::FillOrigin::kLeft);
  bar.SetFillAmount(0);
  UiBuilder::PassThrough(bar);

  engine::SceneObject& caption =
      UiBuilder::Child(screen, "Caption", Placement::At({0.5f, 0.30f}, {640, 70}));
  UiBuilder::Label(caption, "Loading…", theme::kSmallSize, theme::kOnDarkSoft,
                   engine::Alignment::kMiddleCenter);

  engine::SceneObject& loader = scene.CreateRoot("Loader");
  // The bar's image is the loader's one link to this screen.
  loader.AddComponent<app::Loading>().loadingBarFill = &bar;
}

}  // namespace wardlux::scenes
