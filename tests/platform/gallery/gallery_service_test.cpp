// The gallery stand-in against a temporary pictures folder: a save copies
// on the plug-in's own thread and reports on the main thread in a later
// frame; without the device's write permission, or without a pictures
// folder, a save fails without touching the disk; names that would leave
// the pictures folder fail; the settings page opens through the URL
// opener.

#include "platform/gallery/gallery_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/files.h"
#include "engine/device/device_profile.h"
#include "engine/device/recording_url_opener.h"
#include "tests/support/pump_until.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"
#include "tests/support/thread_check_cases.h"

namespace wardlux::testing {
namespace {

using platform::SaveOutcome;

// Follows saves through a GalleryService across two threads: the copy is made on the service's own
// thread, and the completion runs on the main thread while the test runs frames. Make builds a
// service from the fixture's folder, profile and URL opener, and Saved wraps one save together
// with the frames it needs. This constant is the limit handed to each PumpUntil wait, so that a
// report that does not come fails the test instead of hanging it.
constexpr int kMaxSteps = 5000;

// The tests hold their service in a local variable, so it is gone before the runtime, profile and
// URL opener it was made with.
class GalleryServiceTest : public ::testing::Test {
 protected:
  // Just the source picture is written. The pictures folder is left unmade, so a test can tell
  // from its absence that nothing was saved.
  GalleryServiceTest() {
    EXPECT_TRUE(engine::WriteFileAtomically(source, std::string_view("picture bytes")).Ok());
  }

  // A plug-in saving under `pictures`, or knowing no pictures folder for
  // the reason `noFolder`.
  std::unique_ptr<platform::GalleryService> Make(std::optional<std::string> noFolder = {}) {
    // The folder setting holds either a path or an error. A service can therefore be made without
    // a folder, and the reason comes out later in the message of a failed save.
    platform::GalleryConfig config;
    if (noFolder)
      config.picturesFolder = engine::Error{*noFolder};
    else
      config.picturesFolder = pictures;
    config.applicationId = "com.dovecraft.wardlux";
    return std::make_unique<platform::GalleryService>(*t.runtime, profile, urlOpener,
                                                      std::move(config));
  }

  // Saves and runs frames until the completion has run; its outcome.
  SaveOutcome Saved(platform::Gallery& gallery, const std::string& album,
                    const std::string& fileName, std::thread::id* ranOn = nullptr) {
    // Stays empty until the completion has run, which is what the wait below looks at.
    std::optional<SaveOutcome> got;
    std::thread::id thread;
    gallery.SaveImageToAlbum(source, album, fileName, [&](const SaveOutcome& outcome) {
      got = outcome;
      thread = std::this_thread::get_id();
    });
    // The completion must not run before SaveImageToAlbum has returned. The tests of missing
    // permission and refused names come through here too, so this holds for saves that fail
    // without a copy.
    EXPECT_FALSE(got) << "reported inside the call";
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }, [&] { t.Frames(1); }, kMaxSteps));
    if (ranOn)
      *ranOn = thread;
    // After a wait that ran out there is no outcome; a default one is returned so that the caller
    // does not read an empty optional.
    return got.value_or(SaveOutcome{});
  }

  TestRuntime t;
  TempDir dir;
  std::filesystem::path source = dir / "shirt_07.png";
  std::filesystem::path pictures = dir / "Pictures";
  engine::DeviceProfile profile;
  engine::RecordingUrlOpener urlOpener;
};

TEST_F(GalleryServiceTest, TheCopyRunsInTheBackgroundAndIsReportedOnTheMainThreadLater) {
  auto gallery = Make();
  // The rest of the test means something only if the copy has a thread other than this one.
  ASSERT_NE(gallery->CopyThreadId(), std::this_thread::get_id());
  ASSERT_TRUE(gallery->HasWritePermission());
  std::optional<SaveOutcome> got;
  std::thread::id ranOn;
  bool onMainThread = false;
  gallery->SaveImageToAlbum(source, "My Outfits", "shirt_07.png", [&](const SaveOutcome& outcome) {
    got = outcome;
    ranOn = std::this_thread::get_id();
    // Asked inside the completion, since asking after the wait would tell only about the test's
    // own thread.
    onMainThread = t.runtime->MainThread().OnMainThread();
  });
  const std::filesystem::path saved = pictures / "My Outfits" / "shirt_07.png";
  // The picture arrives without a frame: the copy has a thread of its own.
  EXPECT_TRUE(PumpUntil([&] { return engine::FileExists(saved); }, [] {}, kMaxSteps));
  // The file is in place but no frame has run since the save was asked for, so the report must
  // still be waiting.
  EXPECT_FALSE(got);
  EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }, [&] { t.Frames(1); }, kMaxSteps));
  ASSERT_TRUE(got->success) << got->message;
  EXPECT_EQ(got->savedPath, saved.string());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(onMainThread);
  EXPECT_EQ(*engine::ReadTextFile(saved), "picture bytes");
}

TEST_F(GalleryServiceTest, SavingAgainReplacesThePictureOfTheSameName) {
  auto gallery = Make();
  ASSERT_TRUE(Saved(*gallery, "My Outfits", "shirt_07.png").success);
  // The source changes between the two saves, so the content read back shows whether the second
  // one replaced the first or left it.
  ASSERT_TRUE(engine::WriteFileAtomically(source, std::string_view("a newer picture")).Ok());
  const SaveOutcome again = Saved(*gallery, "My Outfits", "shirt_07.png");
  ASSERT_TRUE(again.success) << again.message;
  EXPECT_EQ(*engine::ReadTextFile(again.savedPath), "a newer picture");
}

TEST_F(GalleryServiceTest, SavesAreReportedInTheOrderAsked) {
  auto gallery = Make();
  std::vector<std::string> reported;
  // All three saves are asked for before any frame runs, so several can be under way at once and
  // their order is put to the test.
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    gallery->SaveImageToAlbum(source, "My Outfits", name, [&reported](const SaveOutcome& outcome) {
      // A failed save has an empty path and would add an empty name, which the comparison below
      // would show.
      reported.push_back(std::filesystem::path(outcome.savedPath).filename().string());
    });
  }
  EXPECT_TRUE(PumpUntil([&] { return reported.size() == 3; }, [&] { t.Frames(1); }, kMaxSteps));
  EXPECT_EQ(reported, (std::vector<std::string>{"a.png", "b.png", "c.png"}));
}

TEST_F(GalleryServiceTest, WithoutPermissionASaveFailsAndWritesNothing) {
  profile.galleryWritePermission = false;
  auto gallery = Make();
  EXPECT_FALSE(gallery->HasWritePermission());
  std::thread::id ranOn;
  const SaveOutcome outcome = Saved(*gallery, "My Outfits", "shirt_07.png", &ranOn);
  EXPECT_FALSE(outcome.success);
  EXPECT_TRUE(outcome.savedPath.empty());
  EXPECT_NE(outcome.message.find("permission"), std::string::npos) << outcome.message;
  // A refusal is reported on the main thread, in the same way as a finished copy.
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // Not even the pictures folder is made for a refused save.
  EXPECT_TRUE(engine::NothingAt(pictures));
}

TEST_F(GalleryServiceTest, WithoutAPicturesFolderASaveFailsWithTheReason) {
  // This text becomes the error in the service's configuration, and part of it is looked for in
  // the outcome's message.
  auto gallery = Make("no pictures folder: HOME is not set");
  const SaveOutcome outcome = Saved(*gallery, "My Outfits", "shirt_07.png");
  EXPECT_FALSE(outcome.success);
  EXPECT_NE(outcome.message.find("HOME is not set"), std::string::npos) << outcome.message;
}

TEST_F(GalleryServiceTest, NamesThatWouldLeaveThePicturesFolderFail) {
  auto gallery = Make();
  // The first three pairs have a bad album and the last two a bad file name. Absolute names matter
  // because joining one to a folder with std::filesystem drops the folder: pictures / "/a" is just
  // "/a".
  const std::pair<std::string, std::string> cases[] = {
      {"..", "x.png"},
      {"../../escaped", "x.png"},
      {(dir / "absolute").string(), "x.png"},
      {"My Outfits", "../x.png"},
      {"My Outfits", (dir / "x.png").string()},
  };
  for (const auto& [album, fileName] : cases) {
    SCOPED_TRACE(album + " / " + fileName);
    const SaveOutcome outcome = Saved(*gallery, album, fileName);
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.message.empty());
  }
  // Nothing but the picture itself is in the temporary folder.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
    names.push_back(std::filesystem::relative(entry.path(), dir.Path()).string());
  // The list would also hold a pictures folder, so a refused name must fail before any folder is
  // made.
  EXPECT_EQ(names, std::vector<std::string>{"shirt_07.png"});
}

TEST_F(GalleryServiceTest, AnAlbumThatCannotBeMadeIsAFailedSave) {
  ASSERT_TRUE(engine::EnsureDirectory(pictures).Ok());
  // An ordinary file has the album's name, so no folder can be made there.
  ASSERT_TRUE(engine::WriteFileAtomically(pictures / "My Outfits", std::string_view("x")).Ok());
  auto gallery = Make();
  const SaveOutcome outcome = Saved(*gallery, "My Outfits", "shirt_07.png");
  EXPECT_FALSE(outcome.success);
  EXPECT_NE(outcome.message.find("My Outfits"), std::string::npos) << outcome.message;
}

TEST_F(GalleryServiceTest, TheSettingsPageOpensThroughTheUrlOpener) {
  auto gallery = Make();
  gallery->OpenAppSettings();
  // The part after the colon is the application id that Make put in the configuration.
  EXPECT_EQ(urlOpener.Opened(), std::vector<std::string>{"app-settings:com.dovecraft.wardlux"});
}

TEST_F(GalleryServiceTest, ItsCallsAreForTheMainThread) {
  // The service runs a thread of its own, and forking a process with several threads can leave
  // locks held in the child. In this style googletest starts the test program afresh for each
  // death test instead.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto gallery = Make();
  EXPECT_DEATH(
      OnAnotherThread([&] { gallery->SaveImageToAlbum(source, "My Outfits", "a.png", {}); }),
      ThreadCheckMessage("a gallery save"));
  EXPECT_DEATH(OnAnotherThread([&] { gallery->OpenAppSettings(); }),
               ThreadCheckMessage("opening the app's settings page"));
  // Even this plain question is tied to the main thread. The cast drops the answer, which is not
  // needed.
  EXPECT_DEATH(OnAnotherThread([&] { (void)gallery->HasWritePermission(); }),
               ThreadCheckMessage("the gallery's write permission"));
}

// Twenty saves are asked for and the service is destroyed at the end of the block, with no frame
// run in between. How many copies finish by then depends on timing, so no number is checked.
TEST_F(GalleryServiceTest, CopiesStillQueuedWhenThePluginGoesAreDropped) {
  bool reported = false;
  {
    auto gallery = Make();
    for (int i = 0; i < 20; ++i) {
      gallery->SaveImageToAlbum(source, "My Outfits", "p" + std::to_string(i) + ".png",
                                [&reported](const SaveOutcome&) { reported = true; });
    }
  }
  // Whatever was copied before it went is reported; nothing runs later.
  t.Frames(2);
  // Reports that were already on their way may have arrived in the frames above. Clearing the flag
  // leaves it to show only a completion that runs after those.
  reported = false;
  t.Frames(2);
  EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace wardlux::testing
