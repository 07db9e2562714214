// Saving the design: the PNG the editor writes for each kind of design,
// checked pixel by pixel against the template rows each part's regions
// cover, the toasts, and saves that fail.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/editor/roblox_texture_saver.h"
#include "app/editor/shirt_template_bake.h"
#include "engine/core/files.h"
#include "engine/media/png_decoder.h"
#include "tests/app/editor/editor_scene.h"
#include "tests/app/editor/template_bands.h"

namespace wardlux::testing {
namespace {

// What a part is painted with: nothing, or the colour of template pixel
// (x, y).
using Fill = std::function<engine::Color32(int x, int y)>;
using Fills = std::array<Fill, app::kBodyPartCount>;

// The order has to follow the values of app::BodyPart, because BakedAsExpected uses the part's
// value as the index into this array. An empty Fill stands for a part left unpainted.
Fills Parts(Fill torso, Fill leftArm, Fill rightArm) {
  return {std::move(torso), std::move(leftArm), std::move(rightArm)};
}

// Ignores the pixel position, so it also serves for a texture of one uniform colour.
Fill Solid(engine::Color32 colour) {
  return [colour](int, int) { return colour; };
}

// The fixture's fabric, texel (x, y) = (x, y, 77), read past its edges.
Fill Fabric(engine::TextureWrap wrap) {
  // The wrap mode is captured by value because the returned function outlives this call. Past the
  // edge, x = 300 reads 300 % 256 = 44 when repeating and 255 when clamped. Template coordinates
  // are not negative, so the remainder needs no correction.
  return [wrap](int x, int y) {
    auto fold = [wrap](int v) {
      return wrap == engine::TextureWrap::kRepeat ? v % 256 : std::min(v, 255);
    };
    return engine::Color32{static_cast<std::uint8_t>(fold(x)), static_cast<std::uint8_t>(fold(y)),
                           77, 255};
  };
}

// Failures are recorded without ending the test, since a function that returns a value cannot use
// the ASSERT macros. Callers must check for null before they use the picture.
engine::TexturePtr ReadSaved(const std::filesystem::path& path) {
  engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadBinaryFile(path);
  EXPECT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
  if (!bytes)
    return nullptr;
  engine::Result<engine::TexturePtr> picture = engine::DecodePng(*bytes, engine::PictureLimits{});
  EXPECT_TRUE(picture.Ok()) << picture.ErrorMessage();
  return picture.Ok() ? *picture : nullptr;
}

// Every pixel of the saved picture against the template, the mask and the
// fills; the first few differences are named.
::testing::AssertionResult BakedAsExpected(const engine::Texture& saved, const Fills& fills) {
  // The size comes first because the loops below run over the saved picture's own size and look up
  // the template at the same coordinates.
  if (saved.Width() != app::kShirtTemplateWidth || saved.Height() != app::kShirtTemplateHeight)
    return ::testing::AssertionFailure() << "size " << saved.Width() << " x " << saved.Height();
  int faults = 0;
  std::string report;
  for (int y = 0; y < saved.Height(); ++y) {
    for (int x = 0; x < saved.Width(); ++x) {
      engine::Color32 want = TemplatePixel(x, y);
      const std::optional<app::BodyPart> part = TemplatePartAt(x, y);
      // A pixel outside the parts' regions gets an empty Fill and so must equal the template. The
      // conditional yields a temporary, which the const reference keeps alive to the end of the
      // loop body.
      const Fill& fill = part ? fills[static_cast<std::size_t>(*part)] : Fill{};
      // The mask passes a pixel when its red is above one half: 127 / 255 is about 0.498 and
      // fails, 128 / 255 is about 0.502 and passes. A passing pixel takes the fill's colour whole,
      // with no blending into the template.
      if (fill && MaskRed(x, y) >= 128)
        want = fill(x, y);
      const engine::Color32 got = saved.GetPixel(x, y);
      // The counter rises only for pixels that differ, and it goes on past five. The total is
      // therefore complete while the report stays short, even if all 327015 pixels are wrong.
      if (got != want && ++faults <= 5) {
        report += " (" + std::to_string(x) + ", " + std::to_string(y) + "): got " +
                  std::to_string(got.r) + "," + std::to_string(got.g) + "," +
                  std::to_string(got.b) + "," + std::to_string(got.a) + " want " +
                  std::to_string(want.r) + "," + std::to_string(want.g) + "," +
                  std::to_string(want.b) + "," + std::to_string(want.a) + ";";
      }
    }
  }
  if (faults > 0)
    return ::testing::AssertionFailure() << faults << " pixels differ:" << report;
  return ::testing::AssertionSuccess();
}

// The colours that colour buttons 0 and 2 are expected to paint.
constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kGreen{0, 255, 0, 255};

// One row of the table: design acts on an opened scene as a user would, and fills says what each
// part should then show in the saved file.
struct DesignCase {
  const char* name;
  std::function<void(EditorScene&)> design;
  Fills fills;
};

// Found by GoogleTest through the argument's namespace, so a failing case is printed by its name
// and not as raw bytes.
void PrintTo(const DesignCase& c, std::ostream* out) {
  *out << c.name;
}

class SavedDesign : public ::testing::TestWithParam<DesignCase> {};

// Takes each design the whole way through: act on the open editor, save, decode the written file,
// and compare each pixel with the template, the mask and the expected fills.
TEST_P(SavedDesign, BakesEachPartsLastFillWhereTheMaskAllows) {
  const DesignCase& c = GetParam();
  EditorScene scene;
  scene.Open();
  c.design(scene);
  scene.editor->SaveRobloxShirtTemplate();
  engine::TexturePtr saved = ReadSaved(scene.dataDir / "SavedRobloxTemplate.png");
  ASSERT_TRUE(saved);
  EXPECT_TRUE(BakedAsExpected(*saved, c.fills));
}

// The swatch has to be clicked before the part, because the part's click handler is what applies
// the current choice. The member pointer names the part to paint.
void Paint(EditorScene& scene, engine::SceneObject& swatch,
           void (app::RobloxTextureSaver::*part)()) {
  EditorScene::Click(swatch);
  (scene.editor->*part)();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedDesign,
    ::testing::Values(
        DesignCase{"NothingPainted", [](EditorScene&) {}, Parts({}, {}, {})},
        DesignCase{"RedTorso",
                   [](EditorScene& s) {
                     Paint(s, s.ColorButton(0), &app::RobloxTextureSaver::OnTorsoUIClick);
                   },
                   Parts(Solid(kRed), {}, {})},
        DesignCase{"RepeatingFabricOnTheTorso",
                   [](EditorScene& s) {
                     Paint(s, s.TextureButton(0), &app::RobloxTextureSaver::OnTorsoUIClick);
                   },
                   Parts(Fabric(engine::TextureWrap::kRepeat), {}, {})},
        DesignCase{"ClampedFabricOnTheLeftArm",
                   [](EditorScene& s) {
                     // Expects the edge texels to be stretched past 255, where the fabric of
                     // texture button 0 starts again from 0.
                     Paint(s, s.TextureButton(1), &app::RobloxTextureSaver::OnLeftArmUIClick);
                   },
                   Parts({}, Fabric(engine::TextureWrap::kClamp), {})},
        DesignCase{"AConfirmedOverlayIsNotBaked",
                   [](EditorScene& s) {
                     // The torso is clicked again after the overlay because choosing an overlay
                     // drops the selected part, and without it the confirm would have no target.
                     // The saved torso must still be plain red.
                     Paint(s, s.ColorButton(0), &app::RobloxTextureSaver::OnTorsoUIClick);
                     EditorScene::Click(s.OverlayButton(0));
                     s.editor->OnTorsoUIClick();
                     s.editor->OnConfirmOverlay();
                   },
                   Parts(Solid(kRed), {}, {})},
        DesignCase{"ColourThenTextureBakesTheTexture",
                   [](EditorScene& s) {
                     // Both choices go to the same arm, so the later one must replace the colour
                     // completely and not be tinted by it.
                     Paint(s, s.ColorButton(0), &app::RobloxTextureSaver::OnRightArmUIClick);
                     Paint(s, s.TextureButton(0), &app::RobloxTextureSaver::OnRightArmUIClick);
                   },
                   Parts({}, {}, Fabric(engine::TextureWrap::kRepeat))},
        DesignCase{"EveryPart",
                   [](EditorScene& s) {
                     Paint(s, s.ColorButton(0), &app::RobloxTextureSaver::OnTorsoUIClick);
                     // This texture is expected to bake as one flat colour, so Solid describes it.
                     // Painting three parts in one design also shows that a fill does not spill
                     // into another part's region.
                     Paint(s, s.TextureButton(2), &app::RobloxTextureSaver::OnLeftArmUIClick);
                     Paint(s, s.ColorButton(2), &app::RobloxTextureSaver::OnRightArmUIClick);
                   },
                   Parts(Solid(kRed), Solid({10, 200, 30, 255}), Solid(kGreen))}),
    [](const auto& info) { return std::string(info.param.name); });

// For tests that need more than one save, or a look at the file itself. The path is the same for
// each save, so a later one overwrites the earlier.
class EditorSave : public ::testing::Test {
 protected:
  void SetUp() override { scene.Open(); }
  std::filesystem::path Saved() const { return scene.dataDir / "SavedRobloxTemplate.png"; }
  EditorScene scene;
};

TEST_F(EditorSave, TheMaskRuleIsAboveOneHalfAndTheFabricFoldsByItsWrap) {
  Paint(scene, scene.TextureButton(0), &app::RobloxTextureSaver::OnTorsoUIClick);
  scene.editor->SaveRobloxShirtTemplate();
  engine::TexturePtr saved = ReadSaved(Saved());
  ASSERT_TRUE(saved);
  // (300, 400) lies in the torso band where the mask is red.
  ASSERT_EQ(MaskRed(300, 400), 255);
  // The fabric repeats every 256 texels, so the pixel reads 300 - 256 = 44 and 400 - 256 = 144.
  // Writing the numbers out checks the result without relying on the Fabric helper.
  EXPECT_EQ(saved->GetPixel(300, 400), (engine::Color32{44, 144, 77, 255}));
  // Along a row of the same band, the mask's bytes either side of 0.5.
  int below = 0;
  int above = 0;
  // Looks only at mask bytes 127 and 128, the two values next to the threshold. The first must
  // leave the template pixel and the second must show the fabric, whose row here is 384 % 256 =
  // 128.
  for (int x = 170; x < 550; ++x) {
    if (MaskRed(x, 384) == 127) {
      ++below;
      EXPECT_EQ(saved->GetPixel(x, 384), TemplatePixel(x, 384)) << x;
    } else if (MaskRed(x, 384) == 128) {
      ++above;
      EXPECT_EQ(saved->GetPixel(x, 384), Fabric(engine::TextureWrap::kRepeat)(x, 384)) << x;
    }
  }
  // Without these two checks the loop would pass silently if the row held no pixel of one of the
  // two values.
  EXPECT_GT(below, 0);
  EXPECT_GT(above, 0);
}

TEST_F(EditorSave, SavingAgainOverwritesWithTheDesignOfThatMoment) {
  Paint(scene, scene.ColorButton(0), &app::RobloxTextureSaver::OnTorsoUIClick);
  scene.editor->SaveRobloxShirtTemplate();
  // Repaints the torso between the saves, so a picture kept from the first save would show up as
  // red.
  Paint(scene, scene.ColorButton(2), &app::RobloxTextureSaver::OnTorsoUIClick);
  scene.editor->SaveRobloxShirtTemplate();
  engine::TexturePtr saved = ReadSaved(Saved());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(BakedAsExpected(*saved, Parts(Solid(kGreen), {}, {})));
  // The data is written under a temporary name and then moved into place, so a finished save must
  // leave no temporary file behind.
  EXPECT_FALSE(engine::FileExists(engine::TemporaryPathOf(Saved())));
  EXPECT_EQ(scene.toasts.Messages(),
            (std::vector<std::string>{"The template was saved", "The template was saved"}));
  EXPECT_EQ(scene.t.capture->Count(engine::LogLevel::kInfo,
                                   "Saved Roblox template to: " + Saved().string()),
            2u);
}

TEST_F(EditorSave, ThePictureIsRgbaWithItsTopRowFirst) {
  // Nothing is painted, so the output should equal the template and can be compared with it
  // directly.
  scene.editor->SaveRobloxShirtTemplate();
  engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadBinaryFile(Saved());
  ASSERT_TRUE(bytes.Ok());
  // The header: 585 x 559, 8 bits per channel, colour type 6 (RGBA).
  ASSERT_GT(bytes->size(), 33u);
  // A PNG starts with an 8-byte signature, then the chunk's 4-byte length and 4-byte type, which
  // puts the header fields at offset 16. Their 13 bytes and a 4-byte checksum end at 33, hence the
  // size check above.
  const std::uint8_t* ihdr = bytes->data() + 16;
  // PNG stores numbers with the high byte first. A width of 585 is the bytes 0, 0, 2, 73, since 2
  // * 256 + 73 = 585, and the height of 559 is 0, 0, 2, 47.
  EXPECT_EQ((ihdr[0] << 24) | (ihdr[1] << 16) | (ihdr[2] << 8) | ihdr[3], 585);
  EXPECT_EQ((ihdr[4] << 24) | (ihdr[5] << 16) | (ihdr[6] << 8) | ihdr[7], 559);
  EXPECT_EQ(ihdr[8], 8);
  EXPECT_EQ(ihdr[9], 6);
  engine::TexturePtr saved = ReadSaved(Saved());
  ASSERT_TRUE(saved);
  // Byte for byte the template: the decoder puts the file's first row at
  // the top, so rows in the wrong order would show here.
  EXPECT_TRUE(std::equal(saved->Pixels().begin(), saved->Pixels().end(),
                         scene.shirtTemplate->Pixels().begin()));
}

// The user gets a short toast and the log gets the details. No success line may appear next to
// them.
TEST(EditorSaveFailure, AWriteThatFailsIsLoggedAndToldAndLeavesTheOldFile) {
  EditorScene scene;
  scene.Open();
  // A folder where the file should go cannot be replaced by a rename.
  std::filesystem::create_directory(scene.dataDir / "SavedRobloxTemplate.png");
  scene.editor->SaveRobloxShirtTemplate();
  EXPECT_EQ(scene.toasts.Messages(), (std::vector<std::string>{"The template could not be saved"}));
  // Only the start of the message is compared, because what follows the colon is the reason for
  // the failure and is not fixed by this test.
  EXPECT_EQ(scene.t.capture->CountStartingWith(engine::LogLevel::kError,
                                               "The Roblox template could not be saved: "),
            1u);
  EXPECT_EQ(scene.t.capture->CountStartingWith(engine::LogLevel::kInfo, "Saved Roblox template"),
            0u);
  // What stood at the target path before the save must still be there after it.
  EXPECT_TRUE(std::filesystem::is_directory(scene.dataDir / "SavedRobloxTemplate.png"));
}

// Each fault is set through configure before Open, in a new scene, so no fault carries over to the
// next pass. All of them must end in the same toast and one logged error.
TEST(EditorSaveFailure, AMissingTemplateOrMaskOrDataDirectoryIsAFailedSave) {
  const std::function<void(app::RobloxTextureSaver&)> faults[] = {
      [](app::RobloxTextureSaver& e) { e.robloxTemplate = nullptr; },
      [](app::RobloxTextureSaver& e) { e.maskTexture = nullptr; },
      [](app::RobloxTextureSaver& e) {
        // This mask is red all over and would let each pixel through, so what is wrong with it is
        // its size of 8 by 8, which does not match the template.
        e.maskTexture = engine::Texture::Create(8, 8, {255, 0, 0, 255}).Value();
      },
      [](app::RobloxTextureSaver& e) { e.dataDirectory.clear(); },
  };
  for (std::size_t i = 0; i < std::size(faults); ++i) {
    SCOPED_TRACE(i);
    EditorScene scene;
    scene.configure = faults[i];
    scene.Open();
    scene.editor->SaveRobloxShirtTemplate();
    EXPECT_EQ(scene.toasts.Messages(),
              (std::vector<std::string>{"The template could not be saved"}));
    EXPECT_EQ(scene.t.capture->CountAt(engine::LogLevel::kError), 1u);
    // The folder must stay completely empty, which also rules out a partly written or temporary
    // file.
    EXPECT_TRUE(std::filesystem::is_empty(scene.dataDir.Path()));
  }
}

}  // namespace
}  // namespace wardlux::testing
