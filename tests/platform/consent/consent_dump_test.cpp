// The consent step as the automation dump lists it: the status in the
// consent file's spelling, and the answer on the form once there is one,
// from the file of an earlier run and from this run's update.

#include "platform/consent/consent_dump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/platform/consent/consent_fixture.h"

namespace wardlux::testing {
namespace {

class ConsentDumpTest : public ConsentFixture {};

TEST_F(ConsentDumpTest, TheStatusAndTheChoiceAsAnEarlierRunLeftThem) {
  struct Case {
    // The consent file's bytes; none: no file.
    std::optional<std::string> file;
    std::string status;
    std::optional<std::string> choice;
  };
  const Case cases[] = {
      {std::nullopt, "unknown", std::nullopt},
      {R"({"status":"required"})", "required", std::nullopt},
      {R"({"status":"obtained","choice":"doNotConsent"})", "obtained", "doNotConsent"},
      {R"({"status":"notRequired","choice":"consent"})", "notRequired", "consent"},
  };
  for (const Case& c : cases) {
    StopService();
    std::filesystem::remove(FilePath());
    if (c.file)
      std::ofstream(FilePath()) << *c.file;
    const engine::DumpConsent dumped = platform::ConsentDump(StartService());
    EXPECT_EQ(dumped.status, c.status) << c.file.value_or("no file");
    EXPECT_EQ(dumped.choice, c.choice) << c.file.value_or("no file");
  }
}

TEST_F(ConsentDumpTest, AnUpdateShowsInTheNextDump) {
  WriteAnswer(true);
  StartService();
  EXPECT_EQ(platform::ConsentDump(*service).status, "unknown");
  EXPECT_EQ(UpdateAndWait().successes, 1);
  EXPECT_EQ(platform::ConsentDump(*service).status, "required");
  EXPECT_FALSE(platform::ConsentDump(*service).choice.has_value());
}

}  // namespace
}  // namespace wardlux::testing
