// The program's phone stand-ins as AppHost makes them: the analytics SDK,
// the gallery and the Java bridge are runtime services; events go to the
// data directory's analytics.jsonl, a status the settings force is what
// the check finds, saves go to the album under --pictures-dir, the
// settings page is the settings' application id, and the bridge's toasts
// reach the app's toasts.

#include "main/wardlux/phone_stand_ins.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/device/recording_url_opener.h"
#include "main/wardlux/app_host.h"
#include "tests/support/pump_until.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

constexpr int kMaxSteps = 5000;

// The host is null until a test calls StartHost, so that call comes first in each test, with the
// settings the test wants to force.
class PhoneStandInsTest : public ::testing::Test {
 protected:
  // A headless host on the fixed frame step with `settingsJson` read over
  // the bundled settings.
  void StartHost(const std::string& settingsJson = "{}") {
    // The settings file is written before Configure is given its path. ASSERT macros return from
    // the enclosing function, which is why StartHost returns void.
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "settings.json", settingsJson).Ok());
    program::Options options;
    options.dataDir = (dir / "data").string();
    options.settingsPaths = {(dir / "settings.json").string()};
    options.picturesDir = (dir / "pictures").string();
    const char* source = std::getenv("WARDLUX_SOURCE_DIR");
    // getenv returns null for an unset variable, so this stops before Configure is handed a null
    // pointer.
    ASSERT_TRUE(source) << "WARDLUX_SOURCE_DIR is not set";
    host = std::make_unique<program::AppHost>();
    engine::Status configured = host->Configure(options, source);
    ASSERT_TRUE(configured.Ok()) << configured.ErrorMessage();
    program::AppHostConfig config;
    config.clock = program::ClockKind::kFixedStep;
    config.worker = program::WorkerKind::kFrameStep;
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    // The raw pointer is taken before the move, since the unique_ptr is null afterwards. From then
    // on the config, and not the fixture, owns the opener.
    urlOpener = opener.get();
    config.urlOpener = std::move(opener);
    engine::Status started = host->Start(std::move(config));
    ASSERT_TRUE(started.Ok()) << started.ErrorMessage();
  }
  engine::ServiceRegistry& Services() { return host->GetRuntime().Services(); }
  // Runs one host frame per step until `done` holds. Callbacks that arrive on the main thread need
  // these frames, so waiting without them would not bring a result.
  bool Frames(const std::function<bool()>& done) {
    return PumpUntil(
        done, [this] { host->RunFrame(); }, kMaxSteps);
  }

  // Members are destroyed in reverse order, so the host goes first and the folder it writes to is
  // still there while it shuts down.
  TempDir dir;
  std::unique_ptr<program::AppHost> host;
  engine::RecordingUrlOpener* urlOpener = nullptr;
};

TEST_F(PhoneStandInsTest, EventsGoToTheDataDirectoryAndTheForcedStatusIsFound) {
  StartHost(R"({"analytics": {"forceDependencyStatus": "MissingPlayServices"}})");
  platform::Analytics& analytics = Services().Get<platform::Analytics>();
  std::optional<platform::DependencyStatus> found;
  // The callback stores into a local by reference, so the test has to stay in this scope until the
  // result has come.
  analytics.CheckAndFixDependencies()->ContinueWithOnMainThread(
      [&](const platform::DependencyCheck& check) { found = check.Result(); });
  ASSERT_TRUE(Frames([&] { return found.has_value(); }));
  // An empty optional never equals a value, so this also fails if no status was found.
  EXPECT_EQ(found, platform::DependencyStatus::kMissingPlayServices);
  analytics.LogEvent("downloadGFX", {{"image_id", "shirt_07"}});
  ASSERT_EQ(host->StandIns().GetAnalytics().Events().size(), 1u);
  // Destroying the host first means that whatever it writes up to its shutdown is in the file when
  // it is read. The `analytics` reference must not be used after this.
  host.reset();
  auto text = engine::ReadTextFile(dir / "data" / "analytics.jsonl");
  ASSERT_TRUE(text.Ok()) << text.ErrorMessage();
  // Only the start of the line is compared, up to the opening quote of the time, because the time
  // itself differs from run to run.
  EXPECT_TRUE(
      text->starts_with(R"({"name":"downloadGFX","parameters":{"image_id":"shirt_07"},"time":")"))
      << *text;
}

TEST_F(PhoneStandInsTest, SavesGoToTheAlbumOfThePicturesFolderGiven) {
  StartHost();
  platform::Gallery& gallery = Services().Get<platform::Gallery>();
  ASSERT_TRUE(gallery.HasWritePermission());
  const std::filesystem::path picture = dir / "data" / "shirt_07.png";
  // The content is just the three letters "png" and no real image, so the save has to work without
  // decoding the picture.
  ASSERT_TRUE(engine::WriteFileAtomically(picture, std::string_view("png")).Ok());
  std::optional<platform::SaveOutcome> outcome;
  gallery.SaveImageToAlbum(picture, "My Outfits", "shirt_07.png",
                           [&](const platform::SaveOutcome& saved) { outcome = saved; });
  ASSERT_TRUE(Frames([&] { return outcome.has_value(); }));
  ASSERT_TRUE(outcome->success) << outcome->message;
  // The saved path is the pictures folder, then the album, then the file name passed to the save.
  EXPECT_EQ(outcome->savedPath, (dir / "pictures" / "My Outfits" / "shirt_07.png").string());
  gallery.OpenAppSettings();
  EXPECT_EQ(urlOpener->Opened(), std::vector<std::string>{"app-settings:com.dovecraft.wardlux"});
}

TEST_F(PhoneStandInsTest, TheBridgesToastReachesTheAppsToasts) {
  StartHost();
  platform::JavaBridge& bridge = Services().Get<platform::JavaBridge>();
  {
    // The inner block limits the life of the class and object handles, so that they are released
    // before the count of live handles at the end.
    auto player = bridge.FindClass("com.unity3d.player.UnityPlayer");
    ASSERT_TRUE(player.Ok());
    auto activity = player->GetStaticObjectField("currentActivity");
    ASSERT_TRUE(activity.Ok());
    ASSERT_TRUE(
        activity
            ->CallVoid("runOnUiThread", {platform::JavaRunnable([&bridge, activity = *activity] {
                         auto toast = bridge.FindClass("android.widget.Toast");
                         auto context = activity.CallObject("getApplicationContext");
                         auto made = toast->CallStaticObject(
                             "makeText", {*context, std::string("Saved 📸"), 0});
                         EXPECT_TRUE(made->CallVoid("show").Ok());
                       })})
            .Ok());
  }
  // Waits for the runnable, which calls show on the toast, before any frame is run to look for it.
  bridge.WaitForUiThread();
  ASSERT_TRUE(Frames([&] { return host->GetToasts().Current().has_value(); }));
  EXPECT_EQ(host->GetToasts().Current()->text, "Saved 📸");
  // The locals of the block above are gone by now, so a count other than zero means that a handle
  // outlived its use.
  EXPECT_EQ(bridge.LiveHandles(), 0);
}

}  // namespace
}  // namespace wardlux::testing
