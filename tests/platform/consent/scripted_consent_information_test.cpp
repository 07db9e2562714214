// The scripted consent SDK that tests of its callers use: completions a
// frame later, as scripted, and a record of what was asked.

#include "platform/consent/scripted_consent_information.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using platform::ConsentStatus;

// Plays a whole consent flow on the scripted service: an update that succeeds, a form that is
// answered, a second request without a form, and an update that fails. Each outcome is scripted
// before its call, and each callback runs only when the next frame is pumped, so callers under
// test meet the same delay as with the real service.
TEST(ScriptedConsentInformationTest, RunsTheScriptOneFrameAfterEachCall) {
  TestRuntime t;
  platform::ScriptedConsentInformation consent(*t.runtime);
  // Constructing the scripted service is enough to register it with the runtime, where callers
  // look it up.
  EXPECT_EQ(&t.runtime->Services().Get<platform::ConsentInformation>(), &consent);

  int updated = 0;
  consent.SucceedUpdatesWith(ConsentStatus::kRequired);
  consent.Update(
      {true}, [&] { ++updated; }, [](const platform::ConsentError&) {});
  EXPECT_EQ(updated, 0);
  // The scripted status also waits for the frame and does not change at the call.
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::kUnknown);
  t.Frames(1);
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::kRequired);
  ASSERT_EQ(consent.Updates().size(), 1u);
  EXPECT_TRUE(consent.Updates()[0].tagForUnderAgeOfConsent);

  int dismissed = 0;
  consent.LoadAndShowConsentFormIfRequired([&](std::optional<platform::ConsentError> error) {
    EXPECT_FALSE(error.has_value());
    ++dismissed;
  });
  t.Frames(1);
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(consent.FormsShown(), 1);
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::kObtained);

  // Obtained: no form the second time.
  consent.LoadAndShowConsentFormIfRequired(
      [&](std::optional<platform::ConsentError>) { ++dismissed; });
  t.Frames(1);
  EXPECT_EQ(dismissed, 2);
  EXPECT_EQ(consent.FormsShown(), 1);

  std::optional<platform::ConsentError> failed;
  consent.FailUpdatesWith({"no network"});
  consent.Update(
      {}, [] { ADD_FAILURE(); }, [&](platform::ConsentError error) { failed = error; });
  t.Frames(1);
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(failed->message, "no network");
  // The failure reaches the caller but leaves the obtained status as it was.
  EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::kObtained);
}

}  // namespace
}  // namespace wardlux::testing
