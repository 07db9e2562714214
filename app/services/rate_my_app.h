#pragma once
// The rating prompt: 150 s after it starts, in every run until the user
// has once followed its link to the app's store page, it shows its popup.
// The popup's buttons rate (the store page opens, and the preference
// "RateUsMarketURL" records it for good) or close (nothing is stored, so
// the next run asks again). The preference is only tested for presence,
// once per run, when the prompt would be scheduled.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class RateMyApp : public engine::ComponentOf<RateMyApp> {
 public:
  static constexpr std::string_view kRatedKey = "RateUsMarketURL";
  static constexpr double kPromptDelaySeconds = 150.0;

  engine::Ref<engine::SceneObject> RateUsPopUp;
  // The app's store page (settings: https://HOST/store/apps/details?id=ID).
  std::string storePageUrl;

  RateMyApp();

  void ShowRatePopUp();
  void CloseRatePopUp();
  void RateUsMarketURL();

 protected:
  void OnStart() override;
};

}  // namespace wardlux::app
