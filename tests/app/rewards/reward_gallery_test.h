#pragma once
// The reward gallery screen against the real content server on loopback,
// on the manual frame clock. Each test writes its own content folder (a
// catalog of N pictures whose previews and full pictures are tiny PNGs of
// distinct sizes) and opens a scene as the main scene wires it: the
// gallery's loader with a scroll view over its grid of tiles, the tile
// template, the audio manager holding the "saved" popup, and, as runtime
// services, the phone's analytics (recording), gallery (the real plug-in
// on a temporary pictures folder, or the recording one when a test asks),
// Java bridge (real, its toasts recorded) and URL opener (recording).
//
// The network needs real time, so frames are pumped with a millisecond's
// sleep between them, while the frame clock moves only 0.1 ms a frame
// unless a test steps it further: the catalog's and the previews' 10 s
// fire only where a test steps the clock towards them.
//
// The data directory and the pictures folder sit in a box inside the
// fixture's scratch folder, so that a file name that climbs out of either
// still lands where a test can look for it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/rewards/image_reward.h"
#include "app/rewards/image_reward_loader.h"
#include "app/services/audio_manager.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/device/device_profile.h"
#include "engine/device/recording_url_opener.h"
#include "engine/net/http_client.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/gallery/gallery.h"
#include "platform/gallery/recording_gallery.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/javabridge/java_bridge.h"
#include "platform/toasts/recording_toasts.h"
#include "tests/support/content_folder_fixture.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

inline constexpr const char* kPrimaryHost = "content.wardlux.com";
inline constexpr const char* kFallbackHost = "content.wardlux.net";
inline constexpr const char* kCatalogPath = "/apps/Wardlux/gfx/images.json";
inline constexpr double kSlowFrameStep = 0.0001;

struct CatalogEntry {
  std::string id;
  std::string previewUrl;
  std::int32_t requiredViews = 0;
};

struct GalleryOptions {
  // Empty: the catalog on the primary host.
  std::string jsonUrl;
  int batchSize = 10;
  int requestTimeoutSeconds = 10;
  bool withScrollRect = true;
};

class RewardGalleryTest : public ContentFolderFixture {
 protected:
  RewardGalleryTest();
  ~RewardGalleryTest() override;

  void SetUp() override;
  void TearDown() override;

  // Content, at request paths. A PNG of `width` x `height`.
  void WritePicture(const std::string& requestPath, int width, int height) const;
  // Entries "pic<i>" whose previews /gfx/pic<i>.png on the primary host
  // are 1 + i pixels wide and whose full pictures /gfx/pic<i>_full.png are
  // 50 + i wide; writes the pictures and the catalog at kCatalogPath.
  std::vector<CatalogEntry> WriteCatalog(int count, std::int32_t requiredViews = 3);
  void WriteCatalogText(const std::vector<CatalogEntry>& entries) const;
  // The catalog as the server publishes it; ids are written as JSON
  // strings, escapes and all.
  static std::string CatalogText(const std::vector<CatalogEntry>& entries);
  std::string PrimaryUrl(const std::string& requestPath) const {
    return Url(tools::ServedHost::kPrimary, requestPath);
  }
  std::string FallbackUrl(const std::string& requestPath) const {
    return Url(tools::ServedHost::kFallback, requestPath);
  }
  void SetRules(const std::vector<tools::FaultRule>& rules);
  static tools::FaultRule Rule(tools::HostMatch host, const std::string& path,
                               tools::FaultAction action, int status = 500);
  // The server's log lines for `requestPath`, in arrival order.
  std::vector<tools::LoggedRequest> RequestsFor(const std::string& requestPath);

  // Saves go to the recording gallery rather than the real one; before
  // OpenGallery.
  void UseRecordingGallery();
  // The preferences live in the data directory's file from now on, as the
  // app keeps them.
  void KeepPreferencesOnDisk();
  void OpenGallery(const GalleryOptions& options = {});

  // One frame.
  void Frame() { t->runtime->RunFrame(); }
  // Frames with a millisecond between them until `done` holds or the budget
  // is used up; returns whether it held.
  bool PumpUntil(const std::function<bool()>& done, int maxFrames = 20000);
  void PumpFrames(int count);
  // Until the gallery holds `count` tiles, the catalog task has ended and
  // nothing is downloading.
  bool PumpUntilTiles(std::size_t count);
  // The toasts shown so far, once the Java bridge's UI thread has shown
  // what it was asked to.
  std::vector<std::string> Toasts();
  // Until `count` toasts have been shown.
  bool PumpUntilToasts(std::size_t count);

  std::vector<app::ImageReward*> Tiles() const;
  std::vector<std::string> TileIds() const;
  app::ImageReward* TileWithId(const std::string& id) const;
  // Log lines of `level` that start with `prefix`.
  std::vector<std::string> Lines(engine::LogLevel level, const std::string& prefix) const;
  // Every file under the box that holds the data directory and the
  // pictures folder, and under the scratch folder beside it, but not the
  // served content, by relative path.
  std::map<std::string, std::string> WrittenFiles() const;

  const std::filesystem::path& DataDir() const { return dataDir_; }
  const std::filesystem::path& PicturesDir() const { return picturesDir_; }
  std::filesystem::path AlbumDir() const { return picturesDir_ / "My Outfits"; }

  std::unique_ptr<TestRuntime> t;
  engine::DeviceProfile profile;
  platform::RecordingHaptics haptics;
  platform::RecordingToasts toasts;
  engine::RecordingUrlOpener urls;
  std::unique_ptr<engine::SilentAudioOutput> audio;
  std::unique_ptr<engine::HttpClient> client;
  std::unique_ptr<engine::UiSystem> ui;
  std::unique_ptr<platform::RecordingAnalytics> analytics;
  std::unique_ptr<platform::Gallery> gallery;
  // Set when the recording gallery is in use.
  platform::RecordingGallery* recordingGallery = nullptr;
  std::unique_ptr<platform::JavaBridge> bridge;

  app::ImageRewardLoader* loader = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::LayoutRect* content = nullptr;
  engine::SceneObject* tileTemplate = nullptr;
  engine::SpritePtr placeholder;
  app::AudioManager* audioManager = nullptr;
  engine::SceneObject* popup = nullptr;

 private:
  void MakeGallery();

  std::filesystem::path dataDir_;
  std::filesystem::path picturesDir_;
  bool useRecordingGallery_ = false;
  int httpHook_ = 0;
};

}  // namespace wardlux::testing
