// Runs of the real wardlux-bake: a design baked and written, and designs it
// cannot use, which write nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/shirt_template_bake.h"
#include "engine/core/files.h"
#include "engine/media/png_decoder.h"
#include "engine/media/png_encoder.h"
#include "tests/main/program_fixture.h"

namespace wardlux::testing {
namespace {

// Each test puts a design beside a plain grey template and a plain red mask, runs the real baking
// program on them as a child process, and judges it by exit status, error output and the picture
// written. SetUp writes the two pictures, Design writes the JSON, and Bake passes all the paths
// and waits for the end, so Design has to come before Bake. Everything lies in the fixture's own
// directory.
class BakeProgram : public ProgramFixture {
 protected:
  void SetUp() override {
    // Template and mask are made from the same size constants, so that every mask pixel has its
    // counterpart in the template.
    shirt = engine::Texture::Create(app::kShirtTemplateWidth, app::kShirtTemplateHeight,
                                    {90, 90, 90, 255})
                .Value();
    Write("template.png", *shirt);
    Write("mask.png", *engine::Texture::Create(app::kShirtTemplateWidth, app::kShirtTemplateHeight,
                                               {255, 0, 0, 255})
                           .Value());
  }

  void Write(const std::string& name, const engine::Texture& picture) {
    ASSERT_TRUE(engine::WriteFileAtomically(dir / name, *engine::EncodePng(picture)).Ok());
  }
  void Design(std::string_view text) {
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "design.json", text).Ok());
  }
  // The design must be pushed before the output, as the program tells its two files apart by
  // position. Extra options go in ahead of them.
  int Bake(std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"--template", (dir / "template.png").string(), "--mask",
                                          (dir / "mask.png").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    arguments.push_back((dir / "design.json").string());
    arguments.push_back((dir / "out.png").string());
    return Wait(SpawnProgram(WARDLUX_BAKE_BINARY, arguments));
  }

  engine::TexturePtr shirt;
};

TEST_F(BakeProgram, WritesTheBakedTemplate) {
  Design(R"({"rightArm": "#00ff00"})");
  ASSERT_EQ(Bake(), 0) << Stderr();
  engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadBinaryFile(dir / "out.png");
  ASSERT_TRUE(bytes.Ok());
  engine::Result<engine::TexturePtr> out = engine::DecodePng(*bytes, engine::PictureLimits{});
  ASSERT_TRUE(out.Ok()) << out.ErrorMessage();
  // The first point lies on the right arm, so #00ff00 turns its grey into 0, 255, 0. The second
  // lies on a part the design does not name and keeps the template's 90, 90, 90.
  EXPECT_EQ((*out)->GetPixel(100, 100), (engine::Color32{0, 255, 0, 255}));
  EXPECT_EQ((*out)->GetPixel(300, 400), (engine::Color32{90, 90, 90, 255}));
  // The picture goes through a temporary file beside the output, and none may remain after a
  // successful run.
  EXPECT_FALSE(engine::FileExists(engine::TemporaryPathOf(dir / "out.png")));
  EXPECT_EQ(Stderr(), "");
}

TEST_F(BakeProgram, ADesignItCannotUseWritesNothingAndSaysWhy) {
  struct Case {
    const char* design;
    const char* message;
  };
  // The messages are fragments, matched anywhere in the error output, so the rest of the wording
  // may vary. The cases cover a bad value, a picture that cannot be opened and text that is not
  // JSON.
  const Case cases[] = {
      {R"({"torso": "#12"})", "torso: \"#12\" is not a colour"},
      {R"({"torso": {"texture": "missing.png"}})", "the torso's picture: cannot open"},
      {"not json", "the design "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    // Overwrites the design of the case before. No case may leave an out.png, so the checks for
    // its absence hold for each in turn.
    Design(c.design);
    EXPECT_EQ(Bake(), 1);
    EXPECT_NE(Stderr().find(std::string("wardlux-bake: ")), std::string::npos);
    EXPECT_NE(Stderr().find(c.message), std::string::npos) << Stderr();
    EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
    EXPECT_FALSE(std::filesystem::exists(engine::TemporaryPathOf(dir / "out.png")));
  }
}

TEST_F(BakeProgram, AnOutputItCannotWriteIsAnErrorToo) {
  Design("{}");
  // A directory already stands at the output path, so a file cannot be put there. The empty design
  // is usable, which leaves the writing as the step that fails.
  std::filesystem::create_directory(dir / "out.png");
  EXPECT_EQ(Bake(), 1);
  EXPECT_NE(Stderr().find("wardlux-bake: cannot"), std::string::npos) << Stderr();
}

TEST_F(BakeProgram, ABadCommandLineShowsTheUsage) {
  // Status 2 marks a command line that cannot be used, apart from the 1 given for a bad design or
  // output; asking for help ends with 0.
  EXPECT_EQ(Wait(SpawnProgram(WARDLUX_BAKE_BINARY, {"only-one.json"})), 2);
  EXPECT_NE(Stderr().find("Usage: wardlux-bake"), std::string::npos);
  EXPECT_EQ(Wait(SpawnProgram(WARDLUX_BAKE_BINARY, {"--help"})), 0);
}

}  // namespace
}  // namespace wardlux::testing
