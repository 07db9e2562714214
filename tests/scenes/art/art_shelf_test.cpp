// The shelf of pictures painted at build time: what it writes it reads back
// whole, it refuses a damaged file rather than handing out a wrong picture,
// and the art taken from it is the art painted at the start.

#include "scenes/art/art_shelf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "scenes/art/editor_art.h"
#include "scenes/art/ui_art.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

using scenes::ArtShelf;

engine::TexturePtr Picture(const std::string& name, int width, int height, std::uint8_t seed) {
  engine::TexturePtr texture = engine::Texture::Create(width, height).Value();
  texture->SetName(name);
  std::uint8_t value = seed;
  for (engine::Color32& pixel : texture->MutablePixels()) {
    pixel = {value, static_cast<std::uint8_t>(value * 3), static_cast<std::uint8_t>(value ^ 0x5a),
             static_cast<std::uint8_t>(255 - value)};
    value = static_cast<std::uint8_t>(value * 17 + 1);
  }
  return texture;
}

bool SamePixels(const engine::Texture& a, const engine::Texture& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return false;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    if (a.Pixels()[i] != b.Pixels()[i])
      return false;
  }
  return true;
}

TEST(ArtShelf, ReadsBackEveryPictureItWroteByNameAndSize) {
  TempDir dir;
  const std::vector<engine::TexturePtr> pictures = {Picture("card", 3, 2, 1),
                                                    Picture("heart-filled", 1, 5, 9)};
  ASSERT_TRUE(ArtShelf::Write(dir / "art.bin", pictures).Ok());
  engine::Result<ArtShelf> shelf = ArtShelf::Read(dir / "art.bin");
  ASSERT_TRUE(shelf.Ok()) << shelf.ErrorMessage();
  EXPECT_EQ(shelf->Size(), 2u);
  for (const engine::TexturePtr& picture : pictures) {
    engine::TexturePtr found = shelf->Find(picture->Name(), picture->Width(), picture->Height());
    ASSERT_NE(found, nullptr) << picture->Name();
    EXPECT_TRUE(SamePixels(*found, *picture)) << picture->Name();
    EXPECT_EQ(found->Name(), picture->Name());
    EXPECT_EQ(found->Wrap(), engine::TextureWrap::kClamp);
  }
  // A picture asked for at another size is painted, not stretched.
  EXPECT_EQ(shelf->Find("card", 2, 3), nullptr);
  EXPECT_EQ(shelf->Find("logo", 3, 2), nullptr);
}

TEST(ArtShelf, RefusesTwoPicturesOfOneName) {
  EXPECT_FALSE(ArtShelf::Format({Picture("card", 1, 1, 0), Picture("card", 2, 2, 0)}).Ok());
}

struct Damage {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> apply;
  const char* message;
};

class ArtShelfDamageTest : public ::testing::TestWithParam<Damage> {};

// Offsets in the one-picture file: magic 0-7, count 8-11, name length
// 12-13, "card" 14-17, width 18-21, height 22-25, pixels from 26.
TEST_P(ArtShelfDamageTest, RefusesTheWholeFile) {
  std::vector<std::uint8_t> bytes = ArtShelf::Format({Picture("card", 3, 2, 4)}).Value();
  GetParam().apply(bytes);
  engine::Result<ArtShelf> shelf = ArtShelf::Parse(bytes);
  ASSERT_FALSE(shelf.Ok());
  EXPECT_NE(shelf.ErrorMessage().find(GetParam().message), std::string::npos)
      << shelf.ErrorMessage();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ArtShelfDamageTest,
    ::testing::Values(
        Damage{"Empty", [](auto& b) { b.clear(); }, "not a file of painted pictures"},
        Damage{"OtherMagic", [](auto& b) { b[7] = '2'; }, "not a file of painted pictures"},
        Damage{"HugeCount", [](auto& b) { b[11] = 0x7f; }, "more than"},
        Damage{"MoreThanThere", [](auto& b) { b[8] = 2; }, "picture 1: cut short"},
        Damage{"NoName", [](auto& b) { b[12] = 0; }, "a name of 0 bytes"},
        Damage{"NameRunsPastTheEnd", [](auto& b) { b[13] = 0x01; }, "a name of 260 bytes"},
        Damage{"NoWidth", [](auto& b) { b[18] = 0; }, "0 x 2 pixels"},
        Damage{"EnormousHeight", [](auto& b) { b[25] = 0x40; }, "pixels"},
        Damage{"PixelsCutShort", [](auto& b) { b.pop_back(); }, "(card): cut short"},
        Damage{"BytesAfter", [](auto& b) { b.push_back(0); }, "1 bytes after the last picture"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArtShelf, AMissingFileIsAnErrorNamingIt) {
  TempDir dir;
  engine::Result<ArtShelf> shelf = ArtShelf::Read(dir / "none.bin");
  ASSERT_FALSE(shelf.Ok());
  EXPECT_NE(shelf.ErrorMessage().find("none.bin"), std::string::npos) << shelf.ErrorMessage();
}

// What the build writes and the program takes is, picture for picture, what
// painting at the start gives; pictures off the shelf are shared, not
// painted again.
TEST(ArtShelf, TheArtTakenFromTheShelfIsTheArtPaintedAtTheStart) {
  const scenes::UiArt painted = scenes::UiArt::Draw();
  const scenes::EditorArt paintedEditor = scenes::EditorArt::Draw();
  std::vector<engine::TexturePtr> pictures = painted.Pictures();
  for (const engine::TexturePtr& picture : paintedEditor.Pictures())
    pictures.push_back(picture);
  engine::Result<ArtShelf> shelf = ArtShelf::Parse(ArtShelf::Format(pictures).Value());
  ASSERT_TRUE(shelf.Ok()) << shelf.ErrorMessage();
  ASSERT_EQ(shelf->Size(), pictures.size());

  std::vector<engine::TexturePtr> taken = scenes::UiArt::Draw(&*shelf).Pictures();
  for (const engine::TexturePtr& picture : scenes::EditorArt::Draw(&*shelf).Pictures())
    taken.push_back(picture);
  ASSERT_EQ(taken.size(), pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(taken[i]->Name(), pictures[i]->Name());
    EXPECT_TRUE(SamePixels(*taken[i], *pictures[i])) << pictures[i]->Name();
    EXPECT_EQ(taken[i],
              shelf->Find(pictures[i]->Name(), pictures[i]->Width(), pictures[i]->Height()));
  }
}

// A shelf that lacks some pictures still gives the whole art: what is
// missing is painted.
TEST(ArtShelf, PicturesTheShelfLacksArePainted) {
  const scenes::UiArt painted = scenes::UiArt::Draw();
  engine::Result<ArtShelf> shelf =
      ArtShelf::Parse(ArtShelf::Format({painted.card->GetTexture()}).Value());
  ASSERT_TRUE(shelf.Ok());
  const scenes::UiArt art = scenes::UiArt::Draw(&*shelf);
  EXPECT_EQ(art.card->GetTexture(), shelf->Find("card", 96, 96));
  ASSERT_NE(art.logo, nullptr);
  EXPECT_TRUE(SamePixels(*art.logo->GetTexture(), *painted.logo->GetTexture()));
}

}  // namespace
}  // namespace wardlux::testing
