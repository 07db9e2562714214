// scripts/run as a user runs it, headless with a script of the test's own:
// it starts the content server and the app built in this tree. The build
// steps are left out (a `cmake` that does nothing comes first on PATH),
// since the tree is already built; so the test runs only when the program
// under test is the one scripts/run starts.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "tests/main/program_fixture.h"

namespace wardlux::testing {
namespace {

const std::string kFirstRow =
    "Canvas/SafeArea/GameApp/Screens/Catalog/List0/Viewport/Content/CatalogRow";

class RunCommandTest : public ProgramFixture {
 protected:
  void SetUp() override {
    const char* source = std::getenv("WARDLUX_SOURCE_DIR");
    if (!source || !*source)
      GTEST_SKIP() << "WARDLUX_SOURCE_DIR is not set";
    root = source;
    std::error_code error;
    if (!std::filesystem::equivalent(root / "build/default/main/wardlux/wardlux", WARDLUX_BINARY,
                                     error)) {
      GTEST_SKIP() << "scripts/run starts build/default's app, not this build's";
    }
    std::filesystem::create_directories(dir / "bin");
    ASSERT_TRUE(
        engine::WriteFileAtomically(dir / "bin/cmake", std::string_view("#!/bin/sh\nexit 0\n"))
            .Ok());
    ::chmod((dir / "bin/cmake").c_str(), 0755);
  }

  int RunCommand(std::vector<std::string> arguments) {
    const char* path = std::getenv("PATH");
    return Wait(SpawnProgram((root / "scripts/run").string(), std::move(arguments),
                             {"PATH=" + (dir / "bin").string() + ":" + (path ? path : ""),
                              "XDG_STATE_HOME=" + (dir / "state").string(),
                              "XDG_DATA_HOME=" + (dir / "share").string()}));
  }

  std::filesystem::path root;
};

TEST_F(RunCommandTest, RulesGoToTheContentServer) {
  // The primary host answers the first category's feed with one entry of
  // the rule's own.
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "rules.json",
                                          std::string_view(R"({"rules": [{"host": "primary",
                    "path": "/apps/Wardlux/feeds/shirts.json", "action": "status", "status": 200,
                    "contentType": "application/json",
                    "body": "[{\"Name\": \"424242\", \"IconUrl\": \"\"}]"}]})"))
                  .Ok());
  const std::string script = Script("feed.script",
                                    "until-scene Main timeout 20\n"
                                    "until ConsentForm/Consent timeout 20\n"
                                    "tap ConsentForm/Consent\n"
                                    "tap Canvas/SafeArea/Intro/StartButton\n"
                                    "until " +
                                        kFirstRow +
                                        " timeout 20\n"
                                        "dump feed.json\n"
                                        "quit\n");
  ASSERT_EQ(
      RunCommand({"--rules", (dir / "rules.json").string(), "--data-dir", (dir / "data").string(),
                  "--output", (dir / "out").string(), "--headless", "--fast", "--script", script}),
      0)
      << Stderr();
  const engine::DumpRecord dump = ReadDump("feed.json");
  const engine::DumpObject* name = FindDumped(dump, kFirstRow + "/Name");
  ASSERT_TRUE(name && name->text);
  EXPECT_EQ(*name->text, "424242");
}

}  // namespace
}  // namespace wardlux::testing
