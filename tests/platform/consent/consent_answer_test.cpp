// The consent server's answer: what it says, and every shape that is not
// an answer, with the message that names the fault.

#include "platform/consent/consent_answer.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

// Feeds response bodies to the parser and checks either the decision or the start of the error
// message. One table drives a single parameterized test, and the optional decision selects the
// branch: with a value the parse must succeed, without one it must fail. An empty error text asks
// just for a failure, since every message starts with the empty string. Members the parser does
// not know are accepted, while a null decision counts as a missing one.
struct AnswerCase {
  const char* name;
  const char* text;
  // The answer read, or none for an error.
  std::optional<bool> consentRequired;
  // For an error, the start of its message.
  const char* error = "";
};

// GoogleTest finds this function by the argument's type and prints the case's name in its reports
// instead of the raw fields.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.name;
}

class ConsentAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ConsentAnswerTest, ReadsTheServersDecisionOrSaysWhatIsWrong) {
  const AnswerCase& c = GetParam();
  engine::Result<platform::ConsentAnswer> answer = platform::ParseConsentAnswer(c.text);
  // Tests whether an answer is expected at all, not what it is: the "not required" case holds
  // false and still belongs in this branch.
  if (c.consentRequired) {
    ASSERT_TRUE(answer.Ok()) << answer.ErrorMessage();
    EXPECT_EQ(answer->consentRequired, *c.consentRequired);
  } else {
    ASSERT_FALSE(answer.Ok());
    EXPECT_TRUE(answer.ErrorMessage().starts_with(c.error)) << answer.ErrorMessage();
  }
}

// Names with spaces are not valid in GoogleTest, so the readable case names pass through
// TestCaseName first.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentAnswerTest,
    ::testing::Values(AnswerCase{"required", R"({"consentRequired":true})", true},
                      AnswerCase{"not required", R"({"consentRequired":false})", false},
                      AnswerCase{"with more members",
                                 R"({"region":"EEA","consentRequired":true,"v":[1]})", true},
                      AnswerCase{"missing member", R"({"region":"EEA"})", std::nullopt,
                                 "consentRequired: missing"},
                      AnswerCase{"null member", R"({"consentRequired":null})", std::nullopt,
                                 "consentRequired: missing"},
                      AnswerCase{"string member", R"({"consentRequired":"yes"})", std::nullopt,
                                 "consentRequired: "},
                      AnswerCase{"not JSON", "<html>Bad gateway</html>", std::nullopt, ""},
                      AnswerCase{"empty body", "", std::nullopt, ""},
                      AnswerCase{"an array", "[true]", std::nullopt, ""}),
    [](const auto& info) { return TestCaseName(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
