// The real wardlux program, run as a child process in a temporary data
// folder: a scripted headless launch into the main scene, the same through
// the window code on SDL's "dummy" video driver, the exit statuses for
// script, command-line and start-up errors, and a clean stop on SIGTERM.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/automation/scene_dump.h"
#include "engine/core/files.h"
#include "engine/json/json.h"
#include "scenes/wardlux_scenes.h"
#include "tests/main/program_fixture.h"

namespace wardlux::testing {
namespace {

// Runs the program as a separate process and judges it from outside, by its exit status, its error
// output and the files it leaves under the temporary folder dir. A test first writes the script,
// device or settings files it needs, then passes an argument list, often begun with Common(), to
// Run(), which gives back the exit status. Spawn() and Wait() split that step where a signal or a
// limit on the child is involved. Dumps and logs are read once the child has ended, except in the
// last test, which polls the log of a running child.
class WardluxProgramTest : public ProgramFixture {
 protected:
  void SetUp() override {
    // Both content hosts lead to a closed loopback port, so the catalog's
    // downloads fail at once instead of looking for the real hosts.
    WriteSettings(R"({"hostMappings": ["content.wardlux.com:443:127.0.0.1:9",)"
                  R"("content.wardlux.net:443:127.0.0.1:9"]})");
  }
};

// opened.json is the frame the main scene opened in, before any poll could
// have brought the answer to a request its start sent.
const std::string kLaunchScript = std::string("until-scene ") + scenes::kMainSceneName +
                                  "\n"
                                  "dump opened.json\n"
                                  "frames 2\n"
                                  "dump state.json\n";

TEST_F(WardluxProgramTest, AScriptedHeadlessLaunchOpensTheMainScene) {
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(),
                   {"--headless", "--script", Script("launch.script", kLaunchScript)});
  ASSERT_EQ(Run(arguments), 0) << Stderr();
  engine::DumpRecord dump = ReadDump("state.json");
  EXPECT_EQ(dump.frontEnd, "headless");
  EXPECT_EQ(dump.scenes, std::vector<std::string>{scenes::kMainSceneName});
  EXPECT_FALSE(dump.objects.empty());
  EXPECT_EQ(dump.screen.width, 1080);
  EXPECT_EQ(dump.screen.height, 2400);
  // At the fixed step, 60 frames are one second, so this shows that the main scene came up after
  // more than a second of start-up and not in the first frames.
  EXPECT_GT(dump.frame.index, 60);
  // The fixed step of --fast: 1/60 s a frame.
  EXPECT_NEAR(dump.frame.seconds, static_cast<double>(dump.frame.index) / 60.0, 1e-6);
  // The whole text is compared, which works because dumped log lines carry no time in front.
  bool opened = false;
  for (const engine::DumpLogLine& line : dump.log) {
    opened = opened || line.text == std::string("Scene \"") + scenes::kMainSceneName + "\" opened";
  }
  EXPECT_TRUE(opened);
  // The ads are wired in, and when the main scene opens nothing has asked
  // for one or for consent yet. (Two frames later the consent server's
  // closed port has been found and the ads asked for.)
  engine::DumpRecord atOpening = ReadDump("opened.json");
  // The two ASSERTs guard the dereferences below: an empty optional must end the test here.
  ASSERT_TRUE(atOpening.ads.has_value());
  ASSERT_TRUE(atOpening.ads->consent.has_value());
  EXPECT_EQ(atOpening.ads->consent->status, "unknown");
  EXPECT_FALSE(atOpening.ads->consent->choice.has_value());
  EXPECT_FALSE(atOpening.ads->banner.has_value());
  EXPECT_FALSE(atOpening.ads->overlay.has_value());
  EXPECT_TRUE(atOpening.ads->requests.empty());
  // The later dump is checked just for having an ads section, because by then the consent and the
  // requests have moved on from their opening state.
  ASSERT_TRUE(dump.ads.has_value());
  // The clean exit saved the preferences.
  EXPECT_TRUE(engine::FileExists(dir / "data" / "preferences.txt"));
}

TEST_F(WardluxProgramTest, TheSameRunsThroughTheWindowOnTheDummyVideoDriver) {
  // The window draws every frame; a small phone keeps that quick.
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "small.json",
                                  std::string_view(R"({"screenWidth": 360, "screenHeight": 800})"))
          .Ok());
  std::vector<std::string> arguments = Common();
  // The screenshot step is appended to the shared script, so it runs after both dumps and
  // state.json describes the run before the picture is taken.
  arguments.insert(arguments.end(),
                   {"--device", (dir / "small.json").string(), "--script",
                    Script("launch.script", kLaunchScript + "screenshot shot.png\n")});
  ASSERT_EQ(Run(arguments, {"SDL_VIDEODRIVER=dummy"}), 0) << Stderr();
  engine::DumpRecord dump = ReadDump("state.json");
  EXPECT_EQ(dump.frontEnd, "window");
  EXPECT_EQ(dump.scenes, std::vector<std::string>{scenes::kMainSceneName});
  // 360 x 800 comes from small.json, where the headless launch above reports 1080 x 2400, so these
  // two lines also show that the --device file was used.
  EXPECT_EQ(dump.screen.width, 360);
  EXPECT_EQ(dump.screen.height, 800);
  EXPECT_TRUE(engine::FileExists(dir / "out" / "shot.png"));
}

TEST_F(WardluxProgramTest, WithoutADisplayItSaysSoAndRunsHeadless) {
  std::vector<std::string> arguments = Common();
  // Neither --headless nor a video driver is given here, so the front end is the program's own
  // choice. That is what separates this run from the two launches above.
  arguments.insert(arguments.end(), {"--script", Script("launch.script", kLaunchScript)});
  ASSERT_EQ(Run(arguments), 0) << Stderr();
  EXPECT_NE(Stderr().find("wardlux: no display"), std::string::npos) << Stderr();
  EXPECT_EQ(ReadDump("state.json").frontEnd, "headless");
}

TEST_F(WardluxProgramTest, ScriptErrorsExitWithStatusTwoAndNameTheLine) {
  std::vector<std::string> arguments = Common();
  const std::string bad = Script("bad.script", "frames 1\n\nfly away\n");
  arguments.insert(arguments.end(), {"--headless", "--script", bad});
  EXPECT_EQ(Run(arguments), 2);
  EXPECT_NE(Stderr().find("script " + bad + ":3: unknown step \"fly\""), std::string::npos)
      << Stderr();

  arguments = Common();
  const std::string waits = Script("waits.script", "frames 1\nuntil Nowhere timeout 0.2\nquit\n");
  arguments.insert(arguments.end(), {"--headless", "--script", waits});
  EXPECT_EQ(Run(arguments), 2);
  EXPECT_NE(Stderr().find("script " + waits +
                          ":2: timed out after 0.2 s waiting for "
                          "\"Nowhere\" to be active"),
            std::string::npos)
      << Stderr();

  arguments = Common();
  arguments.insert(arguments.end(), {"--headless", "--script", (dir / "missing.script").string()});
  EXPECT_EQ(Run(arguments), 2);
}

TEST_F(WardluxProgramTest, AScriptThatCannotBeReadExitsWithStatusTwoAndOneLine) {
  // Both paths exist, unlike missing.script above, so the failure comes at reading. A folder
  // cannot be read as a file, and /proc/self/mem opens but fails when read from its start, where
  // no memory is mapped.
  std::filesystem::create_directory(dir / "folder.script");
  std::filesystem::create_symlink("/proc/self/mem", dir / "failing.script");
  for (const std::string name : {"folder.script", "failing.script"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> arguments = Common();
    arguments.insert(arguments.end(), {"--headless", "--script", (dir / name).string()});
    EXPECT_EQ(Run(arguments), 2);
    const std::string message = Stderr();
    EXPECT_TRUE(message.starts_with("script " + (dir / name).string() + ": cannot read "))
        << message;
    // The first newline must also be the last character: for "ab\n" find gives 2 and the size less
    // one is 2. An empty message would pass as well, since npos equals 0 - 1 in unsigned
    // arithmetic, so the prefix check above has to stay.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  }
}

TEST_F(WardluxProgramTest, PreferencesThatCannotBeReadAreLeftAloneAndTheAppRuns) {
  // A folder standing where the file should be makes the read fail even for a user whom file
  // permissions would not stop. The call creates the data folder on the way.
  std::filesystem::create_directories(dir / "data" / "preferences.txt");
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(),
                   {"--headless", "--script", Script("launch.script", kLaunchScript)});
  ASSERT_EQ(Run(arguments), 0) << Stderr();
  const std::string message = Stderr();
  const std::string line = "[error] The preferences file " +
                           (dir / "data" / "preferences.txt").string() + " could not be read (";
  ASSERT_NE(message.find(line), std::string::npos) << message;
  // Searching from the front and from the back finds the same place just when the line occurs
  // once, so a repeated report fails here.
  EXPECT_EQ(message.find(line), message.rfind(line)) << message;
  EXPECT_NE(message.find("changes to the preferences are not saved in this run"), std::string::npos)
      << message;
  // The folder is still there after a clean exit, so the save at the end did not replace what
  // could not be read.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "preferences.txt"));
  EXPECT_EQ(ReadDump("state.json").scenes, std::vector<std::string>{scenes::kMainSceneName});
}

TEST_F(WardluxProgramTest, ABadCommandLineShowsTheUsage) {
  // "soon" is no number, so the command line itself is refused with status 2, the status that
  // script errors also use. Asking for the usage with --help is no error and gives 0.
  EXPECT_EQ(Run({"--frames", "soon"}), 2);
  EXPECT_NE(Stderr().find("usage: wardlux"), std::string::npos);
  EXPECT_EQ(Run({"--help"}), 0);
}

TEST_F(WardluxProgramTest, StartUpErrorsExitWithStatusOneAndOneLine) {
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "phone.json",
                                          std::string_view("{\"screenWidth\": \"wide\"}"))
                  .Ok());
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "broken.json", std::string_view("{\"hostMappings\": 3"))
          .Ok());
  // A plain file in the place of a parent folder: the last case asks for a data folder below it,
  // which the system cannot create.
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "file", std::string_view("not a folder")).Ok());
  std::filesystem::create_directory(dir / "folder.json");
  // Reads of it fail with an I/O error.
  std::filesystem::create_symlink("/proc/self/mem", dir / "failing.json");
  // An entry is an option and its path. The device and settings files are wrong in turn by
  // content, by being absent, by being a folder and by failing when read; extra[1] names the
  // failing case in the trace.
  const std::vector<std::vector<std::string>> cases = {
      {"--device", (dir / "phone.json").string()},
      {"--device", (dir / "no-such-phone.json").string()},
      {"--device", (dir / "folder.json").string()},
      {"--device", (dir / "failing.json").string()},
      {"--settings", (dir / "broken.json").string()},
      {"--settings", (dir / "folder.json").string()},
      {"--settings", (dir / "failing.json").string()},
      {"--data-dir", (dir / "file" / "data").string()},
  };
  for (const auto& extra : cases) {
    SCOPED_TRACE(extra[1]);
    // The arguments are spelled out instead of taken from Common(), so that --data-dir appears
    // once: the loop adds the usual folder unless the case brings its own.
    std::vector<std::string> arguments = {"--headless", "--fast", "--frames", "1"};
    if (extra[0] != "--data-dir")
      arguments.insert(arguments.end(), {"--data-dir", (dir / "data").string()});
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    EXPECT_EQ(Run(arguments), 1);
    const std::string message = Stderr();
    // With a start position of 0, rfind can match just at the beginning, so this is a prefix test.
    // It also rules out the empty message that the newline check below would let through.
    EXPECT_EQ(message.rfind("wardlux: ", 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  }
}

TEST_F(WardluxProgramTest, TemporaryFilesOfUnfinishedWritesAreRemovedAtStart) {
  const std::filesystem::path data = dir / "data";
  // A folder whose name ends in .tmp is the counterexample: the clean-up has to leave it, as the
  // last folder check below confirms.
  std::filesystem::create_directories(data / "pictures.tmp");
  const std::string list = R"({"savedGames":[{"Name":"A","IconUrl":"https://x/a.png"}]})";
  ASSERT_TRUE(engine::WriteFileAtomically(data / "savedGames.json", list).Ok());
  // Two names are leftovers to be removed. The third, notes.txt, has the same half-written content
  // but no .tmp ending, so it must survive unchanged.
  for (const std::string name : {"savedGames.json.tmp", "preferences.txt.tmp", "notes.txt"}) {
    ASSERT_TRUE(engine::WriteFileAtomically(data / name, std::string_view("half")).Ok());
  }
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(), {"--headless", "--frames", "2"});
  ASSERT_EQ(Run(arguments), 0) << Stderr();

  EXPECT_TRUE(engine::NothingAt(data / "savedGames.json.tmp"));
  EXPECT_TRUE(engine::NothingAt(data / "preferences.txt.tmp"));
  // The finished file beside the leftover must keep its exact bytes; its half-written neighbour
  // must not be moved over it.
  EXPECT_EQ(*engine::ReadTextFile(data / "savedGames.json"), list);
  EXPECT_EQ(*engine::ReadTextFile(data / "notes.txt"), "half");
  EXPECT_TRUE(std::filesystem::is_directory(data / "pictures.tmp"));
  auto log = engine::ReadTextFile(data / "wardlux.log");
  ASSERT_TRUE(log.Ok());
  EXPECT_NE(log->find("Removed " + (data / "savedGames.json.tmp").string() +
                      ", left by a write that did not finish"),
            std::string::npos)
      << *log;
}

TEST_F(WardluxProgramTest, EachLineOfTheLogFileStartsWithTheTimeButDumpedLinesDoNot) {
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(),
                   {"--headless", "--script", Script("launch.script", kLaunchScript)});
  ASSERT_EQ(Run(arguments), 0) << Stderr();
  auto log = engine::ReadTextFile(dir / "data" / "wardlux.log");
  ASSERT_TRUE(log.Ok());
  // regex_match must cover the whole line, so the time to the millisecond, the Z and one of the
  // three levels are required on each line, and the final .* takes the message.
  const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[(info|warning|error)\] .*)");
  std::istringstream lines(*log);
  int count = 0;
  for (std::string text; std::getline(lines, text); ++count)
    EXPECT_TRUE(std::regex_match(text, line)) << text;
  // Without this an empty log would pass, because the loop above would have nothing to check.
  EXPECT_GT(count, 2);
  // A written time begins with the century, so the prefix "20" is enough to spot one. A message
  // that itself began with 20 would fail too.
  for (const engine::DumpLogLine& dumped : ReadDump("state.json").log)
    EXPECT_FALSE(dumped.text.starts_with("20")) << dumped.text;
}

TEST_F(WardluxProgramTest, AFileSizeLimitFailsWritesInsteadOfEndingTheProgram) {
  // The log outgrows the limit within the first frames; the preferences
  // saved at the exit stay below it.
  constexpr std::uint64_t kLimit = 100;
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(), {"--headless", "--frames", "30"});
  // On POSIX systems a write beyond the file size limit raises SIGXFSZ, which by default ends the
  // process. Status 0 therefore shows that the child outlived it. The limit holds for a single
  // file, not for the sum, so a full log still leaves room for the preferences.
  EXPECT_EQ(Wait(Spawn(arguments, {}, ChildStart{.fileSizeLimit = kLimit})), 0);
  // The log was written up to the limit, and on past it with errors.
  EXPECT_EQ(std::filesystem::file_size(dir / "data" / "wardlux.log"), kLimit);
  EXPECT_TRUE(engine::FileExists(dir / "data" / "preferences.txt"));
}

TEST_F(WardluxProgramTest, AStopSignalWaitingAtStartStopsTheRunCleanly) {
  std::vector<std::string> arguments = Common();
  // 600 frames give the run an end even if the signal is missed. Such a run would also exit with
  // 0, so it is the "Stopping on a signal" line below that tells the two apart.
  arguments.insert(arguments.end(), {"--headless", "--frames", "600"});
  // The signal is there before main() is: the parent blocked it.
  Child child =
      Spawn(arguments, {}, ChildStart{.fileSizeLimit = std::nullopt, .stopSignalsBlocked = true});
  // A blocked signal stays pending, and the mask is inherited by a new program, so the result does
  // not depend on how far the child has got when this is sent.
  kill(child.pid, SIGTERM);
  EXPECT_EQ(Wait(child), 0) << Stderr();
  auto log = engine::ReadTextFile(dir / "data" / "wardlux.log");
  ASSERT_TRUE(log.Ok());
  EXPECT_NE(log->find("Stopping on a signal"), std::string::npos) << *log;
  EXPECT_NE(log->find("Wardlux stopped"), std::string::npos) << *log;
}

TEST_F(WardluxProgramTest, SigtermStopsCleanlyAndSavesThePreferences) {
  // A real-time headless run with no end of its own.
  Child child = Spawn({"--headless", "--data-dir", (dir / "data").string(), "--settings",
                       (dir / "settings.json").string()});
  // The deadline uses the steady clock, so a change of the system time can neither shorten nor
  // stretch the 20 seconds.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool started = false;
  while (!started && std::chrono::steady_clock::now() < giveUp) {
    auto log = engine::ReadTextFile(dir / "data" / "wardlux.log");
    // The log may not exist yet in the first rounds, so a failed read counts as not started and is
    // tried again.
    started = log.Ok() && log->find(std::string("Scene \"") + scenes::kMainSceneName +
                                    "\" opened") != std::string::npos;
    if (!started)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // This is EXPECT and not ASSERT on purpose of order: after a failed start the test must still go
  // on to signal the child and wait for it, or the process would be left running.
  EXPECT_TRUE(started);
  kill(child.pid, SIGTERM);
  EXPECT_EQ(Wait(child), 0) << Stderr();
  auto log = engine::ReadTextFile(dir / "data" / "wardlux.log");
  ASSERT_TRUE(log.Ok());
  // A child killed outright by SIGTERM would not get as far as writing this line, so it vouches
  // for the orderly exit.
  EXPECT_NE(log->find("Wardlux stopped"), std::string::npos);
  EXPECT_TRUE(engine::FileExists(dir / "data" / "preferences.txt"));
}

}  // namespace
}  // namespace wardlux::testing
