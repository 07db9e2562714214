// The demo tour (scripts/demo.script, which scripts/run plays headless)
// through the real program against the loopback content server with the
// sample content: it reaches every screen by taps and the back key, and
// leaves a screenshot of each and a dump of where it ended. And a start-up
// whose analytics dependencies are missing, which the log names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalog/game.h"
#include "app/catalog/json_array_helper.h"
#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "tests/main/program_fixture.h"

namespace wardlux::testing {
namespace {

std::filesystem::path SourceDir() {
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  return source ? source : ".";
}

// The files the script's screenshot steps name, in order.
std::vector<std::string> Screenshots(const std::string& script) {
  std::vector<std::string> names;
  std::istringstream lines(script);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("screenshot "))
      names.push_back(line.substr(11));
  }
  return names;
}

std::size_t LogCount(const engine::DumpRecord& dump, const std::string& text) {
  std::size_t count = 0;
  for (const engine::DumpLogLine& line : dump.log)
    count += line.text == text ? 1 : 0;
  return count;
}

class TourScenarioTest : public ProgramFixture {
 protected:
  void SetUp() override { StartContentServer(); }
};

TEST_F(TourScenarioTest, TheDemoTourReachesEveryScreenAndComesHome) {
  const std::filesystem::path script = SourceDir() / "scripts" / "demo.script";
  auto text = engine::ReadTextFile(script);
  ASSERT_TRUE(text.Ok()) << text.ErrorMessage();
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(), {"--headless", "--script", script.string()});
  ASSERT_EQ(Run(arguments), 0) << Stderr();

  const std::vector<std::string> shots = Screenshots(*text);
  EXPECT_GE(shots.size(), 19u);
  for (const std::string& name : shots) {
    SCOPED_TRACE(name);
    auto bytes = engine::ReadBinaryFile(dir / "out" / name);
    ASSERT_TRUE(bytes.Ok());
    auto picture = engine::DecodePicture(*bytes);
    ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
    EXPECT_EQ((*picture)->Width(), 1080);
    EXPECT_EQ((*picture)->Height(), 2400);
    if (const char* keep = std::getenv("WARDLUX_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(dir / "out" / name, std::filesystem::path(keep) / ("tour_" + name),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  const engine::DumpRecord dump = ReadDump("state.json");
  EXPECT_EQ(dump.scenes, std::vector<std::string>{"Main"});
  const engine::DumpObject* intro = FindDumped(dump, "Canvas/SafeArea/Intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->activeInHierarchy);
  // To the classic lists and back by the back key, once each way.
  EXPECT_EQ(LogCount(dump, "Scene \"ClassicLists\" opened"), 1u);
  EXPECT_EQ(LogCount(dump, "Scene \"Main\" opened"), 2u);
  // The notice was fetched once and, back on the intro, read from the cache.
  const std::string notice = "New this week: fresh shirts and faces. Tap any ID to copy it.";
  EXPECT_EQ(LogCount(dump, "Fetched new data from the server: " + notice), 1u);
  EXPECT_EQ(LogCount(dump, "Using cached data: " + notice), 1u);
  const engine::DumpObject* shown = FindDumped(dump, "Canvas/SafeArea/Intro/Notice");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text.value_or(""), notice);
  // The first task runner stayed, the ones of later scenes went.
  std::size_t runners = 0;
  for (const engine::DumpObject& object : dump.objects)
    runners += object.name == "TaskRunner" ? 1 : 0;
  EXPECT_EQ(runners, 1u);
  EXPECT_NE(FindDumped(dump, "TaskRunner"), nullptr);

  // The first shirt's ID was copied and kept as a favourite.
  auto feed =
      engine::ReadTextFile(server->Server().ContentDir() / "apps/Wardlux/feeds/shirts.json");
  ASSERT_TRUE(feed.Ok());
  auto entries = app::JsonArrayHelper::FromJsonArray<app::Game>(*feed);
  ASSERT_TRUE(entries.Ok() && !entries->empty());
  EXPECT_EQ(dump.clipboard, (*entries)[0].Name);
  EXPECT_EQ(LogCount(dump, "Could not resolve all Firebase dependencies: UnavailableOther"), 0u);
}

TEST_F(TourScenarioTest, AnalyticsThatCannotStartSayWhyAndTheAppGoesOn) {
  // The settings that reach the content server, with a forced status.
  auto settings = engine::ReadTextFile(dir / "settings.json");
  ASSERT_TRUE(settings.Ok());
  std::string text = *settings;
  ASSERT_EQ(text.back(), '}');
  text.pop_back();
  WriteSettings(text + R"(,"analytics": {"forceDependencyStatus": "PermissionDenied"}})");
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(), {"--headless", "--script",
                                     Script("start.script",
                                            "until-scene Main timeout 20\n"
                                            "until ConsentForm/Consent timeout 20\n"
                                            "tap ConsentForm/Consent\n"
                                            "until ConsentForm gone\n"
                                            "tap Canvas/SafeArea/Intro/StartButton\n"
                                            "until Canvas/SafeArea/GameApp\n"
                                            "frames 5\n"
                                            "dump started.json\n"
                                            "quit\n")});
  ASSERT_EQ(Run(arguments), 0) << Stderr();
  const engine::DumpRecord dump = ReadDump("started.json");
  std::size_t errors = 0;
  for (const engine::DumpLogLine& line : dump.log) {
    if (line.level == "error")
      errors +=
          line.text == "Could not resolve all Firebase dependencies: PermissionDenied" ? 1 : 0;
  }
  EXPECT_EQ(errors, 1u);
  const engine::DumpObject* app = FindDumped(dump, "Canvas/SafeArea/GameApp");
  ASSERT_NE(app, nullptr);
  EXPECT_TRUE(app->activeInHierarchy);
}

}  // namespace
}  // namespace wardlux::testing
