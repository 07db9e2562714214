// The recording gallery for tests of screens that save pictures: it keeps
// each save, reports it on the main thread in a later frame, and fails
// saves while the permission is denied or a failure is set.

#include "platform/gallery/recording_gallery.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using platform::SaveOutcome;

TEST(RecordingGalleryTest, KeepsSavesAndReportsThemInALaterFrame) {
  TestRuntime t;
  platform::RecordingGallery gallery(t.runtime->Poster());
  std::optional<SaveOutcome> got;
  auto save = [&](const char* album, const char* fileName) {
    got.reset();
    gallery.SaveImageToAlbum("/data/a.png", album, fileName,
                             [&](const SaveOutcome& outcome) { got = outcome; });
    EXPECT_FALSE(got);
    t.Frames(1);
    EXPECT_TRUE(got);
    return got.value_or(SaveOutcome{});
  };

  EXPECT_TRUE(gallery.HasWritePermission());
  SaveOutcome saved = save("My Outfits", "a.png");
  EXPECT_TRUE(saved.success);
  EXPECT_EQ(saved.savedPath, "/gallery/My Outfits/a.png");

  gallery.DenyPermission();
  EXPECT_FALSE(gallery.HasWritePermission());
  EXPECT_FALSE(save("My Outfits", "a.png").success);
  gallery.GrantPermission();
  gallery.FailSaves("disk full");
  EXPECT_EQ(save("My Outfits", "a.png").message, "disk full");
  gallery.FailSaves(std::nullopt);
  EXPECT_FALSE(save("..", "a.png").success);
  EXPECT_TRUE(save("My Outfits", "b.png").success);

  ASSERT_EQ(gallery.Saves().size(), 5u);
  EXPECT_EQ(gallery.Saves()[0].source, "/data/a.png");
  EXPECT_EQ(gallery.Saves()[0].album, "My Outfits");
  EXPECT_EQ(gallery.Saves()[4].fileName, "b.png");
  gallery.OpenAppSettings();
  EXPECT_EQ(gallery.SettingsOpened(), 1);
}

}  // namespace
}  // namespace wardlux::testing
