// Scenarios run through the real wardlux program against the loopback
// content server with the sample content: the launch, intro and app panel
// headless; the server's printed settings read as the app's own; and, through the window code,
// copying an ID, keeping it as a favourite and finding it again after a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/catalog/game.h"
#include "app/catalog/json_array_helper.h"
#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "tests/main/program_fixture.h"
#include "tests/support/loopback_content_server.h"
#include "tools/content_server/content_server_endpoints.h"

namespace wardlux::testing {
namespace {

// Each test starts the real program as a child process, drives it with a script of waits and taps,
// and judges the run afterwards from what it left: dumps and screenshots under "out", saved files
// under "data", and the server's request log. The object paths below serve twice, as targets in
// the scripts and as lookup keys in the dumps. The content server starts in SetUp, because tests
// take its endpoints, fault rules and content folder from it. The exit status is asserted before a
// dump is read, since a run that stopped early may not have written one.
const std::string kIntro = "Canvas/SafeArea/Intro";
const std::string kApp = "Canvas/SafeArea/GameApp";
// Built from kApp while the program's globals are being initialised, which happens in order of
// definition within a file, so it must stay below kApp.
const std::string kFirstRow = kApp + "/Screens/Catalog/List0/Viewport/Content/CatalogRow";
const std::string kFirstFavourite = kApp + "/Screens/Favourites/List/Viewport/Content/FavouriteRow";
// A first run asks for consent to personalised ads over whatever is shown;
// the user answers before going on.
const std::string kAnswerConsent =
    "until ConsentForm/Consent timeout 20\n"
    "tap ConsentForm/Consent\n"
    "until ConsentForm gone\n";

class ScenarioTest : public ProgramFixture {
 protected:
  void SetUp() override { StartContentServer(); }

  // An object absent from the dump counts as inactive. An EXPECT_FALSE on this therefore also
  // passes when the path is not there at all, so each panel is expected to be active in some other
  // dump as well.
  bool Active(const engine::DumpRecord& dump, const std::string& path) {
    const engine::DumpObject* object = FindDumped(dump, path);
    return object && object->activeInHierarchy;
  }
  // An absent object, or one without text, gives a marker that holds the path. A failed comparison
  // then names the path, and an empty optional is not dereferenced.
  std::string TextOf(const engine::DumpRecord& dump, const std::string& path) {
    const engine::DumpObject* object = FindDumped(dump, path);
    return object && object->text ? *object->text : std::string("<no text at " + path + ">");
  }
  // Headless and --fast: into the app panel, until the catalog's first row
  // is there, a dump "first-row.json"; the exit status.
  int RunToTheFirstRow() {
    std::vector<std::string> arguments = Common();
    arguments.insert(arguments.end(),
                     {"--headless", "--script",
                      Script("first-row.script", "until-scene Main timeout 20\n" + kAnswerConsent +
                                                     "tap " + kIntro +
                                                     "/StartButton\n"
                                                     "until " +
                                                     kFirstRow +
                                                     " timeout 20\n"
                                                     "dump first-row.json\n"
                                                     "quit\n")});
    return Run(arguments);
  }
  // The picture is decoded as well as measured, so a damaged file fails here too. The ASSERT lines
  // leave only this helper; the calling test goes on to its next check.
  void ExpectPicture(const std::string& name, int width, int height) {
    auto bytes = engine::ReadBinaryFile(dir / "out" / name);
    ASSERT_TRUE(bytes.Ok()) << name;
    auto picture = engine::DecodePicture(*bytes);
    ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
    EXPECT_EQ((*picture)->Width(), width);
    EXPECT_EQ((*picture)->Height(), height);
  }
};

// One run yields three snapshots: before the start tap, inside the app, and back on the intro. The
// intro and the app panel are checked as a pair in each, so that exactly one of them is showing.
TEST_F(ScenarioTest, LaunchIntroStartAppPanelAndHome) {
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(),
                   {"--headless", "--script",
                    Script("panels.script", "until-scene Main timeout 20\n" + kAnswerConsent +
                                                "until " + kIntro +
                                                "\n"
                                                "screenshot intro.png\n"
                                                "dump intro.json\n"
                                                "tap " +
                                                kIntro +
                                                "/StartButton\n"
                                                "until " +
                                                kApp +
                                                "\n"
                                                "frames 2\n"
                                                "dump app.json\n"
                                                "tap " +
                                                kApp +
                                                "/TopBar/HomeButton\n"
                                                "until " +
                                                kIntro +
                                                "\n"
                                                "frames 2\n"
                                                "screenshot home.png\n"
                                                "dump home.json\n"
                                                "quit\n")});
  ASSERT_EQ(Run(arguments), 0) << Stderr();

  engine::DumpRecord intro = ReadDump("intro.json");
  EXPECT_EQ(intro.scenes, std::vector<std::string>{"Main"});
  EXPECT_TRUE(Active(intro, kIntro));
  EXPECT_FALSE(Active(intro, kApp));
  // The baseline for the counts below: the consent tap has already happened and left no vibration,
  // so the single entry in the next dump belongs to the start tap.
  EXPECT_TRUE(intro.haptics.empty());

  // Entering the app plays the confirmation with its vibration.
  engine::DumpRecord app = ReadDump("app.json");
  EXPECT_FALSE(Active(app, kIntro));
  EXPECT_TRUE(Active(app, kApp));
  ASSERT_EQ(app.haptics.size(), 1u);
  EXPECT_EQ(app.haptics[0].kind, "heavy");

  // Going home is silent.
  engine::DumpRecord home = ReadDump("home.json");
  EXPECT_TRUE(Active(home, kIntro));
  EXPECT_FALSE(Active(home, kApp));
  // The list grows over the whole run, so silence shows as an unchanged count: 0 on the intro, 1
  // in the app, still 1 at home. A vibration on the home button would make it 2.
  EXPECT_EQ(home.haptics.size(), 1u);
  ExpectPicture("intro.png", 1080, 2400);
  ExpectPicture("home.png", 1080, 2400);
}

TEST_F(ScenarioTest, TheServersPrintedSettingsAreAnAppSettingsFileAsTheyAre) {
  // Replaces the settings file the program is started with. The printed text goes in unedited, so
  // the run fails if the server's format and the one the app reads drift apart.
  WriteSettings(tools::FormatSettingsJson(server->Server().Endpoints()));
  ASSERT_EQ(RunToTheFirstRow(), 0) << Stderr();
  EXPECT_TRUE(Active(ReadDump("first-row.json"), kFirstRow));
}

TEST_F(ScenarioTest, AFastRunTakesTheFeedFromTheSameHostAsAPacedOne) {
  // The primary host answers the first category's feed after 1.5 s of real
  // time, well inside the feed's 3.0 s on the frame clock.
  tools::FaultRule slow;
  // Only the host, path and delay are set. The request is still expected to be answered with
  // status 200, just later.
  slow.host = tools::HostMatch::kPrimary;
  slow.path = "/apps/Wardlux/feeds/shirts.json";
  slow.delayMs = 1500;
  // The rule has to be in place before the program starts, or the feed could be requested and
  // answered without the delay.
  ASSERT_TRUE(server->Server().SetRules({slow}).Ok());
  ASSERT_EQ(RunToTheFirstRow(), 0) << Stderr();
  // Counts the primary host's successful answers for this feed; requests for other paths are
  // skipped. A request to another host fails the test by its sequence number and adds 0, while a
  // primary answer with status 200 adds 1.
  int fromPrimary = 0;
  for (const tools::LoggedRequest& request : server->Server().Log()) {
    if (request.path != slow.path)
      continue;
    EXPECT_EQ(request.host, tools::ServedHost::kPrimary) << "request " << request.sequence;
    fromPrimary += request.host == tools::ServedHost::kPrimary && request.status == 200;
  }
  // Exactly one: 0 would mean the primary's answer never came through with status 200, and 2 would
  // mean the feed was fetched again.
  EXPECT_EQ(fromPrimary, 1);
}

TEST_F(ScenarioTest, CopyAnIdKeepItAsAFavouriteAndFindItAfterARestart) {
  // The expected ID and icon come from the served feed itself, so the sample content can change
  // without this test being edited.
  auto feed =
      engine::ReadTextFile(server->Server().ContentDir() / "apps/Wardlux/feeds/shirts.json");
  ASSERT_TRUE(feed.Ok());
  auto entries = app::JsonArrayHelper::FromJsonArray<app::Game>(*feed);
  // The check for an empty list guards the [0] below.
  ASSERT_TRUE(entries.Ok() && !entries->empty());
  const app::Game first = (*entries)[0];

  // The window code on SDL's dummy video driver, in real time, on a small
  // phone so that drawing every frame stays quick.
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "phone.json",
                                  std::string_view(R"({"screenWidth": 360, "screenHeight": 800})"))
          .Ok());
  // The arguments are spelled out to leave out --headless, which selects the window code, and to
  // name the small phone. Both runs use the same data directory, which is how the favourite can
  // reach the second one.
  auto run = [&](const std::string& name, const std::string& steps) {
    return Run({"--data-dir", (dir / "data").string(), "--settings",
                (dir / "settings.json").string(), "--output", (dir / "out").string(), "--device",
                (dir / "phone.json").string(), "--script", Script(name, steps)},
               {"SDL_VIDEODRIVER=dummy"});
  };
  // Starts with its own wait for the scene so that it can open the second script by itself. In the
  // first script it follows the consent answer, where that wait is repeated.
  const std::string enter =
      "until-scene Main timeout 20\n"
      "tap " +
      kIntro + "/StartButton\n";
  // The first dump sits between the tap on the row and the tap on its favourite button, so the
  // clipboard is seen as the copy left it.
  ASSERT_EQ(run("first.script", "until-scene Main timeout 20\n" + kAnswerConsent + enter +
                                    "until " + kFirstRow +
                                    " timeout 20\n"
                                    "tap " +
                                    kFirstRow +
                                    "\n"
                                    "dump copied.json\n"
                                    "tap " +
                                    kFirstRow +
                                    "/Favourite\n"
                                    "tap " +
                                    kApp +
                                    "/Tabs/TabFavourites\n"
                                    "until " +
                                    kFirstFavourite +
                                    " timeout 10\n"
                                    "frames 2\n"
                                    "screenshot favourites.png\n"
                                    "dump favourites.json\n"
                                    "quit\n"),
            0)
      << Stderr();

  engine::DumpRecord copied = ReadDump("copied.json");
  // Proves that the run really took the window path; the remaining checks could also pass
  // headless.
  EXPECT_EQ(copied.frontEnd, "window");
  EXPECT_EQ(TextOf(copied, kFirstRow + "/Name"), first.Name);
  EXPECT_EQ(copied.clipboard, first.Name);

  engine::DumpRecord favourites = ReadDump("favourites.json");
  EXPECT_TRUE(Active(favourites, kFirstFavourite));
  EXPECT_EQ(TextOf(favourites, kFirstFavourite + "/Name"), first.Name);
  auto saved = engine::ReadTextFile(dir / "data" / "savedGames.json");
  ASSERT_TRUE(saved.Ok());
  // The whole file is compared, so member order, the lack of spaces and the single entry all
  // count. A name of 12 with icon x must give {"savedGames":[{"Name":"12","IconUrl":"x"}]}. The
  // values are inserted unescaped, so the first entry must hold no character that JSON would
  // escape.
  EXPECT_EQ(*saved, "{\"savedGames\":[{\"Name\":\"" + first.Name + "\",\"IconUrl\":\"" +
                        first.IconUrl + "\"}]}");
  ExpectPicture("favourites.png", 360, 800);

  // This script neither answers the consent form nor marks a favourite, so the row it waits for
  // has to come from what the first run stored.
  ASSERT_EQ(run("again.script", enter + "tap " + kApp +
                                    "/Tabs/TabFavourites\n"
                                    "until " +
                                    kFirstFavourite +
                                    " timeout 10\n"
                                    "dump restarted.json\n"
                                    "quit\n"),
            0)
      << Stderr();
  engine::DumpRecord restarted = ReadDump("restarted.json");
  EXPECT_EQ(TextOf(restarted, kFirstFavourite + "/Name"), first.Name);
}

}  // namespace
}  // namespace wardlux::testing
