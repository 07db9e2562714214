#include "app/services/rate_my_app.h"

#include "engine/core/log.h"
#include "engine/core/preference_store.h"
#include "engine/core/runtime.h"
#include "engine/device/url_opener.h"

namespace wardlux::app {

RateMyApp::RateMyApp() {
  RegisterOperation("ShowRatePopUp", &RateMyApp::ShowRatePopUp);
  RegisterOperation("CloseRatePopUp", &RateMyApp::CloseRatePopUp);
  RegisterOperation("RateUsMarketURL", &RateMyApp::RateUsMarketURL);
}

void RateMyApp::OnStart() {
  if (!GetRuntime().Preferences().HasKey(kRatedKey))
    CallLater("ShowRatePopUp", kPromptDelaySeconds);
}

void RateMyApp::ShowRatePopUp() {
  if (RateUsPopUp)
    RateUsPopUp->SetActive(true);
}

void RateMyApp::CloseRatePopUp() {
  if (RateUsPopUp)
    RateUsPopUp->SetActive(false);
}

void RateMyApp::RateUsMarketURL() {
  engine::PreferenceStore& preferences = GetRuntime().Preferences();
  preferences.SetInt(kRatedKey, 0);
  // Saved at once: the store page takes the user away from the app, and a
  // run that then ends without a clean exit must not ask again.
  (void)preferences.Save();
  if (storePageUrl.empty()) {
    GetLog().Warning("The store page cannot be opened: no store page URL is set");
    return;
  }
  if (engine::UrlOpener* opener = GetRuntime().Services().Find<engine::UrlOpener>())
    opener->Open(storePageUrl);
}

}  // namespace wardlux::app
