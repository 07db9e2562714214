// The consent information update against the loopback content server:
// how the server's answer and the setting make the status, the failures
// with their messages, the status kept across runs, and the consent file
// damaged or out of reach.

#include "platform/consent/consent_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/platform/consent/consent_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::ConsentStatus;

// Runs updates of the consent service against the loopback server and checks what they leave
// behind: the completion, the status, the bytes of the consent file and the errors logged. The
// file on disk and the settings must be ready before StartService, which reads them, while the
// server's answer and its fault rules may change between one update and the next. The file tests
// depend on this to play an earlier run first and then a change of the server's mind.
class ConsentServiceTest : public ConsentFixture {};

// The form's tests have an AnswerCase with other members. The unnamed namespace keeps the two
// types and their PrintTo functions apart in one test program.
struct AnswerCase {
  const char* name;
  bool serverRequires;
  bool settingRequires;
  ConsentStatus status;
  const char* fileBytes;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.name;
}

class ConsentUpdateTest : public ConsentFixture,
                          public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentUpdateTest, MakesTheStatusFromTheAnswerAndTheSettingAndKeepsIt) {
  const AnswerCase& c = GetParam();
  WriteAnswer(c.serverRequires);
  platform::ConsentSettings settings = Settings();
  // Settings() returns by value, so this changes the copy handed to StartService and nothing the
  // other cases use.
  settings.consentRequired = c.settingRequires;
  StartService(settings);
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kUnknown);

  Completions done = UpdateAndWait();
  EXPECT_EQ(done.successes, 1);
  EXPECT_EQ(done.failures, 0);
  ASSERT_EQ(done.Count(), 1);
  // The completion must not run inside the call to Update, even when the answer comes quickly.
  // Callers may rely on a later frame.
  EXPECT_GT(done.completedInFrames[0], done.calledInFrame);
  EXPECT_TRUE(done.allOnTheCallingThread);
  EXPECT_EQ(service->GetConsentStatus(), c.status);
  // No choice has been made here, so the file holds the status alone, without a choice key.
  EXPECT_EQ(FileBytes(), c.fileBytes);
  // One request in every case: the server is asked even when the setting already waives consent.
  EXPECT_EQ(Server().Log().size(), 1u);
  EXPECT_EQ(Errors(), 0u);
}

// Consent is required only when the server and the setting both say so. If either says no, the
// status is not required.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentUpdateTest,
    ::testing::Values(AnswerCase{"server requires it", true, true, ConsentStatus::kRequired,
                                 R"({"status":"required"})"},
                      AnswerCase{"server lets the user go", false, true,
                                 ConsentStatus::kNotRequired, R"({"status":"notRequired"})"},
                      AnswerCase{"setting waives it", true, false, ConsentStatus::kNotRequired,
                                 R"({"status":"notRequired"})"},
                      AnswerCase{"neither requires it", false, false, ConsentStatus::kNotRequired,
                                 R"({"status":"notRequired"})"}),
    [](const auto& info) { return TestCaseName(info.param.name); });

struct FailureCase {
  const char* name;
  // The answer's body, and what the server does instead of serving it.
  const char* body;
  // Empty when the body is served as it stands. The failure then has to come from reading the body
  // and not from the transfer.
  std::optional<tools::FaultAction> action;
  // The message's start after the URL, and a part it must hold.
  const char* messageStart;
  const char* messagePart;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class ConsentUpdateFailureTest : public ConsentFixture,
                                 public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConsentUpdateFailureTest, FailsWithAMessageAndLeavesTheStatus) {
  const FailureCase& c = GetParam();
  WriteAnswerBody(c.body);
  if (c.action) {
    // Filled in the same way for every action. The status of 500 is what the server error case
    // looks for in its message.
    tools::FaultRule rule;
    rule.path = kAnswerPath;
    rule.action = *c.action;
    rule.status = 500;
    rule.body = "down for maintenance";
    SetRules({rule});
  }
  StartService();

  Completions done = UpdateAndWait();
  EXPECT_EQ(done.successes, 0);
  EXPECT_EQ(done.failures, 1);
  ASSERT_EQ(done.Count(), 1);
  EXPECT_GT(done.completedInFrames[0], done.calledInFrame);
  ASSERT_TRUE(done.error.has_value());
  const std::string url = Settings().serverUrl;
  const std::string& message = done.error->message;
  // The prefix ends in a blank and the URL follows directly, so this checks the kind of failure
  // and the address together. The rest of the message is only searched for a part, as its wording
  // depends on the cause.
  EXPECT_TRUE(message.starts_with(std::string(c.messageStart) + url)) << message;
  EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kUnknown);
  // A failed update must not write the unknown status out, so no file appears.
  EXPECT_FALSE(std::filesystem::exists(FilePath()));
  // Saying so is the caller's affair.
  EXPECT_EQ(Errors(), 0u);
}

// The two beginnings separate the stages of an update: the first is for an answer that did not
// arrive whole, the second for one that arrived but holds no usable decision.
constexpr const char* kNotUpdated = "The consent information could not be updated from ";
constexpr const char* kNotUnderstood = "The consent information from ";

// The first three cases send a good body and spoil the transfer, so a body cut short counts as not
// updated. The last three transfer well and fail on content: no JSON, a missing key, and a string
// where a boolean belongs.
INSTANTIATE_TEST_SUITE_P(
    Failures, ConsentUpdateFailureTest,
    ::testing::Values(FailureCase{"server error", R"({"consentRequired":true})",
                                  tools::FaultAction::kStatus, kNotUpdated, "500"},
                      FailureCase{"connection dropped", R"({"consentRequired":true})",
                                  tools::FaultAction::kClose, kNotUpdated, ": "},
                      FailureCase{"body cut short", R"({"consentRequired":true})",
                                  tools::FaultAction::kTruncate, kNotUpdated, ": "},
                      FailureCase{"not JSON", "<html>maintenance</html>", std::nullopt,
                                  kNotUnderstood, " is not understood: "},
                      FailureCase{"no decision", R"({"region":"EEA"})", std::nullopt,
                                  kNotUnderstood, "is not understood: consentRequired: missing"},
                      FailureCase{"decision of the wrong type", R"({"consentRequired":"yes"})",
                                  std::nullopt, kNotUnderstood,
                                  "is not understood: consentRequired: "}),
    [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(ConsentServiceTest, NoServerAtAllFailsTheUpdate) {
  // The content server does hold a good answer, so a success here would mean that the address in
  // the settings was ignored.
  WriteAnswer(true);
  platform::ConsentSettings settings = Settings();
  // Nothing normally listens on port 1 of the loopback address, so the connection itself fails.
  settings.serverUrl = "https://127.0.0.1:1/ads/consent.json";
  StartService(settings);
  Completions done = UpdateAndWait();
  EXPECT_EQ(done.failures, 1);
  ASSERT_TRUE(done.error.has_value());
  EXPECT_TRUE(done.error->message.starts_with(kNotUpdated + settings.serverUrl + ": "))
      << done.error->message;
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kUnknown);
}

TEST_F(ConsentServiceTest, UpdatesAskedForTogetherShareOneRequest) {
  WriteAnswer(true);
  tools::FaultRule slow;
  slow.path = kAnswerPath;
  // Holds the first answer back for 100 ms, so that the second Update surely comes while the
  // request is still under way.
  slow.delayMs = 100;
  SetRules({slow});
  StartService();
  int successes = 0;
  service->Update(
      {}, [&] { ++successes; }, [](const platform::ConsentError&) { ADD_FAILURE(); });
  service->Update(
      {}, [&] { ++successes; }, [](const platform::ConsentError&) { ADD_FAILURE(); });
  EXPECT_TRUE(PumpUntil([&] { return successes == 2; }));
  // Both callers were told of the success, yet the server saw a single request: the second call
  // joined the first.
  EXPECT_EQ(Server().Log().size(), 1u);
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kRequired);
}

TEST_F(ConsentServiceTest, AStatusFromAnEarlierRunCountsBeforeAnyUpdateAndAfterAFailedOne) {
  std::ofstream(FilePath()) << R"({"status":"obtained","choice":"doNotConsent"})";
  StartService();
  // Read straight after the start, before any request, so it can only come from the file.
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kObtained);
  EXPECT_EQ(service->Choice(), platform::ConsentChoice::kDoNotConsent);

  tools::FaultRule down;
  down.path = kAnswerPath;
  down.action = tools::FaultAction::kStatus;
  SetRules({down});
  EXPECT_EQ(UpdateAndWait().failures, 1);
  // The failed update neither clears the status nor sets it back to unknown.
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kObtained);

  // An answer given once is not asked for again while consent stays
  // required.
  SetRules({});
  WriteAnswer(true);
  EXPECT_EQ(UpdateAndWait().successes, 1);
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kObtained);
  EXPECT_EQ(FileBytes(), R"({"status":"obtained","choice":"doNotConsent"})");
}

TEST_F(ConsentServiceTest, AnAnswerOutsideTheConsentRegionsIsKeptForTheAdsSdk) {
  std::ofstream(FilePath()) << R"({"status":"obtained","choice":"consent"})";
  WriteAnswer(false);
  StartService();
  EXPECT_EQ(UpdateAndWait().successes, 1);
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kNotRequired);
  // Only the status gives way to the server's answer. The choice stays, in memory and in the file.
  EXPECT_EQ(service->Choice(), platform::ConsentChoice::kConsent);
  EXPECT_EQ(FileBytes(), R"({"status":"notRequired","choice":"consent"})");

  // Back in a consent region, the user is asked again.
  WriteAnswer(true);
  EXPECT_EQ(UpdateAndWait().successes, 1);
  // A kept choice alone does not count as obtained. From obtained, a server that requires consent
  // changes nothing, but from not required it leads back to required.
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kRequired);
}

TEST_F(ConsentServiceTest, DamagedFileStartsUnknownAndIsKeptAsideByTheFirstSave) {
  // JSON that breaks off in the middle, as a half-written file would.
  std::ofstream(FilePath()) << R"({"status":)";
  WriteAnswer(true);
  StartService();
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kUnknown);
  // Starting over a damaged file logs nothing yet. The single error comes with the save, when the
  // old bytes are moved aside.
  EXPECT_EQ(Errors(), 0u);

  EXPECT_EQ(UpdateAndWait().successes, 1);
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kRequired);
  EXPECT_EQ(FileBytes(), R"({"status":"required"})");
  std::ifstream kept(dataDir / "consent.json.unreadable");
  std::string keptBytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(keptBytes, R"({"status":)");
  // Matched only up to the opening bracket, because the reason inside it depends on what went
  // wrong.
  EXPECT_EQ(t->capture->CountStartingWith(
                engine::LogLevel::kError,
                "The consent file " + FilePath().string() + " could not be read ("),
            1u);
  EXPECT_EQ(Errors(), 1u);
}

TEST_F(ConsentServiceTest, FileThatCannotBeReadIsLeftAloneAndTheStatusLivesInMemory) {
  // A directory in the file's place can be neither read as a file nor replaced by one. Unlike
  // damaged content, it is reported at the start and not at the first save.
  std::filesystem::create_directory(FilePath());
  WriteAnswer(true);
  StartService();
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kUnknown);
  EXPECT_EQ(t->capture->CountStartingWith(
                engine::LogLevel::kError,
                "The consent file " + FilePath().string() + " could not be read ("),
            1u);

  EXPECT_EQ(UpdateAndWait().successes, 1);
  EXPECT_EQ(service->GetConsentStatus(), ConsentStatus::kRequired);
  EXPECT_TRUE(std::filesystem::is_directory(FilePath()));
  // Still empty, so the update did not leave a partly written file inside the directory either.
  EXPECT_TRUE(std::filesystem::is_empty(FilePath()));
  EXPECT_FALSE(std::filesystem::exists(dataDir / "consent.json.unreadable"));
  // Said once, when the file was read, not again at every change.
  EXPECT_EQ(Errors(), 1u);
}

}  // namespace
}  // namespace wardlux::testing
