// Design files for the command-line baker: what a design may say, and the
// bake of a design from files, with every unusable input refused by a
// message that names it.

#include "app/editor/design_bake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/shirt_design.h"
#include "app/editor/shirt_template_bake.h"
#include "engine/core/files.h"
#include "engine/media/png_decoder.h"
#include "engine/media/png_encoder.h"
#include "tests/app/editor/editor_scene.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

// Goes from text to parts and back to text. A part the text leaves out stays empty, while an
// option left out of a picture takes its default, which is why the right arm, named without a
// wrap, must come back as repeat.
TEST(ShirtDesign, ReadsColoursAndPicturesAndLeavesOutWhatIsNotNamed) {
  engine::Result<app::ShirtDesign> design = app::ParseShirtDesign(
      R"({"torso": "#Cc2030", "leftArm": {"texture": "denim.png", "wrap": "clamp"},
          "rightArm": {"texture": "sub/logo.png"}})");
  ASSERT_TRUE(design.Ok()) << design.ErrorMessage();
  ASSERT_TRUE(design->torso);
  EXPECT_EQ(design->torso->kind, app::PartDesign::Kind::kColor);
  // The digits are read in either case, so "Cc" gives 0xcc. The text has no place for alpha, and
  // the parser fills in 255.
  EXPECT_EQ(design->torso->color, (engine::Color32{0xcc, 0x20, 0x30, 255}));
  ASSERT_TRUE(design->leftArm);
  EXPECT_EQ(design->leftArm->kind, app::PartDesign::Kind::kTexture);
  EXPECT_EQ(design->leftArm->texture, "denim.png");
  EXPECT_EQ(design->leftArm->wrap, engine::TextureWrap::kClamp);
  EXPECT_EQ(design->rightArm->wrap, engine::TextureWrap::kRepeat);

  // A member set to null counts as one that is not named, so both texts give a design that changes
  // nothing.
  for (const char* text : {"{}", R"({"torso": null})"}) {
    engine::Result<app::ShirtDesign> empty = app::ParseShirtDesign(text);
    ASSERT_TRUE(empty.Ok()) << empty.ErrorMessage();
    EXPECT_FALSE(empty->torso || empty->leftArm || empty->rightArm);
  }
  // Written back, a design reads the same.
  engine::Result<app::ShirtDesign> again = app::ParseShirtDesign(engine::ToJson(*design));
  ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
  EXPECT_EQ(again->torso, design->torso);
  EXPECT_EQ(again->leftArm, design->leftArm);
  EXPECT_EQ(again->rightArm, design->rightArm);
}

// Each message is looked for as a part of the whole error, so a case may quote only its telling
// words. The member's name is in most of them because a design has three parts that could hold the
// same mistake; an unknown option is named by its path, as in rightArm.tile.
TEST(ShirtDesign, RefusesWhatIsNotADesignWithTheMemberAtFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The three bad colours fail for different reasons: "#ff00" has four digits, "ff0000" has no
  // hash, and "#gg0000" has the right length but letters that are not hexadecimal. "Torso" is
  // refused because member names are matched with their case.
  const Case cases[] = {
      {R"({"torso": "#ff00"})",
       "torso: \"#ff00\" is not a colour; a colour is written \"#rrggbb\""},
      {R"({"torso": "ff0000"})", "torso: \"ff0000\" is not a colour"},
      {R"({"torso": "#gg0000"})", "torso: \"#gg0000\" is not a colour"},
      {R"({"leftArm": 3})", "leftArm: a part is a colour \"#rrggbb\" or {\"texture\": FILE"},
      {R"({"leftArm": ["#ff0000"]})", "leftArm: a part is a colour"},
      {R"({"rightArm": {"wrap": "clamp"}})", "rightArm: a picture needs its file"},
      {R"({"rightArm": {"texture": "a.png", "wrap": "mirror"}})",
       "rightArm: \"wrap\" is \"repeat\" or \"clamp\", not \"mirror\""},
      {R"({"rightArm": {"texture": "a.png", "tile": 2}})", "rightArm.tile"},
      {R"({"Torso": "#ff0000"})", "Torso"},
      {R"(["#ff0000"])", "expected an object"},
      {R"({"torso": "#ff0000")", "the text ends before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Result<app::ShirtDesign> design = app::ParseShirtDesign(c.text);
    ASSERT_FALSE(design.Ok());
    EXPECT_NE(design.ErrorMessage().find(c.message), std::string::npos) << design.ErrorMessage();
  }
}

// The files of a bake in a folder of their own: the fixture's template and
// mask, and the design.
class DesignBake : public ::testing::Test {
 protected:
  // Puts down the two pictures that every bake needs and fills in all three paths. The design file
  // itself does not exist yet, so a test calls WriteDesign before it bakes.
  void SetUp() override {
    WritePng("template.png", *MakeShirtTemplate());
    WritePng("mask.png", *MakeShirtMask());
    files = {dir / "design.json", dir / "template.png", dir / "mask.png"};
  }

  void WritePng(const std::string& name, const engine::Texture& picture) {
    // A name may hold a folder, as "fabrics/checks.png" does, and the folder has to exist before
    // the file is written. For a plain name this is the test's own folder and nothing changes.
    std::filesystem::create_directories((dir / name).parent_path());
    engine::Result<std::vector<std::uint8_t>> png = engine::EncodePng(picture);
    ASSERT_TRUE(png.Ok());
    ASSERT_TRUE(engine::WriteFileAtomically(dir / name, *png).Ok());
  }
  void WriteDesign(std::string_view text) {
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "design.json", text).Ok());
  }
  // Decodes the baked PNG again so that tests compare pixels and don't depend on how the encoder
  // packs them. The limits given apply to the bake alone; the decoding uses the default ones. An
  // error of the bake is passed on unchanged.
  engine::Result<engine::TexturePtr> Bake(const app::DesignBakeLimits& limits = {}) {
    engine::Result<std::vector<std::uint8_t>> png = app::BakeDesignFile(files, limits);
    if (!png)
      return png.GetError();
    return engine::DecodePng(*png, engine::PictureLimits{});
  }

  TempDir dir;
  app::DesignBakeFiles files;
};

TEST_F(DesignBake, AnEmptyDesignBakesTheTemplateByteForByte) {
  WriteDesign("{}");
  engine::Result<engine::TexturePtr> baked = Bake();
  ASSERT_TRUE(baked.Ok()) << baked.ErrorMessage();
  const engine::TexturePtr shirt = MakeShirtTemplate();
  // Given both ends of both ranges, std::equal also fails when the lengths differ, so a bake of
  // another size can't pass on a matching start.
  EXPECT_TRUE(std::equal((*baked)->Pixels().begin(), (*baked)->Pixels().end(),
                         shirt->Pixels().begin(), shirt->Pixels().end()));
}

TEST_F(DesignBake, ColoursAndPicturesFillTheirPartsAsTheEditorsBakeDoes) {
  // A 2 x 2 picture in a folder below the design's, clamped: past its edge
  // it keeps the colour of its last row and column.
  engine::TexturePtr checks = engine::Texture::Create(2, 2, {10, 10, 10, 255}).Value();
  checks->SetPixel(1, 1, {200, 100, 50, 255});
  // Written before the wrap is set on the picture below: the file carries pixels only, so the
  // baker can learn of the clamping from the design alone. The path in the design is relative to
  // the design's own folder.
  WritePng("fabrics/checks.png", *checks);
  WriteDesign(
      R"({"torso": "#ff0000", "leftArm": {"texture": "fabrics/checks.png", "wrap": "clamp"}})");
  engine::Result<engine::TexturePtr> baked = Bake();
  ASSERT_TRUE(baked.Ok()) << baked.ErrorMessage();

  // The same design through the bake the editor uses.
  engine::TexturePtr red = engine::Texture::Create(1, 1, {255, 0, 0, 255}).Value();
  checks->SetWrap(engine::TextureWrap::kClamp);
  engine::Result<engine::TexturePtr> expected = app::BakeShirtTemplate(
      *MakeShirtTemplate(), *MakeShirtMask(), {red.get(), checks.get(), nullptr});
  ASSERT_TRUE(expected.Ok());
  EXPECT_TRUE(std::equal((*baked)->Pixels().begin(), (*baked)->Pixels().end(),
                         (*expected)->Pixels().begin(), (*expected)->Pixels().end()));
  EXPECT_EQ((*baked)->GetPixel(300, 400), (engine::Color32{255, 0, 0, 255}));
  // The next check only means something where the mask lets the fill in. The template has (149,
  // 100, 150) at this pixel, so (200, 100, 50) can only be the picture's texel (1, 1).
  ASSERT_EQ(MaskRed(400, 100), 255);
  EXPECT_EQ((*baked)->GetPixel(400, 100), (engine::Color32{200, 100, 50, 255}));
}

TEST_F(DesignBake, EveryUnusableInputIsRefusedByName) {
  // One column short of the template's 585, to show that a near miss is refused too. The 700 x 700
  // picture has 490,000 pixels, which is over the 360,000 that one case below allows.
  WritePng("small.png", *engine::Texture::Create(584, 559).Value());
  WritePng("tiny.png", *engine::Texture::Create(2, 2).Value());
  WritePng("wide.png", *engine::Texture::Create(700, 700).Value());
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "notes.png", std::string_view("not a picture")).Ok());
  struct Case {
    const char* name;
    std::string design;
    std::function<void(app::DesignBakeFiles&, app::DesignBakeLimits&)> change;
    std::string message;
  };
  // The expected messages quote paths from files while it still holds the sound ones. In the size
  // cases the limits are set just low enough: "{}" is two bytes against a limit of one, and a
  // PNG's signature, header and end chunk already take 45 of the 50 bytes before any pixel data.
  const Case cases[] = {
      {"MalformedDesign", R"({"torso": )", {}, "the design " + files.design.string() + ": "},
      {"BadColour", R"({"torso": "red"})", {}, "torso: \"red\" is not a colour"},
      {"MissingDesign", "{}",
       [](app::DesignBakeFiles& f, app::DesignBakeLimits&) {
         f.design = f.design.parent_path() / "none.json";
       },
       "cannot open"},
      {"HugeDesign", "{}",
       [](app::DesignBakeFiles&, app::DesignBakeLimits& l) { l.maxDesignBytes = 1; },
       "bytes, more than 1"},
      {"MissingPicture",
       R"({"leftArm": {"texture": "gone.png"}})",
       {},
       "the leftArm's picture: cannot open " + (dir / "gone.png").string()},
      {"NotAPicture",
       R"({"rightArm": {"texture": "notes.png"}})",
       {},
       "the rightArm's picture: " + (dir / "notes.png").string() + ": "},
      {"PictureOverThePixelLimit", R"({"torso": {"texture": "wide.png"}})",
       [](app::DesignBakeFiles&, app::DesignBakeLimits& l) { l.pictures.maxPixels = 600 * 600; },
       "the torso's picture: " + (dir / "wide.png").string() + ": "},
      {"PictureFileTooLarge", R"({"torso": {"texture": "wide.png"}})",
       [](app::DesignBakeFiles&, app::DesignBakeLimits& l) { l.maxPictureBytes = 50; },
       "bytes, more than 50"},
      {"TemplateOfAnotherSize", "{}",
       [this](app::DesignBakeFiles& f, app::DesignBakeLimits&) {
         f.shirtTemplate = dir / "small.png";
       },
       "is 584 x 559 pixels; a Roblox shirt template is 585 x 559"},
      {"MissingTemplate", "{}",
       [this](app::DesignBakeFiles& f, app::DesignBakeLimits&) {
         f.shirtTemplate = dir / "none.png";
       },
       "the template: cannot open"},
      {"MaskOfAnotherSize", "{}",
       [this](app::DesignBakeFiles& f, app::DesignBakeLimits&) { f.mask = dir / "tiny.png"; },
       "the mask is 2 x 2 pixels but the template is 585 x 559"},
      {"MissingMask", "{}",
       [this](app::DesignBakeFiles& f, app::DesignBakeLimits&) { f.mask = dir / "none.png"; },
       "the mask: cannot open"},
  };
  // The changes are made to the fixture's own paths, so each case starts again from this copy.
  // Otherwise the design path of MissingDesign would stay in place and every later case would fail
  // to open its design.
  const app::DesignBakeFiles sound = files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files = sound;
    app::DesignBakeLimits limits;
    if (c.change)
      c.change(files, limits);
    // Writes to design.json whatever path the case has set, so the none.json of MissingDesign
    // still does not exist when the bake looks for it.
    WriteDesign(c.design);
    // Calls the baker directly and not through Bake, whose decoding step could fail with an error
    // of its own and pass for a refusal.
    engine::Result<std::vector<std::uint8_t>> png = app::BakeDesignFile(files, limits);
    ASSERT_FALSE(png.Ok());
    EXPECT_NE(png.ErrorMessage().find(c.message), std::string::npos) << png.ErrorMessage();
  }
}

}  // namespace
}  // namespace wardlux::testing
