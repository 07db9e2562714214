// The shirt editor in a real run, headless, on the default 1080 x 2400
// phone: into the editor from the app panel, red on the torso by a tap on
// the avatar, a fabric on the left arm by its button, a sticker moved,
// turned and resized with its handles and confirmed on the torso, the
// template saved; then every pixel of the saved picture against the
// template, the mask and the fabric, region by region, and screenshots of
// the 3D and 2D previews.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/editor/shirt_template_bake.h"
#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "tests/main/program_fixture.h"

namespace wardlux::testing {
namespace {

const std::string kEditor = "Canvas/SafeArea/GameApp/Editor";
const std::string kSticker = kEditor + "/OverlayArea/Sticker";
const std::string kPalettes = kEditor + "/Sheet/";
// The palette entries the run picks: "Cherry" and "checks".
constexpr int kRed = 2;
constexpr int kChecks = 1;
const engine::Color32 kCherry{0xd7, 0x26, 0x3d, 255};
// Where the torso stands on this phone: the centre of the preview, which
// the run's first dump confirms.
constexpr float kTorsoX = 540;
constexpr float kTorsoY = 600;

std::string Swatch(const std::string& palette, const std::string& swatch, int index) {
  return kPalettes + palette + "/Row/Viewport/Content/" + swatch + "[" + std::to_string(index) +
         "]";
}

engine::TexturePtr ReadPicture(const std::filesystem::path& path) {
  auto bytes = engine::ReadBinaryFile(path);
  EXPECT_TRUE(bytes.Ok()) << path;
  if (!bytes.Ok())
    return nullptr;
  auto picture = engine::DecodePicture(*bytes);
  EXPECT_TRUE(picture.Ok()) << path << ": " << picture.ErrorMessage();
  return picture.Ok() ? *picture : nullptr;
}

std::size_t Lines(const engine::DumpRecord& dump, std::string_view text) {
  std::size_t count = 0;
  for (const engine::DumpLogLine& line : dump.log)
    count += line.text == text;
  return count;
}

class EditorScenarioTest : public ProgramFixture {
 protected:
  void SetUp() override { StartContentServer(); }

  std::string RunScript() const {
    const std::string tapTorso = "tap-at " + std::to_string(static_cast<int>(kTorsoX)) + " " +
                                 std::to_string(static_cast<int>(kTorsoY));
    const std::string pickRed = "tap " + Swatch("Colours", "ColourSwatch", kRed);
    const std::vector<std::string> steps = {
        "until-scene Main timeout 20",
        "until ConsentForm/Consent timeout 20",
        "tap ConsentForm/Consent",
        "until ConsentForm gone",
        "tap Canvas/SafeArea/Intro/StartButton",
        "tap Canvas/SafeArea/GameApp/TopBar/DesignButton",
        "frames 2",
        "dump opened.json",
        "screenshot editor-blank.png",
        // Red, then a tap on the avatar's torso.
        pickRed,
        tapTorso,
        // A fabric, then the left arm's button.
        "tap " + Swatch("Fabrics", "FabricSwatch", kChecks),
        "tap " + kEditor + "/Parts/LeftArmButton",
        // A sticker, moved up a little, turned by its handle and made
        // smaller by the other; every press lands on the torso or on
        // nothing of the avatar, since a press is also a tap on the model.
        "tap " + Swatch("Stickers", "StickerSwatch", 0),
        "until " + kSticker + "/Rotate",
        "drag " + kSticker + " 0 -30",
        "drag " + kSticker + "/Rotate -40 -30",
        "drag " + kSticker + "/Resize 20 -20",
        // The torso once more, with red chosen again, so the sticker's part
        // is the torso and its fill stays red; then the tick.
        pickRed,
        tapTorso,
        "dump placed.json",
        "screenshot editor-sticker.png",
        "tap " + kEditor + "/Preview/PlacingBar/Apply",
        "tap " + kEditor + "/TopBar/SaveButton",
        "frames 2",
        "screenshot editor-3d.png",
        "tap " + kEditor + "/Preview/ModelSwitch/Show2D",
        "frames 2",
        "screenshot editor-2d.png",
        "dump saved.json",
        "quit",
    };
    std::string script;
    for (const std::string& step : steps)
      script += step + "\n";
    return script;
  }

  void ExpectScreenshot(const std::string& name) {
    engine::TexturePtr picture = ReadPicture(dir / "out" / name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 2400);
    if (const char* keep = std::getenv("WARDLUX_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(dir / "out" / name, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
};

TEST_F(EditorScenarioTest, ADesignIsPaintedPlacedAndSavedRegionByRegion) {
  std::vector<std::string> arguments = Common();
  arguments.insert(arguments.end(),
                   {"--headless", "--script", Script("editor.script", RunScript())});
  ASSERT_EQ(Run(arguments), 0) << Stderr();

  // The preview's centre, where the torso stands, is where the run tapped.
  const engine::DumpRecord opened = ReadDump("opened.json");
  const engine::DumpObject* area = FindDumped(opened, kEditor + "/OverlayArea");
  ASSERT_TRUE(area && area->rect);
  EXPECT_NEAR(area->rect->x + area->rect->width / 2, kTorsoX, 1);
  EXPECT_NEAR(area->rect->y + area->rect->height / 2, kTorsoY, 1);

  const engine::DumpRecord placed = ReadDump("placed.json");
  EXPECT_GE(Lines(placed, "Selected part: Torso"), 2u);
  EXPECT_EQ(Lines(placed, "Texture applied to: Left_Arm"), 1u);
  const engine::DumpRecord saved = ReadDump("saved.json");
  std::size_t confirmed = 0;
  for (const engine::DumpLogLine& line : saved.log)
    confirmed += line.text.rfind("Overlay applied to Torso with Position: ", 0) == 0;
  EXPECT_EQ(confirmed, 1u) << "the sticker went on the torso";
  ASSERT_EQ(saved.toasts.size(), 1u);
  EXPECT_EQ(saved.toasts[0].text, "The template was saved");

  const std::filesystem::path source = std::getenv("WARDLUX_SOURCE_DIR");
  const std::filesystem::path assets = source / "assets" / "editor";
  engine::TexturePtr shirt = ReadPicture(assets / "template.png");
  engine::TexturePtr mask = ReadPicture(assets / "template_mask.png");
  engine::TexturePtr checks = ReadPicture(assets / "textures" / "checks.png");
  engine::TexturePtr baked = ReadPicture(dir / "data" / "SavedRobloxTemplate.png");
  ASSERT_TRUE(shirt && mask && checks && baked);
  ASSERT_EQ(baked->Width(), app::kShirtTemplateWidth);
  ASSERT_EQ(baked->Height(), app::kShirtTemplateHeight);

  // Each pixel inside a painted region where the mask lets the fill in
  // takes the part's fill, red or the fabric's pixel at the same place
  // (repeating); every other pixel, the right arm's included, is the
  // template's. The sticker is nowhere: it is not baked.
  std::vector<int> painted(app::kShirtTemplateWidth * app::kShirtTemplateHeight, -1);
  for (const app::TemplateRegion& region : app::TemplateRegions()) {
    const engine::Rect& r = region.sourceRect;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        if (mask->GetPixel(x, y).r > 127)
          painted[static_cast<std::size_t>(y * app::kShirtTemplateWidth + x)] =
              static_cast<int>(region.part);
      }
    }
  }
  int mismatches[4] = {0, 0, 0, 0};
  int counted[4] = {0, 0, 0, 0};
  for (int y = 0; y < app::kShirtTemplateHeight; ++y) {
    for (int x = 0; x < app::kShirtTemplateWidth; ++x) {
      const int part = painted[static_cast<std::size_t>(y * app::kShirtTemplateWidth + x)];
      engine::Color32 expected = shirt->GetPixel(x, y);
      int kind = 3;
      if (part == static_cast<int>(app::BodyPart::kTorso)) {
        expected = kCherry;
        kind = 0;
      } else if (part == static_cast<int>(app::BodyPart::kLeftArm)) {
        expected = checks->GetPixel(x % checks->Width(), y % checks->Height());
        kind = 1;
      } else if (part == static_cast<int>(app::BodyPart::kRightArm)) {
        kind = 2;
      }
      ++counted[kind];
      mismatches[kind] += !(baked->GetPixel(x, y) == expected);
    }
  }
  const char* kinds[] = {"torso", "left arm", "right arm", "elsewhere"};
  for (int kind = 0; kind < 4; ++kind) {
    EXPECT_GT(counted[kind], 1000) << kinds[kind];
    EXPECT_EQ(mismatches[kind], 0) << kinds[kind];
  }

  for (const char* name :
       {"editor-blank.png", "editor-sticker.png", "editor-3d.png", "editor-2d.png"})
    ExpectScreenshot(name);
}

}  // namespace
}  // namespace wardlux::testing
