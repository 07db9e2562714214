// The desktop's URL opener: the opener program gets the URL as its one
// argument, untouched by any shell; a program that fails, or is not there,
// is one warning naming the URL; nothing waits for the program, not even
// going away; and URLs that would read as options are refused.

#include "platform/desktop/desktop_url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/log_sinks.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

class DesktopUrlOpenerTest : public ::testing::Test {
 protected:
  DesktopUrlOpenerTest() { log.AddSink(capture); }

  // An opener program: a shell script in the test's folder whose body is
  // `body`; "$1" and so on are its arguments.
  std::string Program(const std::string& name, const std::string& body) {
    const std::filesystem::path path = dir / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
    return path.string();
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Waits, in real time, for the opener's thread to see its programs end.
  bool WaitUntilIdle(const platform::DesktopUrlOpener& opener) {
    for (int i = 0; i < 500; ++i) {
      if (opener.RunningCount() == 0)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : capture->Entries()) {
      if (entry.level == engine::LogLevel::kWarning)
        lines.push_back(entry.text);
    }
    return lines;
  }

  TempDir dir;
  engine::Log log;
  std::shared_ptr<engine::CaptureLogSink> capture = std::make_shared<engine::CaptureLogSink>();
};

TEST_F(DesktopUrlOpenerTest, TheProgramGetsTheUrlAsItsOneArgumentWithNoShellBetween) {
  // Text a shell would act on: a command substitution, a second command,
  // a variable and blanks.
  const std::string url = "https://example.com/a b?x=$(touch subst)&y=1;touch second&z=$HOME";
  const std::string program = Program("opener",
                                      "printf '%s' \"$#\" > \"$(dirname \"$0\")/count\"\n"
                                      "printf '%s' \"$1\" > \"$(dirname \"$0\")/argument\"");
  platform::DesktopUrlOpener opener(log, program);
  opener.Open(url);
  ASSERT_TRUE(WaitUntilIdle(opener));
  EXPECT_EQ(Read("count"), "1");
  EXPECT_EQ(Read("argument"), url);
  EXPECT_FALSE(std::filesystem::exists(dir / "subst"));
  EXPECT_FALSE(std::filesystem::exists(dir / "second"));
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(capture->Count(engine::LogLevel::kInfo, "Opening " + url), 1u);
}

TEST_F(DesktopUrlOpenerTest, ALinkTheProgramCannotOpenIsOneWarningNamingIt) {
  struct Case {
    const char* name;
    std::string body;
    std::string warning;
  };
  const std::string url = "market://details?id=com.dovecraft.kestrum";
  const Case cases[] = {
      {"FailureStatus", "exit 3", "Cannot open " + url + ": opener exited with status 3"},
      {"EndedBySignal", "kill -TERM $$", "Cannot open " + url + ": opener was ended by signal 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    capture->Clear();
    platform::DesktopUrlOpener opener(log, Program("opener", c.body));
    opener.Open(url);
    ASSERT_TRUE(WaitUntilIdle(opener));
    EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
  }
}

TEST_F(DesktopUrlOpenerTest, AMissingProgramIsAWarningAtOnce) {
  const std::string program = (dir / "no-such-opener").string();
  platform::DesktopUrlOpener opener(log, program);
  opener.Open("https://example.com/");
  EXPECT_EQ(opener.RunningCount(), 0u);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_TRUE(Warnings()[0].starts_with("Cannot open https://example.com/: cannot run " + program))
      << Warnings()[0];
}

TEST_F(DesktopUrlOpenerTest, NothingWaitsForAProgramThatDoesNotEnd) {
  const std::string program =
      Program("opener", "echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 60");
  pid_t pid = 0;
  {
    platform::DesktopUrlOpener opener(log, program);
    opener.Open("https://example.com/");
    EXPECT_EQ(opener.RunningCount(), 1u);
    for (int i = 0; i < 500 && Read("pid").empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pid = static_cast<pid_t>(std::stoi(Read("pid")));
  }
  // The opener went away while its program still runs.
  EXPECT_EQ(kill(pid, 0), 0);
  kill(pid, SIGKILL);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(DesktopUrlOpenerTest, UrlsThatWouldReadAsOptionsOrHoldControlsAreRefused) {
  const std::string program = Program("opener", "touch \"$(dirname \"$0\")/ran\"");
  platform::DesktopUrlOpener opener(log, program);
  for (const char* url : {"--help", "-x", "", "https://example.com/\nsecond line"})
    opener.Open(url);
  EXPECT_EQ(opener.RunningCount(), 0u);
  EXPECT_EQ(Warnings().size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(dir / "ran"));
}

}  // namespace
}  // namespace wardlux::testing
