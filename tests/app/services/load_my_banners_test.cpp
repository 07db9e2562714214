// Cross-promotion banners: one picked at random a second after start, the
// pick and the hiding as the controls call them, and every click handler
// opening its link before it logs its own event, or none.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/services/load_my_banners.h"
#include "engine/device/recording_url_opener.h"
#include "platform/analytics/recording_analytics.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

constexpr const char* kMainApp = "com.dovecraft.kestrum";
const std::string kMainLink = std::string("market://details?id=") + kMainApp;

// A scene with a strip of hidden banners and the promotion component, with both services provided
// before the scene opens. The constructor runs no frames of its own, so a test can act before the
// timed pick.
struct BannerScene {
  explicit BannerScene(int bannerCount) : analytics(t.runtime->Poster()) {
    t.runtime->Services().Provide<engine::UrlOpener>(urls);
    t.runtime->Services().Provide<platform::Analytics>(analytics);
    t.OpenSceneBuiltBy([this, bannerCount](engine::Scene& scene) {
      engine::SceneObject& strip = scene.CreateRoot("Banners");
      banners = &scene.CreateRoot("Promotion").AddComponent<app::LoadMyBanners>();
      for (int i = 0; i < bannerCount; ++i) {
        engine::SceneObject& banner = strip.CreateChild("Banner" + std::to_string(i));
        // Banners start hidden, so whatever Shown reports was shown by the component or by the
        // test itself.
        banner.Hide();
        banners->objectPool.push_back(&banner);
      }
      banners->mainApplicationId = kMainApp;
      // Position matters: OpenSiblingApp1 uses the first entry, OpenSiblingApp2 the second, and so
      // on.
      banners->siblingApps = {{"com.dovecraft.emotecodes", "click_emotecodes_banner"},
                              {"com.dovecraft.obbymaps", "click_obbymaps_banner"},
                              {"com.dovecraft.petnames", "click_petnames_banner"},
                              {"com.dovecraft.skincolors", "click_skincolors_banner"}};
    });
  }
  // The runtime is shut down while the opener and the analytics still exist. Members are destroyed
  // in reverse order, so both would otherwise be gone before the runtime.
  ~BannerScene() { t.runtime->Shutdown(); }

  // Indices of the banners that are switched on themselves, in pool order.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < banners->objectPool.size(); ++i) {
      if (banners->objectPool[i]->ActiveSelf())
        shown.push_back(static_cast<int>(i));
    }
    return shown;
  }

  // Declared first because the analytics is built from its runtime. Frames last a quarter of a
  // second.
  TestRuntime t{0.25};
  engine::RecordingUrlOpener urls;
  platform::RecordingAnalytics analytics;
  app::LoadMyBanners* banners = nullptr;
};

// At 0.25 s a frame, three frames reach 0.75 s with nothing shown, and the fourth reaches 1 s and
// brings the pick. The following 30 s would expose a pick that repeats.
TEST(LoadMyBanners, OneBannerIsShownOneSecondAfterStartAndNoMoreFollow) {
  BannerScene s(5);
  EXPECT_EQ(app::LoadMyBanners::instance.Get(), s.banners);
  s.t.RunFor(0.75);
  EXPECT_TRUE(s.Shown().empty());
  s.t.Frames(1);
  // Fatal on failure, because the first element is read below.
  ASSERT_EQ(s.Shown().size(), 1u);
  const std::vector<int> first = s.Shown();
  EXPECT_EQ(first[0], s.banners->CurrentBannerIndex());
  s.t.RunFor(30);
  EXPECT_EQ(s.Shown(), first);
}

// With 200 picks from 4 banners, a uniform pick would miss some banner with a chance of about 4 x
// 0.75^200, which is practically nil, so the full set can be expected without fixing a seed.
TEST(LoadMyBanners, EachPickShowsOneBannerAndEveryBannerComesUp) {
  BannerScene s(4);
  std::set<int> picked;
  for (int i = 0; i < 200; ++i) {
    s.banners->NewRandomBanner();
    ASSERT_EQ(s.Shown().size(), 1u);
    picked.insert(s.Shown()[0]);
  }
  EXPECT_EQ(picked, (std::set<int>{0, 1, 2, 3}));
}

TEST(LoadMyBanners, APoolOfOneAlwaysShowsThatBanner) {
  BannerScene s(1);
  for (int i = 0; i < 20; ++i) {
    s.banners->NewRandomBanner();
    EXPECT_EQ(s.Shown(), std::vector<int>{0});
  }
}

// No frame has run, so no pick has been made and the index is still 0. Of the shown banners 0 and
// 2, hiding therefore takes 0 and leaves 2.
TEST(LoadMyBanners, HidingBeforeTheFirstPickHidesTheBannerAtIndexZero) {
  BannerScene s(3);
  s.banners->objectPool[0]->Show();
  s.banners->objectPool[2]->Show();
  s.banners->HideRandomBanner();
  EXPECT_EQ(s.Shown(), std::vector<int>{2});
  EXPECT_EQ(s.banners->CurrentBannerIndex(), 0);
}

// Hiding switches off the current banner without resetting the index, which may be any of 0 to 2
// here.
TEST(LoadMyBanners, HidingKeepsTheIndexSoTheNextPickStartsFromIt) {
  BannerScene s(3);
  s.banners->NewRandomBanner();
  const int index = s.banners->CurrentBannerIndex();
  s.banners->HideRandomBanner();
  EXPECT_TRUE(s.Shown().empty());
  EXPECT_EQ(s.banners->CurrentBannerIndex(), index);
}

TEST(LoadMyBanners, WithNoBannersThereIsNothingToShowOrHide) {
  BannerScene s(0);
  // Two seconds take the scene past the timed pick, so that path meets the empty pool as well as
  // the direct calls below.
  s.t.RunFor(2);
  s.banners->NewRandomBanner();
  s.banners->HideRandomBanner();
  EXPECT_EQ(s.banners->CurrentBannerIndex(), 0);
}

// The plain handler opens the same link as the numbered banner handlers, but without an event.
TEST(LoadMyBanners, TheMainAppsHandlerOpensItsStorePageAndLogsNothing) {
  BannerScene s(1);
  s.banners->OpenKestrumApp();
  EXPECT_EQ(s.urls.Opened(), std::vector<std::string>{kMainLink});
  EXPECT_TRUE(s.analytics.Names().empty());
}

TEST(LoadMyBanners, EachHandlerOpensItsLinkThenLogsItsOwnEvent) {
  // The operation is called by name, so one table can cover every handler.
  struct Case {
    const char* operation;
    std::string link;
    const char* event;
  };
  const Case cases[] = {
      {"OpenKestrumAppBanner16", kMainLink, "click_kestrum_banner16"},
      {"OpenKestrumAppBanner20", kMainLink, "click_kestrum_banner20"},
      {"OpenKestrumAppBanner21", kMainLink, "click_kestrum_banner21"},
      {"OpenKestrumAppBanner22", kMainLink, "click_kestrum_banner22"},
      {"OpenKestrumAppBanner23", kMainLink, "click_kestrum_banner23"},
      {"OpenKestrumAppBanner24", kMainLink, "click_kestrum_banner24"},
      {"OpenSiblingApp1", "market://details?id=com.dovecraft.emotecodes",
       "click_emotecodes_banner"},
      {"OpenSiblingApp2", "market://details?id=com.dovecraft.obbymaps", "click_obbymaps_banner"},
      {"OpenSiblingApp3", "market://details?id=com.dovecraft.petnames", "click_petnames_banner"},
      {"OpenSiblingApp4", "market://details?id=com.dovecraft.skincolors",
       "click_skincolors_banner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // A new scene for each case keeps the recorded events down to the one handler under test.
    BannerScene s(1);
    // The event is logged after the link was opened: by then the opener
    // has it and the analytics has nothing.
    s.t.runtime->Services().Withdraw<engine::UrlOpener>();
    // Stands in for the recording opener and notes, at the moment a link is opened, how many
    // events have been logged. Separate recordings of links and events could not show which came
    // first.
    struct Witness final : engine::UrlOpener {
      explicit Witness(platform::RecordingAnalytics& a) : analytics(a) {}
      void Open(std::string_view url) override {
        opened.emplace_back(url);
        eventsWhenOpened = analytics.Names().size();
      }
      platform::RecordingAnalytics& analytics;
      std::vector<std::string> opened;
      // Starts at a number that cannot match the expected 0, so a handler that never opens its
      // link fails that check too.
      std::size_t eventsWhenOpened = 99;
    } witness(s.analytics);
    s.t.runtime->Services().Provide<engine::UrlOpener>(witness);
    ASSERT_TRUE(s.banners->CallOperation(c.operation));
    EXPECT_EQ(witness.opened, std::vector<std::string>{c.link});
    EXPECT_EQ(witness.eventsWhenOpened, 0u);
    EXPECT_EQ(s.analytics.Names(), std::vector<std::string>{c.event});
    EXPECT_TRUE(s.analytics.Events()[0].parameters.empty());
    // The witness is declared after the scene and so is destroyed before it. Withdrawing it here
    // keeps the runtime from holding a dead opener during its shutdown.
    s.t.runtime->Services().Withdraw<engine::UrlOpener>();
  }
}

TEST(LoadMyBanners, TheLinkBannerOpensItsUrlAsItIsAndLogsTheRobloxClick) {
  BannerScene s(1);
  // The query, the ampersand and the escaped space would each show up any re-encoding or decoding
  // of the address on its way to the opener.
  const std::string url = "https://www.roblox.com/games?ref=wardlux&x=%20y";
  s.banners->OpenUrl(url);
  EXPECT_EQ(s.urls.Opened(), std::vector<std::string>{url});
  EXPECT_EQ(s.analytics.Names(), std::vector<std::string>{"click_roblox_banner"});
}

TEST(LoadMyBanners, ASiblingHandlerWithoutItsAppInTheSettingsDoesNothing) {
  BannerScene s(1);
  // Two entries remain, at indices 0 and 1, so handlers 3 and 4 look for indices 2 and 3 past the
  // end. They must neither open a link nor log a click.
  s.banners->siblingApps.resize(2);
  s.banners->OpenSiblingApp3();
  s.banners->OpenSiblingApp4();
  EXPECT_TRUE(s.urls.Opened().empty());
  EXPECT_TRUE(s.analytics.Names().empty());
}

}  // namespace
}  // namespace wardlux::testing
