// The ad answer parser: fills of each kind, no fill, and a table of answers
// that must be refused as malformed rather than shown.

#include "platform/ads/ad_answer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::AdKind;
using platform::AdLoadErrorKind;

// Hands answer texts, with the kind of ad that was asked for, to ParseAdAnswer, which gives back a
// variant: the parsed ad or a load error. The good answer below is the model for the rest.
// RewardedWith() rebuilds it with one member changed or left out, so a refusal in the table can be
// put down to that member. The table then checks the error's kind and looks for a telling word in
// its message.
constexpr const char* kRewardedFill =
    R"({"status":"fill","kind":"rewarded","pictureUrl":"https://content.wardlux.com/ads/r.png",)"
    R"("clickUrl":"https://content.wardlux.com/ads/click/r","width":360,"height":640,)"
    R"("watchSeconds":15,"network":"extra members are ignored"})";

TEST(AdAnswer, AFillNamesThePictureTheClickTheSizeAndTheWatchTime) {
  auto parsed = platform::ParseAdAnswer(kRewardedFill, AdKind::kRewarded);
  // get_if gives null when the variant holds the error instead. The std::get in the failure text
  // is evaluated just when the assertion fails, so it does not throw on a good answer.
  const platform::AdAnswer* answer = std::get_if<platform::AdAnswer>(&parsed);
  ASSERT_NE(answer, nullptr) << std::get<platform::AdLoadError>(parsed).message;
  EXPECT_EQ(answer->pictureUrl, "https://content.wardlux.com/ads/r.png");
  EXPECT_EQ(answer->clickUrl, "https://content.wardlux.com/ads/click/r");
  EXPECT_EQ(answer->width, 360);
  EXPECT_EQ(answer->height, 640);
  EXPECT_DOUBLE_EQ(answer->watchSeconds, 15.0);
}

TEST(AdAnswer, ABannerNeedsNoWatchTime) {
  auto parsed = platform::ParseAdAnswer(
      R"({"status":"fill","kind":"banner","pictureUrl":"http://a.test/b.png",)"
      R"("clickUrl":"https://a.test/c","width":320,"height":50})",
      AdKind::kBanner);
  ASSERT_TRUE(std::holds_alternative<platform::AdAnswer>(parsed))
      << std::get<platform::AdLoadError>(parsed).message;
  // A missing watchSeconds becomes 0 for a banner, while the "no watch time" case below has the
  // same gap refused for a rewarded ad. The plain http picture URL is accepted here too.
  EXPECT_EQ(std::get<platform::AdAnswer>(parsed).watchSeconds, 0.0);
}

TEST(AdAnswer, NoFillIsItsOwnKindOfError) {
  // The status stands alone: none of the members a fill needs is required, and the result must be
  // kNoFill and not kMalformedAnswer.
  auto parsed = platform::ParseAdAnswer(R"({"status":"no_fill"})", AdKind::kInterstitial);
  ASSERT_TRUE(std::holds_alternative<platform::AdLoadError>(parsed));
  EXPECT_EQ(std::get<platform::AdLoadError>(parsed).kind, AdLoadErrorKind::kNoFill);
  EXPECT_NE(std::get<platform::AdLoadError>(parsed).message.find("no fill"), std::string::npos);
}

// One row of the table. The label serves twice, as the printed value and as the source of the
// test's name, so labels have to differ from one another.
struct MalformedCase {
  const char* what;
  std::string text;
  // A word the error message must hold, so it says what was wrong.
  const char* says;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// MalformedCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* out) {
  *out << c.what;
}

// The rewarded fill with the member `name` given the JSON `value`, or left
// out when `value` is empty.
std::string RewardedWith(const std::string& name, const std::string& value) {
  // The values are raw JSON, so strings carry their own quotes and numbers have none. A name that
  // is not in this list changes nothing and yields a valid fill, which the table's test would then
  // report as not refused.
  const std::pair<std::string, std::string> members[] = {
      {"status", R"("fill")"},
      {"kind", R"("rewarded")"},
      {"pictureUrl", R"("https://content.wardlux.com/ads/r.png")"},
      {"clickUrl", R"("https://content.wardlux.com/ads/click/r")"},
      {"width", "360"},
      {"height", "640"},
      {"watchSeconds", "15"},
  };
  std::string text;
  for (const auto& [member, fill] : members) {
    const std::string& shown = member == name ? value : fill;
    if (shown.empty())
      continue;
    // Whether to write a brace or a comma depends on the text so far, not on the position, so
    // leaving out the first member still gives a proper object. RewardedWith("width", "0") gives
    // ..."width":0,"height":640... and an empty value drops the member with its comma.
    text += (text.empty() ? "{\"" : ",\"") + member + "\":" + shown;
  }
  return text + "}";
}

class AdAnswerMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(AdAnswerMalformed, IsRefusedWithAMessageSayingWhy) {
  auto parsed = platform::ParseAdAnswer(GetParam().text, AdKind::kRewarded);
  // This must be an ASSERT, since the std::get after it throws if the parser accepted the text.
  ASSERT_TRUE(std::holds_alternative<platform::AdLoadError>(parsed)) << GetParam().text;
  const platform::AdLoadError& error = std::get<platform::AdLoadError>(parsed);
  EXPECT_EQ(error.kind, AdLoadErrorKind::kMalformedAnswer) << error.message;
  EXPECT_NE(error.message.find(GetParam().says), std::string::npos) << error.message;
}

// Most rows change a single member. 1e999 is valid JSON syntax but lies beyond the largest double,
// about 1.8e308. The last row inserts a 70000-character member at index 1, just after the opening
// brace; unknown members are otherwise ignored, so the length alone is what gets it refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdAnswerMalformed,
    ::testing::Values(
        MalformedCase{"not JSON", "{not json", "malformed"},
        MalformedCase{"an array", "[1,2]", "malformed"}, MalformedCase{"empty", "", "malformed"},
        MalformedCase{"no status", R"({"kind":"rewarded"})", "status"},
        MalformedCase{"unknown status", RewardedWith("status", R"("maybe")"), "maybe"},
        MalformedCase{"another kind", RewardedWith("kind", R"("banner")"), "banner"},
        MalformedCase{"no kind", RewardedWith("kind", ""), "kind"},
        MalformedCase{"no picture", RewardedWith("pictureUrl", ""), "pictureUrl"},
        MalformedCase{"relative picture", RewardedWith("pictureUrl", R"("/ads/r.png")"),
                      "pictureUrl"},
        MalformedCase{"file picture", RewardedWith("pictureUrl", R"("file:///etc/passwd")"),
                      "pictureUrl"},
        MalformedCase{"javascript click", RewardedWith("clickUrl", "\"javascript:alert(1)\""),
                      "clickUrl"},
        MalformedCase{"no click", RewardedWith("clickUrl", ""), "clickUrl"},
        MalformedCase{"picture URL of a number", RewardedWith("pictureUrl", R"(5)"), "pictureUrl"},
        MalformedCase{"zero width", RewardedWith("width", R"(0)"), "width"},
        MalformedCase{"huge height", RewardedWith("height", R"(100000)"), "height"},
        MalformedCase{"no watch time", RewardedWith("watchSeconds", ""), "watchSeconds"},
        MalformedCase{"negative watch time", RewardedWith("watchSeconds", R"(-5)"), "watchSeconds"},
        MalformedCase{"zero watch time", RewardedWith("watchSeconds", R"(0)"), "watchSeconds"},
        MalformedCase{"absurd watch time", RewardedWith("watchSeconds", R"(86400)"),
                      "watchSeconds"},
        MalformedCase{"watch time beyond a double", RewardedWith("watchSeconds", R"(1e999)"),
                      "watchSeconds"},
        MalformedCase{
            "over the size limit",
            std::string(kRewardedFill).insert(1, "\"pad\":\"" + std::string(70000, 'x') + "\","),
            "bytes"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) {
      // GoogleTest takes letters, digits and underscores in test names, so labels with spaces such
      // as "not JSON" have to be converted.
      return TestCaseName(info.param.what);
    });

}  // namespace
}  // namespace wardlux::testing
