// AdMob's start-up: the consent step, then the primary SDK, then its three
// ads, each asking for non-personalised ads unless consent is settled; on
// a Russian-language device the secondary network's three ads instead,
// with no consent step and no primary SDK.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log_sinks.h"
#include "tests/app/ads/ad_mob_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::ConsentError;
using platform::ConsentStatus;

// Starts the ads component against a scripted consent service and SDK, then checks what the ad
// server was asked, what was logged and which ads are held. A test arranges the consent outcome,
// adapters or services first, because StartAdMob acts on them at once, and then pumps frames until
// the loads have ended. The parameterised suite runs one check over each outcome of the consent
// step. The plain tests cover the order of the steps, later loads, the Russian branch, absent
// SDKs, the shared instance and the opening of a URL.
class AdMobStartTest : public AdMobFixture {};

// One consent outcome: updatedTo and formFails script the consent service, and the other values
// are what must hold once the primary ads have loaded.
struct ConsentCase {
  const char* name;
  // What the consent server makes the status; none: the update fails.
  std::optional<ConsentStatus> updatedTo;
  // Matters only where the update gives kRequired, since the other outcomes show no form.
  bool formFails = false;
  int formsShown = 0;
  // Differs from updatedTo when a form is answered: kRequired has become kObtained by the time the
  // ads load.
  ConsentStatus statusAtLoads = ConsentStatus::kUnknown;
  int errorLines = 0;
  // True for kUnknown and kRequired, false for kNotRequired and kObtained.
  bool nonPersonalised = true;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const ConsentCase& c, std::ostream* out) {
  *out << c.name;
}

class AdMobConsentTest : public AdMobFixture, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AdMobConsentTest,
       AdsStartWhateverTheConsentStepGivesAndAskForNonPersonalisedAdsUnlessSettled) {
  const ConsentCase& c = GetParam();
  // The script has to be in place before StartAdMob, because the update is asked for in the frame
  // the component starts.
  if (c.updatedTo) {
    consent->SucceedUpdatesWith(*c.updatedTo);
  } else {
    consent->FailUpdatesWith(ConsentError{"The consent server could not be reached"});
  }
  if (c.formFails)
    consent->FailFormsWith(ConsentError{"The consent form could not be shown"});
  StartAdMob();
  // Holds in the failing cases too: an error in the consent step must not keep the ads from
  // loading.
  ASSERT_TRUE(UntilPrimaryLoaded());

  // An assertion rather than an expectation, since the next line indexes the first update.
  ASSERT_EQ(consent->Updates().size(), 1u);
  EXPECT_FALSE(consent->Updates()[0].tagForUnderAgeOfConsent);
  EXPECT_EQ(consent->FormsShown(), c.formsShown);
  EXPECT_EQ(consent->GetConsentStatus(), c.statusAtLoads);
  EXPECT_TRUE(primary->RaisesAdEventsOnMainThread());
  const std::vector<std::string> errors = Lines(engine::LogLevel::kError, "");
  EXPECT_EQ(static_cast<int>(errors.size()), c.errorLines);
  if (c.errorLines > 0) {
    // At most one of the two errors can occur in a case: a failed update leads to no form, so
    // updatedTo alone tells which message is due.
    EXPECT_EQ(errors[0], c.updatedTo ? "The consent form could not be shown"
                                     : "The consent server could not be reached");
  }
  for (const char* path : {kPrimaryBannerPath, kPrimaryInterstitialPath, kPrimaryRewardedPath}) {
    const std::vector<std::string> queries = Queries(path);
    ASSERT_EQ(queries.size(), 1u) << path;
    // Compares both ways: a settled case fails if the parameter is there, just as an unsettled one
    // fails if it is missing.
    EXPECT_EQ(queries[0].ends_with("&npa=1"), c.nonPersonalised) << path << ": " << queries[0];
  }
}

// In RequiredAndAnswered, for example, the update gives kRequired, one form is shown, the status
// becomes kObtained, and all three queries go out without npa=1. In RequiredAndTheFormFails the
// form is also shown once, but the status stays kRequired, one error is logged and the queries
// carry npa=1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdMobConsentTest,
    ::testing::Values(ConsentCase{"UpdateFails", std::nullopt, false, 0, ConsentStatus::kUnknown, 1,
                                  true},
                      ConsentCase{"NotRequired", ConsentStatus::kNotRequired, false, 0,
                                  ConsentStatus::kNotRequired, 0, false},
                      ConsentCase{"RequiredAndAnswered", ConsentStatus::kRequired, false, 1,
                                  ConsentStatus::kObtained, 0, false},
                      ConsentCase{"RequiredAndTheFormFails", ConsentStatus::kRequired, true, 1,
                                  ConsentStatus::kRequired, 1, true},
                      ConsentCase{"ObtainedInAnEarlierRun", ConsentStatus::kObtained, false, 0,
                                  ConsentStatus::kObtained, 0, false}),
    [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(AdMobStartTest, EachStepStartsFromThePreviousOnesCompletionAndTheAdaptersAreLogged) {
  platform::primary::MobileAdsConfig config = PrimaryConfig();
  config.adapters = {{"WardluxAdServer", true}, {"SlowNetwork", false}, {"Other", true}};
  // The SDK is restarted before the component exists, so that the start-up reports these adapters.
  RestartPrimary(config);
  StartAdMob();
  // This check and the three after it look at the state right after StartAdMob returns. Running
  // more frames before them would let the later steps begin and make the checks fail.
  EXPECT_EQ(consent->Updates().size(), 1u) << "asked in the frame the component starts";
  EXPECT_EQ(consent->FormsShown(), 0) << "not before the update completed";
  EXPECT_FALSE(primary->RaisesAdEventsOnMainThread()) << "not before the consent step ended";
  EXPECT_EQ(ads->InFlightCount(), 0);
  ASSERT_TRUE(UntilPrimaryLoaded());
  // The lines follow the order of the configuration. SlowNetwork is not ready, yet the ads above
  // have loaded, so one late adapter does not hold up the start.
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Adapter: "),
            (std::vector<std::string>{"Adapter: WardluxAdServer is initialized.",
                                      "Adapter: SlowNetwork not ready.",
                                      "Adapter: Other is initialized."}));
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Loading the rewarded ad."),
            std::vector<std::string>{"Loading the rewarded ad."});
  EXPECT_EQ(Requests(kBannerPath) + Requests(kInterstitialPath) + Requests(kRewardedPath), 0)
      << "the secondary network is not asked while the primary fills";
  EXPECT_EQ(yandex->banner, nullptr);
}

TEST_F(AdMobStartTest, EveryLoadReadsTheConsentStatusOfItsOwnMoment) {
  // Leaves the status at kUnknown, so the loads of the start-up ask for non-personalised ads.
  consent->FailUpdatesWith(ConsentError{"The consent server could not be reached"});
  StartAdMob();
  ASSERT_TRUE(UntilPrimaryLoaded());
  // Changes the status alone, with no new update or form, so only a fresh read at load time can
  // make the second query differ.
  consent->SetStatus(ConsentStatus::kObtained);
  admob->LoadInterstitialAd();
  ASSERT_TRUE(PumpUntil([&] { return admob->interstitialAd != nullptr; }));
  const std::vector<std::string> queries = Queries(kPrimaryInterstitialPath);
  // The queries are in the order they were made: the first is from the start-up, the second from
  // the explicit load above.
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_TRUE(queries[0].ends_with("&npa=1"));
  EXPECT_FALSE(queries[1].ends_with("&npa=1")) << queries[1];
}

TEST_F(AdMobStartTest, ARussianDeviceAsksTheSecondaryNetworkForAllThreeAndNothingOfThePrimary) {
  StartAdMob("Russian");
  EXPECT_TRUE(consent->Updates().empty());
  EXPECT_EQ(consent->FormsShown(), 0);
  // Waits for the three ads and also for no request in flight, so that the counts below are final.
  ASSERT_TRUE(PumpUntil([&] {
    return yandex->banner && slot->IsShown() && yandex->GetRequestedInterstitial() &&
           yandex->rewardedAd && ads->InFlightCount() == 0;
  }));
  EXPECT_EQ(Requests(kBannerPath), 1);
  EXPECT_EQ(Requests(kInterstitialPath), 1);
  EXPECT_EQ(Requests(kRewardedPath), 1);
  // Goes through the whole server log rather than three known paths, so a request for anything
  // under the primary's prefix is caught.
  for (const tools::LoggedRequest& request : Server().Log())
    EXPECT_FALSE(request.path.starts_with("/ads/primary/")) << request.path;
  EXPECT_FALSE(primary->RaisesAdEventsOnMainThread()) << "the primary SDK is never started";
  EXPECT_TRUE(Lines(engine::LogLevel::kInfo, "Adapter: ").empty());
  EXPECT_EQ(admob->bannerAd, nullptr);
  EXPECT_EQ(admob->interstitialAd, nullptr);
  EXPECT_EQ(admob->rewardedAd, nullptr);
}

TEST_F(AdMobStartTest, WithoutTheAdSdksEveryOperationDoesNothing) {
  // Withdrawn before StartAdMob, so the component never finds either SDK.
  Runtime().Services().Withdraw<platform::primary::MobileAds>();
  Runtime().Services().Withdraw<platform::secondary::SecondaryAds>();
  // Both languages are needed, because each leads to a different network's branch.
  for (const char* language : {"English", "Russian"}) {
    StartAdMob(language);
    Frames(5);
    int rewards = 0;
    // The callback only counts: with no ad to watch, no reward may be given.
    admob->ShowRewardedAdWithCallback([&] { ++rewards; });
    admob->ShowRewardedAd();
    admob->ShowInterstitialAd();
    admob->LoadInterstitialAd();
    admob->LoadRewardedAd();
    admob->DestroyBannerAd();
    admob->DestroyInterstitialAd();
    // Time for a delayed request to reach the server log, which has to be empty at the end.
    RunFor(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(admob->bannerAd, nullptr);
  }
  EXPECT_TRUE(Server().Log().empty());
  // Put back for the fixture's own teardown.
  Runtime().Services().Provide(*primary);
  Runtime().Services().Provide(*sdk);
}

TEST_F(AdMobStartTest, TheLastComponentCreatedIsTheInstance) {
  app::AdMob& first = StartAdMob();
  EXPECT_EQ(app::AdMob::instance.Get(), &first);
  app::AdMob& second = StartAdMob();
  EXPECT_EQ(app::AdMob::instance.Get(), &second);
  // Rules out that StartAdMob handed back the same component twice, which would make the check
  // before it prove nothing.
  EXPECT_NE(&first, &second);
}

TEST_F(AdMobStartTest, OpenUrlHandsTheUrlToTheSystem) {
  StartAdMob();
  admob->OpenUrl("https://example.org/privacy?from=app");
  ASSERT_EQ(urls.Opened().size(), 1u);
  // The query string has to arrive unchanged along with the rest of the URL.
  EXPECT_EQ(urls.Opened()[0], "https://example.org/privacy?from=app");
}

}  // namespace
}  // namespace wardlux::testing
