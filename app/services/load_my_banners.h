#pragma once
// Cross-promotion: a set of banners for the maker's other apps, configured
// in the scene, of which one chosen at random is shown 1 s after start.
// The banners' controls open a promoted app's store page (a market link
// with its application id) or any URL, and then log the banner's click
// event with the analytics SDK, by name alone:
//
//   OpenUrl(url)                   url as it is      "click_roblox_banner"
//   OpenKestrumApp()               the main app      none
//   OpenKestrumAppBanner16(), 20 to 24               "click_kestrum_banner16" ...
//   OpenSiblingApp1() to 4         that sibling app  its own event (settings)
//
// The URL is always opened before the event is logged. No handler tests
// whether a URL can be opened; that is the system's to say. With no
// banners configured there is nothing to show or hide.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/promoted_app.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class LoadMyBanners : public engine::ComponentOf<LoadMyBanners> {
 public:
  // Set at creation; the last one created wins.
  static inline engine::Ref<LoadMyBanners> instance;

  static constexpr double kFirstBannerDelaySeconds = 1.0;
  static constexpr std::string_view kStoreLinkPrefix = "market://details?id=";
  static constexpr std::string_view kLinkEvent = "click_roblox_banner";

  std::vector<engine::Ref<engine::SceneObject>> objectPool;
  // From the settings: the maker's main promoted app and the sibling apps,
  // in the order of their handlers.
  std::string mainApplicationId;
  std::vector<PromotedApp> siblingApps;

  LoadMyBanners();

  void NewRandomBanner();
  void HideRandomBanner();
  void OpenUrl(const std::string& url);
  void OpenKestrumApp();
  void OpenKestrumAppBanner16();
  void OpenKestrumAppBanner20();
  void OpenKestrumAppBanner21();
  void OpenKestrumAppBanner22();
  void OpenKestrumAppBanner23();
  void OpenKestrumAppBanner24();
  void OpenSiblingApp1();
  void OpenSiblingApp2();
  void OpenSiblingApp3();
  void OpenSiblingApp4();

  std::int32_t CurrentBannerIndex() const { return currentBannerIndex; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Open(std::string_view url);
  void LogClick(std::string_view event);
  void OpenKestrumAppAndLog(std::string_view event);
  void OpenSiblingApp(std::size_t index);
  void SetBannerActive(std::int32_t index, bool active);

  std::int32_t currentBannerIndex = 0;
};

}  // namespace wardlux::app
