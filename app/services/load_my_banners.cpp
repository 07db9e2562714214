/*
 * Shows one banner of the pool at a time and answers taps on it. The start-up timer calls the
 * random pick by its registered name, and the current index remembers which banner to hide at the
 * next pick. The tap handlers are thin: each supplies an event name or a position in the sibling
 * list to a shared helper, which builds the store link, opens it and logs the click. The URL
 * opener and the analytics service are both optional, and a missing one skips only its own step.
 */
#include "app/services/load_my_banners.h"

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/device/url_opener.h"
#include "platform/analytics/analytics.h"

namespace wardlux::app {

LoadMyBanners::LoadMyBanners() {
  // CallLater in OnStart finds the method by this string, so the two spellings must stay the same.
  RegisterOperation("NewRandomBanner", &LoadMyBanners::NewRandomBanner);
  // Entry points for the scene's controls.
  RegisterOperation("HideRandomBanner", &LoadMyBanners::HideRandomBanner);
  RegisterOperation("OpenKestrumApp", &LoadMyBanners::OpenKestrumApp);
  RegisterOperation("OpenKestrumAppBanner16", &LoadMyBanners::OpenKestrumAppBanner16);
  RegisterOperation("OpenKestrumAppBanner20", &LoadMyBanners::OpenKestrumAppBanner20);
  RegisterOperation("OpenKestrumAppBanner21", &LoadMyBanners::OpenKestrumAppBanner21);
  RegisterOperation("OpenKestrumAppBanner22", &LoadMyBanners::OpenKestrumAppBanner22);
  RegisterOperation("OpenKestrumAppBanner23", &LoadMyBanners::OpenKestrumAppBanner23);
  RegisterOperation("OpenKestrumAppBanner24", &LoadMyBanners::OpenKestrumAppBanner24);
  RegisterOperation("OpenSiblingApp1", &LoadMyBanners::OpenSiblingApp1);
  RegisterOperation("OpenSiblingApp2", &LoadMyBanners::OpenSiblingApp2);
  RegisterOperation("OpenSiblingApp3", &LoadMyBanners::OpenSiblingApp3);
  RegisterOperation("OpenSiblingApp4", &LoadMyBanners::OpenSiblingApp4);
}

void LoadMyBanners::OnCreate() {
  instance = this;
}

void LoadMyBanners::OnStart() {
  CallLater("NewRandomBanner", kFirstBannerDelaySeconds);
}

// Ignores an index outside the pool and a banner that no longer exists, so callers need not test
// either. The negative test comes before the cast, which would turn -1 into a huge unsigned value.
void LoadMyBanners::SetBannerActive(std::int32_t index, bool active) {
  if (index < 0 || static_cast<std::size_t>(index) >= objectPool.size())
    return;
  if (engine::SceneObject* banner = objectPool[static_cast<std::size_t>(index)].Get())
    banner->SetActive(active);
}

void LoadMyBanners::NewRandomBanner() {
  if (objectPool.empty())
    return;
  const int r = GetRuntime().GetRandom().Range(0, static_cast<int>(objectPool.size()));
  // Hiding comes before showing because the same banner may be drawn twice: with current 2 and r 2
  // it goes off and on again, while the reverse order would leave it hidden. On the first pick the
  // index is still 0, so banner 0 is switched off unless it is the one drawn.
  SetBannerActive(currentBannerIndex, false);
  currentBannerIndex = r;
  SetBannerActive(r, true);
}

void LoadMyBanners::HideRandomBanner() {
  // The index is kept, so the next pick hides this banner again, which changes nothing.
  SetBannerActive(currentBannerIndex, false);
}

void LoadMyBanners::Open(std::string_view url) {
  if (engine::UrlOpener* opener = GetRuntime().Services().Find<engine::UrlOpener>())
    opener->Open(url);
}

void LoadMyBanners::LogClick(std::string_view event) {
  if (platform::Analytics* analytics = GetRuntime().Services().Find<platform::Analytics>())
    analytics->LogEvent(event);
}

void LoadMyBanners::OpenUrl(const std::string& url) {
  Open(url);
  LogClick(kLinkEvent);
}

void LoadMyBanners::OpenKestrumApp() {
  // The prefix is a string_view, which has no + with a string in older standards, hence the
  // std::string around it.
  Open(std::string(kStoreLinkPrefix) + mainApplicationId);
}

void LoadMyBanners::OpenKestrumAppAndLog(std::string_view event) {
  OpenKestrumApp();
  LogClick(event);
}

void LoadMyBanners::OpenKestrumAppBanner16() {
  OpenKestrumAppAndLog("click_kestrum_banner16");
}
void LoadMyBanners::OpenKestrumAppBanner20() {
  OpenKestrumAppAndLog("click_kestrum_banner20");
}
void LoadMyBanners::OpenKestrumAppBanner21() {
  OpenKestrumAppAndLog("click_kestrum_banner21");
}
void LoadMyBanners::OpenKestrumAppBanner22() {
  OpenKestrumAppAndLog("click_kestrum_banner22");
}
void LoadMyBanners::OpenKestrumAppBanner23() {
  OpenKestrumAppAndLog("click_kestrum_banner23");
}
void LoadMyBanners::OpenKestrumAppBanner24() {
  OpenKestrumAppAndLog("click_kestrum_banner24");
}

// The index counts from 0 while the handlers count from 1: OpenSiblingApp4 passes 3 and needs at
// least four entries in the settings.
void LoadMyBanners::OpenSiblingApp(std::size_t index) {
  // A handler whose app the settings do not name has nothing to open.
  if (index >= siblingApps.size())
    return;
  const PromotedApp& app = siblingApps[index];
  Open(std::string(kStoreLinkPrefix) + app.applicationId);
  LogClick(app.clickEvent);
}

void LoadMyBanners::OpenSiblingApp1() {
  OpenSiblingApp(0);
}
void LoadMyBanners::OpenSiblingApp2() {
  OpenSiblingApp(1);
}
void LoadMyBanners::OpenSiblingApp3() {
  OpenSiblingApp(2);
}
void LoadMyBanners::OpenSiblingApp4() {
  OpenSiblingApp(3);
}

}  // namespace wardlux::app
