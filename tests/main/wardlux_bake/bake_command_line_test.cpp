// The command line of wardlux-bake: the two files, the options, and the
// bundled template and mask it falls back on.

#include "main/wardlux_bake/bake_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wardlux::testing {
namespace {

// Command lines are parsed inside the test process, and the fields, the resolved picture paths and
// the error texts are compared as strings. Parsing only records what was given; TemplateToRead and
// MaskToRead then settle each path, taking a named picture first, then the --assets folder, then
// the root passed in. Each result is asserted to be Ok before its fields are read.
TEST(BakeCommandLine, TakesTheDesignAndTheOutputWithTheBundledPicturesByDefault) {
  engine::Result<program::BakeCommandLine> line =
      program::ParseBakeCommandLine({"design.json", "out.png"});
  ASSERT_TRUE(line.Ok()) << line.ErrorMessage();
  EXPECT_EQ(line->design, "design.json");
  EXPECT_EQ(line->output, "out.png");
  EXPECT_EQ(program::TemplateToRead(*line, "/src"), "/src/assets/editor/template.png");
  EXPECT_EQ(program::MaskToRead(*line, "/src"), "/src/assets/editor/template_mask.png");

  // The folder replaces only the root, and the path below it stays the same: /elsewhere becomes
  // /elsewhere/assets/editor/template.png.
  line = program::ParseBakeCommandLine({"--assets", "/elsewhere", "d.json", "o.png"});
  ASSERT_TRUE(line.Ok()) << line.ErrorMessage();
  EXPECT_EQ(program::TemplateToRead(*line, "/src"), "/elsewhere/assets/editor/template.png");

  // Options may stand before, between and after the two files, which keep their order. The named
  // pictures also win over --assets: the template is t.png, not a path below /a.
  line = program::ParseBakeCommandLine(
      {"--template", "t.png", "d.json", "--mask", "m.png", "o.png", "--assets", "/a"});
  ASSERT_TRUE(line.Ok()) << line.ErrorMessage();
  EXPECT_EQ(program::TemplateToRead(*line, "/src"), "t.png");
  EXPECT_EQ(program::MaskToRead(*line, "/src"), "m.png");
  EXPECT_EQ(line->design, "d.json");
  EXPECT_EQ(line->output, "o.png");
}

TEST(BakeCommandLine, RefusesWhatItCannotUse) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  // None, one and three files share a message, since exactly two are accepted. An option at the
  // very end lacks its value even when both files are there, and an empty value counts as none.
  // The unknown option is reported ahead of the file count.
  const Case cases[] = {
      {{}, "wants a design and the picture to write: wardlux-bake DESIGN.json OUT.png"},
      {{"d.json"}, "wants a design and the picture to write: wardlux-bake DESIGN.json OUT.png"},
      {{"d.json", "o.png", "p.png"},
       "wants a design and the picture to write: wardlux-bake DESIGN.json OUT.png"},
      {{"--template"}, "--template needs a picture file"},
      {{"d.json", "o.png", "--mask"}, "--mask needs a picture file"},
      {{"--assets", "", "d.json", "o.png"}, "--assets needs a folder"},
      {{"--quality", "9", "d.json", "o.png"}, "unknown option --quality"},
      {{"", "o.png"}, "a file name may not be empty"},
  };
  for (const Case& c : cases) {
    engine::Result<program::BakeCommandLine> line = program::ParseBakeCommandLine(c.arguments);
    ASSERT_FALSE(line.Ok());
    EXPECT_EQ(line.ErrorMessage(), c.message);
  }
}

// Without --help, an empty list of files is refused, so the request for help has to lift that
// rule.
TEST(BakeCommandLine, HelpNeedsNoFiles) {
  engine::Result<program::BakeCommandLine> line = program::ParseBakeCommandLine({"--help"});
  ASSERT_TRUE(line.Ok());
  EXPECT_TRUE(line->helpAsked);
  EXPECT_NE(program::BakeUsage().find("Usage: wardlux-bake [options] DESIGN.json OUT.png"),
            std::string::npos);
}

}  // namespace
}  // namespace wardlux::testing
