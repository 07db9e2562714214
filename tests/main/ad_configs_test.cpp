// The ad networks' settings as their SDKs get them: each network's server
// and scripted misbehaviour, the screen's density, and the consent step's
// server, region and file.

#include "main/wardlux/ad_configs.h"

#include <gtest/gtest.h>

namespace wardlux::testing {
namespace {

// Builds one settings object holding both networks and passes each half, with the same device
// profile, through its own conversion function. The two halves differ in every value, so a
// conversion that read the wrong network's half would fail here.
TEST(AdConfigs, EachNetworkGetsItsOwnSettingsAndTheScreensDensity) {
  app::AdSettings ads;
  // The values are positional: after the server and the three ad units come neverFill, failToShow
  // and the load delay in seconds. The flags are true, false here and false, true below, so
  // swapping the two within one network also shows.
  ads.primary = {"https://ads.example.com/p", "p-banner", "p-inter", "p-reward", true, false, 1.5};
  ads.secondary = {"https://ads.example.net/s", "s-banner", "s-inter", "s-reward", false, true, 4};
  engine::DeviceProfile profile;
  profile.density = 2.625f;

  const platform::primary::MobileAdsConfig primary =
      program::PrimaryAdsConfig(ads.primary, profile);
  EXPECT_EQ(primary.serverUrl, "https://ads.example.com/p");
  EXPECT_TRUE(primary.neverFill);
  EXPECT_FALSE(primary.failToShow);
  EXPECT_EQ(primary.loadDelaySeconds, 1.5);
  // Both networks must report the profile's 2.625, though the field is named pixelsPerDp here and
  // density in the secondary's config.
  EXPECT_FLOAT_EQ(static_cast<float>(primary.pixelsPerDp), 2.625f);

  const platform::secondary::SecondaryAdsConfig secondary =
      program::SecondaryAdsConfig(ads.secondary, profile);
  EXPECT_EQ(secondary.serverUrl, "https://ads.example.net/s");
  EXPECT_FALSE(secondary.neverFill);
  EXPECT_TRUE(secondary.failToShow);
  EXPECT_EQ(secondary.loadDelaySeconds, 4);
  EXPECT_FLOAT_EQ(secondary.density, 2.625f);
}

TEST(AdConfigs, TheConsentStepAsksTheSettingsServerAndKeepsItsFileInTheDataDirectory) {
  app::AdSettings ads;
  ads.consentServerUrl = "https://consent.example.com/region.json";
  ads.consentRequired = false;
  const platform::ConsentSettings consent = program::ConsentSettingsOf(ads, "/data/wardlux");
  EXPECT_EQ(consent.serverUrl, "https://consent.example.com/region.json");
  EXPECT_FALSE(consent.consentRequired);
  // Paths compare by their text, so this check needs no such directory on the disk.
  EXPECT_EQ(consent.dataDirectory, std::filesystem::path("/data/wardlux"));
}

}  // namespace
}  // namespace wardlux::testing
