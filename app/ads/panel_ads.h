#pragma once
// Where the main scene shows its ads: the banner only while the app panel
// is shown, and an interstitial when the user goes back from the app panel
// to the intro, at most once every `minimumInterstitialIntervalSeconds` of
// the frame clock, through AdMob.instance. It watches the panel rather than
// the controls that switch it, so every way home counts (the home button,
// the back key) and the order of a control's listeners does not matter.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class PanelAds : public engine::ComponentOf<PanelAds> {
 public:
  engine::Ref<engine::SceneObject> appPanel;
  double minimumInterstitialIntervalSeconds = 90.0;

 protected:
  void OnFrame() override;
  void OnEnd() override;

 private:
  void Update(bool panelShown);
  void ShowBanner(bool shown);

  // None until the first frame: the panel the scene opens with is where
  // the user starts, not somewhere they went.
  std::optional<bool> panelShown_;
  std::optional<double> lastInterstitialAt_;
};

}  // namespace wardlux::app
