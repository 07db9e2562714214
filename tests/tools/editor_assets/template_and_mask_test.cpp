// The committed blank template and its mask: their size and pixel format,
// the mask's exact shape (paintable inside each region less the seam,
// nothing on the seam or outside), read both in the texture's order (y
// from the bottom) and in the picture's rows (from the top), and a
// template that is opaque where the regions are, transparent elsewhere,
// with an outline on every seam and a label on every face.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/core/files.h"
#include "tests/tools/editor_assets/editor_assets_expectations.h"
#include "tools/editor_assets/template_regions.h"

namespace wardlux::testing {
namespace {

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

engine::TexturePtr Load(const char* name) {
  engine::Result<engine::TexturePtr> picture = LoadCommittedPicture(name);
  EXPECT_TRUE(picture.Ok()) << picture.ErrorMessage();
  return picture ? *picture : nullptr;
}

bool InsideShrunk(const engine::Rect& r, int seam, int x, int y) {
  return x >= static_cast<int>(r.x) + seam && x < static_cast<int>(r.XMax()) - seam &&
         y >= static_cast<int>(r.y) + seam && y < static_cast<int>(r.YMax()) - seam;
}

bool InsideAnyRegion(int x, int y) {
  for (const RegionRow& region : kRegions) {
    if (InsideShrunk(region.pixels, 0, x, y))
      return true;
  }
  return false;
}

TEST(TemplateAndMask, AreEightBitRgbaPngsOfTheTemplateSize) {
  for (const char* name : {"template.png", "template_mask.png"}) {
    SCOPED_TRACE(name);
    engine::Result<std::vector<std::uint8_t>> png =
        engine::ReadBinaryFile(EditorAssetsDir() / name);
    ASSERT_TRUE(png.Ok()) << png.ErrorMessage();
    // The header chunk follows the signature: width, height, bit depth,
    // colour type (6 is RGBA).
    ASSERT_GT(png->size(), 26u);
    EXPECT_EQ(std::string(png->begin() + 12, png->begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian(*png, 16), 585u);
    EXPECT_EQ(BigEndian(*png, 20), 559u);
    EXPECT_EQ((*png)[24], 8) << "bit depth";
    EXPECT_EQ((*png)[25], 6) << "colour type";
  }
}

TEST(TemplateAndMask, TheMaskIsPaintableExactlyInsideEachRegionLessTheSeam) {
  const int seam = tools::kMaskSeam;
  ASSERT_GE(seam, 2) << "a seam of a few pixels";
  ASSERT_LE(seam, 4);
  engine::TexturePtr mask = Load("template_mask.png");
  ASSERT_NE(mask, nullptr);
  ASSERT_EQ(mask->Width(), kTemplateWidth);
  ASSERT_EQ(mask->Height(), kTemplateHeight);
  int paintable = 0;
  int wrong = 0;
  for (int y = 0; y < kTemplateHeight; ++y) {
    for (int x = 0; x < kTemplateWidth; ++x) {
      bool expected = false;
      for (const RegionRow& region : kRegions)
        expected = expected || InsideShrunk(region.pixels, seam, x, y);
      const engine::Color32 pixel = mask->GetPixel(x, y);
      const std::uint8_t red = expected ? 255 : 0;
      if (pixel.r != red || pixel.a != 255) {
        if (++wrong <= 5) {
          ADD_FAILURE() << "mask (" << x << ", " << y << ") from the bottom has red "
                        << int{pixel.r} << " alpha " << int{pixel.a} << ", expected red "
                        << int{red};
        }
      }
      paintable += expected;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Seven rectangles, each smaller by twice the seam both ways.
  int area = 0;
  for (const RegionRow& region : kRegions) {
    area += (static_cast<int>(region.pixels.width) - 2 * seam) *
            (static_cast<int>(region.pixels.height) - 2 * seam);
  }
  EXPECT_EQ(paintable, area);
}

TEST(TemplateAndMask, TheMaskCoversTheRegionsRowsCountedFromTheTop) {
  // The same regions located by their picture rows: a mask drawn with y
  // from the top instead would put the torso at the bottom of the picture.
  const int seam = tools::kMaskSeam;
  engine::TexturePtr mask = Load("template_mask.png");
  ASSERT_NE(mask, nullptr);
  for (const RegionRow& region : kRegions) {
    SCOPED_TRACE(std::string(region.part) + " rows " + std::to_string(region.firstRowFromTop));
    const int x = static_cast<int>(region.pixels.Center().x);
    auto redAtRow = [&](int rowFromTop) {
      return int{mask->GetPixel(x, kTemplateHeight - 1 - rowFromTop).r};
    };
    EXPECT_EQ(redAtRow(region.firstRowFromTop - 1), 0);
    EXPECT_EQ(redAtRow(region.firstRowFromTop + seam - 1), 0) << "the seam";
    EXPECT_EQ(redAtRow(region.firstRowFromTop + seam), 255);
    EXPECT_EQ(redAtRow(region.lastRowFromTop - seam), 255);
    EXPECT_EQ(redAtRow(region.lastRowFromTop - seam + 1), 0) << "the seam";
    EXPECT_EQ(redAtRow(region.lastRowFromTop + 1), 0);
  }
}

TEST(TemplateAndMask, TheTemplateIsOpaqueOnTheRegionsAndClearElsewhere) {
  engine::TexturePtr blank = Load("template.png");
  ASSERT_NE(blank, nullptr);
  ASSERT_EQ(blank->Width(), kTemplateWidth);
  ASSERT_EQ(blank->Height(), kTemplateHeight);
  int wrong = 0;
  for (int y = 0; y < kTemplateHeight; ++y) {
    for (int x = 0; x < kTemplateWidth; ++x) {
      const std::uint8_t alpha = blank->GetPixel(x, y).a;
      // Part captions are drawn in the free space, so outside the regions
      // only "not opaque everywhere" is asked below.
      if (InsideAnyRegion(x, y) && alpha != 255)
        ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "region pixels that are not opaque";
  for (engine::Vector2 corner : {engine::Vector2{0, 0}, {584, 0}, {0, 558}, {584, 558}})
    EXPECT_EQ(blank->GetPixel(static_cast<int>(corner.x), static_cast<int>(corner.y)).a, 0);
}

int Luminance(engine::Color32 c) {
  return (c.r * 3 + c.g * 6 + c.b) / 10;
}

TEST(TemplateAndMask, EverySeamIsOutlinedAndEveryFaceLabelled) {
  engine::TexturePtr blank = Load("template.png");
  ASSERT_NE(blank, nullptr);
  for (const RegionRow& region : kRegions) {
    SCOPED_TRACE(region.part);
    const int x = static_cast<int>(region.pixels.Center().x);
    const int y = static_cast<int>(region.pixels.y);
    // The outline along the bottom edge is darker than the face above it.
    const engine::Color32 inner = blank->GetPixel(x + 3, y + tools::kMaskSeam + 2);
    for (int row = 0; row < tools::kMaskSeam; ++row)
      EXPECT_LT(Luminance(blank->GetPixel(x + 3, y + row)), Luminance(inner) - 60) << row;
  }
  for (const FacePanel& face : kFacePanels) {
    SCOPED_TRACE(face.name);
    const engine::Rect pixels = ExpectedFacePixels(face);
    // The label sits in the middle of the face: pixels there differ from
    // the face's ground, found at a corner inside the seam.
    const engine::Color32 ground =
        blank->GetPixel(static_cast<int>(pixels.x) + 6, static_cast<int>(pixels.y) + 6);
    int label = 0;
    for (int dy = -12; dy <= 12; ++dy) {
      for (int dx = -20; dx <= 20; ++dx) {
        const engine::Color32 pixel = blank->GetPixel(static_cast<int>(pixels.Center().x) + dx,
                                                      static_cast<int>(pixels.Center().y) + dy);
        label += Luminance(pixel) < Luminance(ground) - 40;
      }
    }
    EXPECT_GT(label, 20);
  }
}

}  // namespace
}  // namespace wardlux::testing
