// The ads of a real run, headless, against the loopback content server's
// sample ad servers, on a phone of each language: the banner on the app
// panel, a rewarded ad shown from its control's entry point and watched to
// the end of its countdown, and what the dump says of them. A device in
// English answers the consent form first and gets the primary network's
// ads, asked for as non-personalised once the user has said no; one in
// Russian has no consent step and gets the secondary network's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "tests/main/program_fixture.h"
#include "tests/support/loopback_content_server.h"

namespace wardlux::testing {
namespace {

const std::string kStart = "Canvas/SafeArea/Intro/StartButton";
const std::string kHome = "Canvas/SafeArea/GameApp/TopBar/HomeButton";

struct Profile {
  const char* language;
  const char* network;
  // The object whose component shows that network's rewarded ad.
  const char* rewardedControl;
  bool asksConsent;
};

void PrintTo(const Profile& profile, std::ostream* out) {
  *out << profile.language;
}

class AdsScenarioTest : public ProgramFixture, public ::testing::WithParamInterface<Profile> {
 protected:
  void SetUp() override { StartContentServer(); }

  std::string ScriptFor(const Profile& profile) const {
    std::string script = "until-scene Main timeout 20\n";
    if (profile.asksConsent) {
      script +=
          "until ConsentForm/DoNotConsent timeout 20\n"
          "screenshot consent.png\n"
          "tap ConsentForm/DoNotConsent\n"
          "until ConsentForm gone\n";
    }
    script += "tap " + kStart +
              "\n"
              "until AdBanner/Creative timeout 20\n"
              // The rewarded ad loads beside the banner.
              "wait 3\n"
              "screenshot banner.png\n"
              "dump banner.json\n"
              "call " +
              std::string(profile.rewardedControl) +
              " ShowRewardedAd\n"
              "until AdOverlay/Countdown timeout 10\n"
              "screenshot overlay.png\n"
              "dump overlay.json\n"
              "wait-ad\n"
              "screenshot watched.png\n"
              "dump watched.json\n"
              "close-ad\n"
              "until AdOverlay gone\n"
              "frames 2\n"
              "dump closed.json\n"
              "quit\n";
    return script;
  }

  void ExpectPicture(const std::string& name) {
    auto bytes = engine::ReadBinaryFile(dir / "out" / name);
    ASSERT_TRUE(bytes.Ok()) << name;
    auto picture = engine::DecodePicture(*bytes);
    ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
    EXPECT_EQ((*picture)->Width(), 1080);
    EXPECT_EQ((*picture)->Height(), 2400);
    // Kept for a look at them, when asked.
    if (const char* keep = std::getenv("WARDLUX_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(
          dir / "out" / name,
          std::filesystem::path(keep) / (std::string("ads_") + GetParam().language + "_" + name),
          std::filesystem::copy_options::overwrite_existing);
    }
  }
};

TEST_P(AdsScenarioTest, TheBannerAndARewardedAdWatchedToItsEnd) {
  const Profile& profile = GetParam();
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "phone.json",
                                  "{\"systemLanguage\": \"" + std::string(profile.language) + "\"}")
          .Ok());
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(), {"--headless", "--device", (dir / "phone.json").string(),
                                     "--script", Script("ads.script", ScriptFor(profile))});
  ASSERT_EQ(Run(arguments), 0) << Stderr();

  const engine::DumpRecord banner = ReadDump("banner.json");
  ASSERT_TRUE(banner.ads.has_value());
  ASSERT_TRUE(banner.ads->banner.has_value());
  EXPECT_EQ(banner.ads->banner->network, profile.network);
  EXPECT_TRUE(banner.ads->banner->shown);
  EXPECT_FALSE(banner.ads->overlay.has_value());

  const engine::DumpRecord overlay = ReadDump("overlay.json");
  ASSERT_TRUE(overlay.ads && overlay.ads->overlay);
  EXPECT_EQ(overlay.ads->overlay->network, profile.network);
  EXPECT_EQ(overlay.ads->overlay->kind, "rewarded");
  EXPECT_GT(overlay.ads->overlay->secondsLeft, 0);

  const engine::DumpRecord watched = ReadDump("watched.json");
  ASSERT_TRUE(watched.ads && watched.ads->overlay);
  EXPECT_EQ(watched.ads->overlay->secondsLeft, 0);
  EXPECT_TRUE(watched.ads->overlay->canClose);

  const engine::DumpRecord closed = ReadDump("closed.json");
  ASSERT_TRUE(closed.ads.has_value());
  EXPECT_FALSE(closed.ads->overlay.has_value());
  int rewardedRequests = 0;
  for (const engine::DumpAdRequest& request : closed.ads->requests) {
    SCOPED_TRACE(request.kind);
    EXPECT_EQ(request.network, profile.network) << "one network for the whole run";
    rewardedRequests += request.kind == "rewarded";
    std::string nonPersonalised;
    for (const engine::DumpAdExtra& extra : request.extras) {
      if (extra.key == "npa")
        nonPersonalised = extra.value;
    }
    // The user said no on the form, so primary ads are non-personalised.
    EXPECT_EQ(nonPersonalised, profile.asksConsent ? "1" : "");
  }
  EXPECT_EQ(rewardedRequests, 2) << "the next rewarded ad is asked for once this one closed";
  if (profile.asksConsent) {
    ASSERT_TRUE(closed.ads->consent.has_value());
    EXPECT_EQ(closed.ads->consent->status, "obtained");
    EXPECT_EQ(closed.ads->consent->choice, "doNotConsent");
    ExpectPicture("consent.png");
  } else if (closed.ads->consent) {
    EXPECT_EQ(closed.ads->consent->status, "unknown") << "never asked";
  }
  for (const char* name : {"banner.png", "overlay.png", "watched.png"})
    ExpectPicture(name);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, AdsScenarioTest,
    ::testing::Values(Profile{"English", "primary", "Services/Ads/Primary", true},
                      Profile{"Russian", "secondary", "Services/Ads/Secondary", false}),
    [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace wardlux::testing
