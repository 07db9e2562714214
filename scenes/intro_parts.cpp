/*
 * Builds the parts of the intro beside its title, and the rating popup, then joins each to the app
 * code that drives it. The components for the banners and the rating live under `services`, apart
 * from the objects they show, and reach those objects through raw pointers set here. Clicks travel
 * the other way, as persistent listeners that call the component. The banners and the popup are
 * left hidden at the end of the build, and showing them is up to their components.
 */
#include "scenes/intro_parts.h"

#include <string>
#include <vector>

#include "app/catalog/data_caching.h"
#include "app/rewards/girl_loader.h"
#include "app/services/load_my_banners.h"
#include "app/services/rate_my_app.h"
#include "app/shell/dialog_back.h"
#include "engine/media/texture.h"
#include "engine/ui/raw_image.h"
#include "scenes/art/theme.h"
#include "scenes/kit/screen_parts.h"
#include "scenes/kit/ui_builder.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux::scenes {

namespace {

// The banners of the pool, by the picture each shows, with the handler a
// tap on it runs.
struct PromotionBanner {
  // Serves as both object name and file name: "kestrum_16" becomes the object "Banner_kestrum_16"
  // and the download "kestrum_16.png" in the banner folder.
  const char* picture;
  void (app::LoadMyBanners::*handler)();
};

// The table is made on the first call and kept for the run. Its order is the order in which the
// banners enter the component's pool.
const std::vector<PromotionBanner>& PromotionBanners() {
  static const std::vector<PromotionBanner> banners = {
      {"kestrum", &app::LoadMyBanners::OpenKestrumApp},
      {"kestrum_16", &app::LoadMyBanners::OpenKestrumAppBanner16},
      {"kestrum_20", &app::LoadMyBanners::OpenKestrumAppBanner20},
      {"kestrum_21", &app::LoadMyBanners::OpenKestrumAppBanner21},
      {"kestrum_22", &app::LoadMyBanners::OpenKestrumAppBanner22},
      {"kestrum_23", &app::LoadMyBanners::OpenKestrumAppBanner23},
      {"kestrum_24", &app::LoadMyBanners::OpenKestrumAppBanner24},
      {"app_1", &app::LoadMyBanners::OpenSiblingApp1},
      {"app_2", &app::LoadMyBanners::OpenSiblingApp2},
      {"app_3", &app::LoadMyBanners::OpenSiblingApp3},
      {"app_4", &app::LoadMyBanners::OpenSiblingApp4},
  };
  return banners;
}

// A banner's picture until its own has downloaded, or when it cannot be.
engine::TexturePtr BannerPlaceholder() {
  // White at alpha 40 of 255, so the strip shows as a faint pane. The 6 by 1 shape is close to
  // that of the strip, 1000 by 167.
  return engine::Texture::Create(6, 1, engine::Color32{255, 255, 255, 40}).Value();
}

}  // namespace

void BuildIntroNotice(engine::SceneObject& intro, const SceneContext& context) {
  engine::SceneObject& notice =
      UiBuilder::Child(intro, "Notice", Placement::At({0.5f, 0.505f}, {940, 120}));
  engine::Text& text = UiBuilder::Label(notice, "", theme::kSmallSize, theme::kOnDarkSoft,
                                        engine::Alignment::kMiddleCenter);
  text.SetWrap(engine::TextWrap::kWrap);
  // The label starts empty and is handed to the component, which sits on the same object, so the
  // pointer in `shownIn` lives as long as its user does.
  app::DataCaching& cache = notice.AddComponent<app::DataCaching>();
  cache.dataUrl = context.settings.noticeUrl;
  cache.shownIn = &text;
}

void BuildClassicListsButton(engine::SceneObject& intro, const UiArt& art, app::Scenes& scenes) {
  PillButton(intro, "ClassicListsButton", Placement::At({0.5f, 0.315f}, {520, 120}), art,
             "Classic lists", theme::kBodySize)
      .OnClick()
      .AddPersistentListener(scenes,
                             [](app::Scenes& s) { s.LoadSceneByName(kClassicListsSceneName); });
}

void BuildPromotionBanners(engine::SceneObject& intro, engine::SceneObject& services,
                           const SceneContext& context, const UiArt& art) {
  const app::PromotionSettings& settings = context.settings.promotion;
  // Made before the banners, since their close and tap listeners all take it as their target.
  app::LoadMyBanners& banners =
      services.CreateChild("Promotion").AddComponent<app::LoadMyBanners>();
  banners.mainApplicationId = settings.mainApplicationId;
  banners.siblingApps = settings.siblingApps;

  // The pivot is the strip's own bottom middle, so the strip covers the heights from 24 to 191
  // above the intro's bottom edge.
  engine::SceneObject& strip =
      UiBuilder::Child(intro, "Banners", Placement::At({0.5f, 0}, {1000, 167}, {0, 24}, {0.5f, 0}));
  const engine::TexturePtr placeholder = BannerPlaceholder();
  // Makes one banner and enters it in the pool, but leaves the tap handler to the caller, which
  // gets the object back for that. The captures by reference are fine because the lambda is used
  // only during this build.
  auto addBanner = [&](const std::string& picture) -> engine::SceneObject& {
    // Every banner fills the same strip, so they lie exactly over one another and only one should
    // be shown at a time.
    engine::SceneObject& banner = UiBuilder::Child(strip, "Banner_" + picture, Placement::Fill());
    engine::RawImage& image = banner.AddComponent<engine::RawImage>();
    image.SetTexture(placeholder);
    app::GirlLoader& loader = banner.AddComponent<app::GirlLoader>();
    // The slash is added here, so the folder setting is expected to come without one at its end.
    loader.imageUrl = settings.bannerFolderUrl + "/" + picture + ".png";
    loader.defaultTexture = placeholder;
    // This puts the Button on the banner itself. Both callers below fetch it with GetComponent and
    // use it without a null check, so it has to be here.
    UiBuilder::Clickable(banner, image);
    // Pinned by its top-right corner to the banner's, then pushed 16 units out both ways, so it
    // overhangs the picture's corner.
    RoundButton(banner, "Close", Placement::At({1, 1}, {72, 72}, {16, 16}, {1, 1}), art, art.close,
                engine::Color(0, 0, 0, 0.55f), theme::kOnDark)
        .OnClick()
        .AddPersistentListener(banners, &app::LoadMyBanners::HideRandomBanner);
    // Hidden until the component picks one.
    banner.Hide();
    banners.objectPool.push_back(&banner);
    return banner;
  };
  for (const PromotionBanner& banner : PromotionBanners()) {
    addBanner(banner.picture)
        .GetComponent<engine::Button>()
        ->OnClick()
        .AddPersistentListener(banners, banner.handler);
  }
  // The banner for the configured link joins the pool only when there is a link, which makes 12
  // entries instead of 11.
  if (!settings.linkUrl.empty()) {
    // The listener runs long after this function has returned, so it carries its own copy of the
    // address rather than a reference into the settings.
    const std::string url = settings.linkUrl;
    addBanner("link").GetComponent<engine::Button>()->OnClick().AddPersistentListener(
        banners, [url](app::LoadMyBanners& b) { b.OpenUrl(url); });
  }
}

void BuildRatePrompt(engine::Scene& scene, engine::SceneObject& services,
                     const SceneContext& context, const UiArt& art) {
  engine::SceneObject& root = scene.CreateRoot("RatePrompt");
  // Over the screens, under the ads and toasts the app draws over all.
  OverlayCanvas(root, 20);

  // Kept under `services` and not on the popup, which starts hidden and is only what this
  // component shows.
  app::RateMyApp& rating = services.CreateChild("Rating").AddComponent<app::RateMyApp>();
  rating.storePageUrl = context.settings.storePageUrl;

  engine::SceneObject& popup = UiBuilder::Child(root, "RateUsPopUp", Placement::Fill());
  // The dimmed screen takes the presses meant for what is under it.
  UiBuilder::Picture(popup, nullptr, engine::Color(0.05f, 0.03f, 0.12f, 0.72f));
  // Going back does the same as "Not now": it closes the popup without opening the store page.
  popup.AddComponent<app::DialogBack>().OnBack().AddPersistentListener(
      rating, &app::RateMyApp::CloseRatePopUp);
  rating.RateUsPopUp = &popup;

  // The card's contents hang from its two ends. From the top, the logo takes 50 to 200, the title
  // 220 to 310 and the message 320 to 450; from the bottom, "Not now" takes 50 to 170 and the rate
  // button 190 to 320. In a height of 840 that leaves 70 units free between message and buttons,
  // which is the room for a longer message.
  engine::SceneObject& card =
      UiBuilder::Child(popup, "Card", Placement::At({0.5f, 0.5f}, {920, 840}));
  UiBuilder::Sliced(card, art.card, UiArt::kCardBorder, theme::kCard);
  engine::SceneObject& logo =
      UiBuilder::Child(card, "Logo", Placement::At({0.5f, 1}, {150, 150}, {0, -50}, {0.5f, 1}));
  UiBuilder::PassThrough(UiBuilder::Picture(logo, art.logo, theme::kPrimary));
  engine::SceneObject& title =
      UiBuilder::Child(card, "Title", Placement::At({0.5f, 1}, {840, 90}, {0, -220}, {0.5f, 1}));
  UiBuilder::Label(title, "Enjoying Wardlux?", theme::kHeadingSize, theme::kInk,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
  engine::SceneObject& message =
      UiBuilder::Child(card, "Message", Placement::At({0.5f, 1}, {800, 130}, {0, -320}, {0.5f, 1}));
  UiBuilder::Label(message, "Rate it in the store. It takes a moment and helps a lot.",
                   theme::kSmallSize, theme::kInkSoft, engine::Alignment::kMiddleCenter)
      .SetWrap(engine::TextWrap::kWrap);

  // Rating opens the store page and records it for good; the popup goes
  // too, so the user comes back to the app as it was.
  engine::Button& rate =
      PillButton(card, "Rate", Placement::At({0.5f, 0}, {640, 130}, {0, 190}, {0.5f, 0}), art,
                 "Rate Wardlux", theme::kBodySize, PillLook::kFilled);
  rate.OnClick().AddPersistentListener(rating, &app::RateMyApp::RateUsMarketURL);
  rate.OnClick().AddPersistentListener(rating, &app::RateMyApp::CloseRatePopUp);
  PillButton(card, "Close", Placement::At({0.5f, 0}, {640, 120}, {0, 50}, {0.5f, 0}), art,
             "Not now", theme::kBodySize)
      .OnClick()
      .AddPersistentListener(rating, &app::RateMyApp::CloseRatePopUp);
  // Only the popup is hidden; its root canvas stays active, so showing the popup again is enough
  // to bring up the prompt.
  popup.Hide();
}

}  // namespace wardlux::scenes
