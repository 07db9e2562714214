// Both ad networks' SDKs on one phone screen, as the program makes them:
// one banner slot and one full-screen overlay for the two. A full-screen ad
// of one network cannot be shown while the other's covers the screen, and
// a banner of one network replaces the other's in the slot, the SDK that
// lost the slot leaving the other's banner alone.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/ads/primary/banner_view.h"
#include "platform/ads/primary/interstitial_ad.h"
#include "platform/ads/primary/mobile_ads.h"
#include "platform/ads/secondary/banner.h"
#include "platform/ads/secondary/interstitial.h"
#include "tests/platform/ads/two_networks_fixture.h"

namespace wardlux::testing {
namespace {

class TwoNetworksTest : public TwoNetworksFixture {};

struct CoverCase {
  const char* name;
  // The network whose interstitial is shown first and covers the screen.
  bool primaryCovers;
};

void PrintTo(const CoverCase& c, std::ostream* out) {
  *out << c.name;
}

class CoveredScreenTest : public TwoNetworksTest,
                          public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredScreenTest, AFullScreenAdCannotShowWhileTheOtherNetworksCoversTheScreen) {
  LoadPrimaryInterstitial();
  LoadSecondaryInterstitial();
  const bool primaryCovers = GetParam().primaryCovers;
  const std::string covering = primaryCovers ? "primary" : "secondary";
  const std::string refused = primaryCovers ? "secondary" : "primary";
  if (primaryCovers) {
    primaryInterstitial->Show();
  } else {
    secondaryInterstitial->Show();
  }
  ASSERT_NE(overlay->Current(), nullptr);
  const platform::FullScreenAd* shown = overlay->Current();
  if (primaryCovers) {
    secondaryInterstitial->Show();
  } else {
    primaryInterstitial->Show();
  }
  const std::string failure = refused + " failed to show: Another ad is on screen";
  ASSERT_TRUE(PumpUntilDelivered(failure)) << ::testing::PrintToString(events.names);
  EXPECT_EQ(events.Count(primaryCovers ? "primary opened" : "secondary shown"), 1);
  EXPECT_EQ(events.Count(primaryCovers ? "secondary shown" : "primary opened"), 0);
  // The covering ad is still the one up, whole.
  EXPECT_EQ(overlay->Current(), shown);
  EXPECT_EQ(overlay->Current()->Source().network, covering);
  EXPECT_EQ(overlay->Current()->Source().unitId,
            primaryCovers ? kPrimaryInterstitialUnit : kSecondaryInterstitialUnit);
  int overlays = 0;
  for (const auto& root : Runtime().PersistentScene().Roots())
    overlays += root->Name() == platform::AdOverlay::kRootName && root->ActiveSelf();
  EXPECT_EQ(overlays, 1);

  // The refused ad is spent, as a shown one would be: once the screen is
  // free it still does not show, and the primary SDK says it cannot.
  ASSERT_TRUE(PumpUntil([&] { return overlay->CanClose(); }));
  overlay->Close();
  Frames(2);
  ASSERT_EQ(overlay->Current(), nullptr);
  if (!primaryCovers) {
    EXPECT_FALSE(primaryInterstitial->CanShowAd());
  }
  if (primaryCovers) {
    secondaryInterstitial->Show();
  } else {
    primaryInterstitial->Show();
  }
  ASSERT_TRUE(PumpUntilDelivered(refused + " failed to show: The ad already failed to show"))
      << ::testing::PrintToString(events.names);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(events.Count(primaryCovers ? "secondary shown" : "primary opened"), 0);
}

INSTANTIATE_TEST_SUITE_P(Networks, CoveredScreenTest,
                         ::testing::Values(CoverCase{"PrimaryCovers", true},
                                           CoverCase{"SecondaryCovers", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlotCase {
  const char* name;
  // The network whose banner goes into the slot first.
  bool primaryFirst;
};

void PrintTo(const SlotCase& c, std::ostream* out) {
  *out << c.name;
}

class SharedSlotTest : public TwoNetworksTest, public ::testing::WithParamInterface<SlotCase> {
 protected:
  struct Network {
    std::string holder;
    std::function<void()> show;
    std::function<void()> destroy;
    std::function<void()> end;
  };
  Network Primary() {
    return {std::string("primary ") + kPrimaryBannerUnit, [this] { primaryBanner->Show(); },
            [this] { primaryBanner->Destroy(); }, [this] { primary.reset(); }};
  }
  Network Secondary() {
    return {std::string("secondary ") + kSecondaryBannerUnit, [this] { secondaryBanner->Show(); },
            [this] { secondaryBanner->Destroy(); }, [this] { sdk.reset(); }};
  }
};

TEST_P(SharedSlotTest, BannersOfTheTwoNetworksReplaceEachOtherAndTheLoserLeavesTheOtherAlone) {
  const bool primaryFirst = GetParam().primaryFirst;
  const Network first = primaryFirst ? Primary() : Secondary();
  const Network second = primaryFirst ? Secondary() : Primary();
  if (primaryFirst) {
    ShowPrimaryBanner();
  } else {
    ShowSecondaryBanner();
  }
  EXPECT_EQ(SlotHolder(), first.holder);
  if (primaryFirst) {
    ShowSecondaryBanner();
  } else {
    ShowPrimaryBanner();
  }
  EXPECT_EQ(SlotHolder(), second.holder);
  EXPECT_TRUE(slot->IsShown());
  Frames(1);
  EXPECT_EQ(BannersOnScreen(), 1);

  // A show takes the slot back with the banner's own creative, rather than
  // showing again whatever the slot holds.
  first.show();
  EXPECT_EQ(SlotHolder(), first.holder);
  second.show();
  EXPECT_EQ(SlotHolder(), second.holder);

  // The network that lost the slot removes nothing of the other's, neither
  // destroying its banner nor going itself.
  first.destroy();
  EXPECT_EQ(SlotHolder(), second.holder);
  EXPECT_TRUE(slot->IsShown());
  first.end();
  EXPECT_EQ(SlotHolder(), second.holder);
  EXPECT_TRUE(slot->IsShown());
  Frames(2);
  EXPECT_EQ(BannersOnScreen(), 1);

  // The holder's own end empties the slot.
  second.destroy();
  EXPECT_FALSE(slot->HasBanner());
  EXPECT_EQ(SlotHolder(), "");
}

INSTANTIATE_TEST_SUITE_P(Networks, SharedSlotTest,
                         ::testing::Values(SlotCase{"PrimaryFirst", true},
                                           SlotCase{"SecondaryFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoNetworksTest, AnSdkThatGoesTakesItsOwnBannerOutOfTheSlot) {
  ShowSecondaryBanner();
  ShowPrimaryBanner();
  ASSERT_EQ(SlotHolder(), std::string("primary ") + kPrimaryBannerUnit);
  primary.reset();
  EXPECT_FALSE(slot->HasBanner());
  ShowSecondaryBanner();
  ASSERT_EQ(SlotHolder(), std::string("secondary ") + kSecondaryBannerUnit);
  sdk.reset();
  EXPECT_FALSE(slot->HasBanner());
}

}  // namespace
}  // namespace wardlux::testing
