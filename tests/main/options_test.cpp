// The wardlux command line.

#include "main/wardlux/options.h"

#include <gtest/gtest.h>

namespace wardlux::testing {
namespace {

// Options are mixed with and without a value here: --headless and --fast take none, so the word
// after each must be read as the next option and not as its value.
TEST(Options, ReadsEveryOption) {
  auto options = program::ParseOptions(
      {"--data-dir", "d",          "--device", "p.json",   "--settings", "s.json", "--assets",
       "a",          "--headless", "--script", "x.script", "--output",   "o",      "--frames",
       "10",         "--seconds",  "2.5",      "--fast",   "--seed",     "7",      "--pictures-dir",
       "pics"});
  ASSERT_TRUE(options.Ok()) << options.ErrorMessage();
  EXPECT_EQ(options->dataDir, "d");
  EXPECT_EQ(options->devicePath, "p.json");
  EXPECT_EQ(options->settingsPaths, std::vector<std::string>{"s.json"});
  EXPECT_EQ(options->assetsDir, "a");
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->scriptPath, "x.script");
  EXPECT_EQ(options->outputDir, "o");
  EXPECT_EQ(options->frames, 10);
  // 2.5 has an exact binary form, so plain equality needs no tolerance.
  EXPECT_EQ(options->seconds, 2.5);
  EXPECT_TRUE(options->fast);
  EXPECT_EQ(options->seed, 7u);
  EXPECT_EQ(options->picturesDir, "pics");
  EXPECT_FALSE(options->help);
}

TEST(Options, KeepsEverySettingsFileInOrder) {
  auto options = program::ParseOptions({"--settings", "a.json", "--settings", "b.json"});
  ASSERT_TRUE(options.Ok()) << options.ErrorMessage();
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(options->settingsPaths, (std::vector<std::string>{"a.json", "b.json"}));
}

TEST(Options, AScriptCanRunInTheWindow) {
  auto options = program::ParseOptions({"--script", "x.script"});
  ASSERT_TRUE(options.Ok());
  EXPECT_FALSE(options->headless);
}

TEST(Options, RejectsWhatItCannotUse) {
  // Each inner list is one whole command line. They cover a missing value, a negative number, text
  // where a number belongs, an unknown option and a stray word.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-1"}, {"--frames", "x"}, {"--seconds", "-2"}, {"--seed", "many"},
      {"--assets"}, {"--script"},       {"--window"},      {"extra"},           {"--pictures-dir"},
  };
  for (const auto& arguments : bad) {
    // Only the first word is printed, so the three --frames cases share one label when they fail.
    EXPECT_FALSE(program::ParseOptions(arguments).Ok()) << arguments[0];
  }
  EXPECT_NE(program::UsageText().find("--assets DIR"), std::string::npos);
  EXPECT_NE(program::UsageText().find("--pictures-dir DIR"), std::string::npos);
}

}  // namespace
}  // namespace wardlux::testing
