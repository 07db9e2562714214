// Picture files: a PNG on disk becomes a named, repeating texture; a file
// that is missing, no picture, or too large to be one gives an error that
// names it.

#include "engine/media/picture_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/files.h"
#include "engine/media/png_encoder.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

TEST(PictureFileTest, APngFileLoadsNamedByItsStem) {
  TempDir folder;
  engine::TexturePtr drawn = engine::Texture::Create(3, 2, {10, 20, 30, 40}).Value();
  // Two opposite corners get colours of their own, so a picture that is flipped, mirrored or
  // turned by half no longer matches in the pixel comparison below. The alpha of 128 shows that
  // transparency survives as well.
  drawn->SetPixel(0, 0, {255, 0, 0, 255});
  drawn->SetPixel(2, 1, {0, 0, 255, 128});
  auto png = engine::EncodePng(*drawn);
  ASSERT_TRUE(png.Ok());
  const std::filesystem::path path = folder / "stripes.png";
  ASSERT_TRUE(engine::WriteFileAtomically(path, *png).Ok());

  engine::Result<engine::TexturePtr> loaded = engine::LoadPictureFile(path);
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  // The name is the file name without folder and extension: stripes.png becomes "stripes".
  EXPECT_EQ((*loaded)->Name(), "stripes");
  EXPECT_EQ((*loaded)->Wrap(), engine::TextureWrap::kRepeat);
  ASSERT_EQ((*loaded)->Width(), 3);
  ASSERT_EQ((*loaded)->Height(), 2);
  EXPECT_TRUE(std::ranges::equal((*loaded)->Pixels(), drawn->Pixels()));
}

TEST(PictureFileTest, FailuresNameTheFile) {
  TempDir folder;
  const std::filesystem::path text = folder / "notes.png";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the loader opens it.
  std::ofstream(text) << "not a picture";
  engine::Result<engine::TexturePtr> notPicture = engine::LoadPictureFile(text);
  ASSERT_FALSE(notPicture.Ok());
  // The message has to start with the full path, followed by a colon and the reason.
  EXPECT_EQ(notPicture.ErrorMessage().rfind(text.string() + ": ", 0), 0u)
      << notPicture.ErrorMessage();

  engine::Result<engine::TexturePtr> missing = engine::LoadPictureFile(folder / "gone.png");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("gone.png"), std::string::npos);

  const std::filesystem::path huge = folder / "huge.png";
  // The file has to exist before resize_file can change its size.
  std::ofstream(huge) << "x";
  // 2^40 is 1099511627776, the number expected in the message. The shift needs the wide type, as
  // an int cannot be shifted by 40. Where the file system supports sparse files, this takes hardly
  // any disk space.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);
  engine::Result<engine::TexturePtr> tooLarge = engine::LoadPictureFile(huge);
  ASSERT_FALSE(tooLarge.Ok());
  EXPECT_NE(tooLarge.ErrorMessage().find("huge.png: 1099511627776 bytes"), std::string::npos)
      << tooLarge.ErrorMessage();
}

TEST(PictureFileTest, TheSizeLimitApplies) {
  TempDir folder;
  auto png = engine::EncodePng(*engine::Texture::Create(64, 64).Value());
  ASSERT_TRUE(png.Ok());
  const std::filesystem::path path = folder / "big.png";
  ASSERT_TRUE(engine::WriteFileAtomically(path, *png).Ok());
  engine::PictureLimits limits;
  // 64 x 64 is 4096 pixels, over this limit, so the caller's limits must reach the decoder, and
  // its refusal must still come back with the path in front.
  limits.maxPixels = 1000;
  engine::Result<engine::TexturePtr> refused = engine::LoadPictureFile(path, limits);
  ASSERT_FALSE(refused.Ok());
  EXPECT_EQ(refused.ErrorMessage().rfind(path.string() + ": ", 0), 0u) << refused.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing
