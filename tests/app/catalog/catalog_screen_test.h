#pragma once
// The catalog screen against the real content server on loopback, on the
// manual frame clock. Each test writes its own small content folder (feeds
// of N entries whose icons are tiny PNGs of distinct widths) and opens a
// scene as the main scene wires it: the catalog component with its
// categories' list containers under a screen-pixel canvas, the row
// template, the loading animation, a hidden notice per category for a feed
// that could not be loaded, the audio manager with recording outputs,
// recording toasts, the favourites store (with an empty file and no list of
// its own) and, when asked, a vibration controller.
//
// The network needs real time, so frames are pumped with a short sleep
// between them. The frame clock, though, moves only 0.1 ms per frame unless
// a test sets another step, so the 3.0 s rule fires only where a test steps
// the clock towards it on purpose.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/catalog/catalog_list_screen.h"
#include "app/catalog/load_items.h"
#include "app/favourites/save_to_fav.h"
#include "app/services/audio_manager.h"
#include "app/services/vibration_controller.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/device/device_profile.h"
#include "engine/device/memory_clipboard.h"
#include "engine/net/http_client.h"
#include "engine/ui/camera.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_system.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/toasts/recording_toasts.h"
#include "tests/support/content_folder_fixture.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

inline constexpr const char* kPrimaryHost = "content.wardlux.com";
inline constexpr const char* kFallbackHost = "content.wardlux.net";
inline constexpr double kSlowFrameStep = 0.0001;

struct FeedEntry {
  std::string name;
  std::string iconUrl;
};

// The names of entries [begin, end), in order.
inline std::vector<std::string> NamesOf(const std::vector<FeedEntry>& entries, std::size_t begin,
                                        std::size_t end) {
  std::vector<std::string> names;
  for (std::size_t i = begin; i < end; ++i)
    names.push_back(entries[i].name);
  return names;
}

// What the HTTP client had in flight in one frame: after the poll (the
// requests that finished are gone) and after the frame (the tasks have
// sent what they send).
struct FrameRecord {
  double now = 0;
  int inFlightAfterPoll = 0;
  int inFlightAfterFrame = 0;
};

struct CatalogOptions {
  std::vector<std::string> categoryUrls;
  std::int32_t subsetSize = 10;
  bool withVibrationController = false;
  std::string primaryHostName = kPrimaryHost;
  std::string fallbackHostName = kFallbackHost;
};

class CatalogScreenTest : public ContentFolderFixture {
 protected:
  CatalogScreenTest();
  ~CatalogScreenTest() override;

  void SetUp() override;
  void TearDown() override;

  // Content, at request paths ("/feeds/a.json"). A PNG `width` pixels wide
  // and 3 high.
  void WriteIcon(const std::string& requestPath, int width) const;
  // Entries named 1000000 + i whose icons <iconDir><i>.png on the primary
  // host are 1 + i pixels wide; writes the icons too.
  std::vector<FeedEntry> WriteFeedWithIcons(const std::string& requestPath, int count,
                                            const std::string& iconDir = "/icons/") const;
  void WriteFeed(const std::string& requestPath, const std::vector<FeedEntry>& entries) const;
  static std::string FeedText(const std::vector<FeedEntry>& entries);
  std::string PrimaryUrl(const std::string& requestPath) const {
    return Url(tools::ServedHost::kPrimary, requestPath);
  }
  void SetRules(const std::vector<tools::FaultRule>& rules);
  // The server's log lines for `requestPath`, in arrival order.
  std::vector<tools::LoggedRequest> RequestsFor(const std::string& requestPath);
  const std::filesystem::path& DataDir() const { return dataDir_; }
  // Requests whose path starts with "/icons/", in arrival order.
  std::vector<tools::LoggedRequest> IconRequests();

  // The scene.
  void OpenCatalog(const CatalogOptions& options);
  // Its parts, for scenes of other list screens: a screen-pixel canvas
  // with a 800 x 1000 list container per category, the loading animation
  // and a notice per category, hidden; the row template (with a toggle at
  // child 2 when asked); and a list screen wired to all of them.
  void BuildLists(engine::Scene& scene, std::size_t count);
  engine::SceneObject& BuildRowTemplate(engine::Scene& scene, std::string name, bool withToggle);
  void WireListScreen(app::CatalogListScreen& screen, const std::vector<std::string>& categoryUrls);
  // An orthographic main camera at world height `y` looking along +z with
  // half a view height of 5: the bottom screen edge is at `y` - 5.
  engine::Camera& PlaceMainCamera(float y);

  // One frame, recorded in frames().
  void Frame();
  // Frames with a millisecond between them until `done` holds or the budget
  // is used up; returns whether it held.
  bool PumpUntil(const std::function<bool()>& done, int maxFrames = 20000);
  void PumpFrames(int count);
  // Until the category holds `rows` rows and no page is being built.
  bool PumpUntilRows(int category, std::size_t rows);

  std::vector<engine::SceneObject*> Rows(int category) const;
  std::string RowName(const engine::SceneObject& row) const;
  engine::SpritePtr RowIcon(const engine::SceneObject& row) const;
  std::vector<std::string> RowNames(int category) const;
  std::size_t Warnings() const;

  const std::vector<FrameRecord>& FrameLog() const { return frames_; }

  // The screen's HTTP client gives up on a transfer that receives nothing
  // for this long; a fixture that stalls downloads sets a short one in its
  // constructor.
  int stallSeconds = engine::HttpClientSettings::kDefaultStallSeconds;

  std::unique_ptr<TestRuntime> t;
  engine::DeviceProfile profile;
  platform::RecordingHaptics haptics;
  platform::RecordingToasts toasts;
  engine::MemoryClipboard clipboard;
  std::unique_ptr<engine::SilentAudioOutput> audio;
  std::unique_ptr<engine::HttpClient> client;
  std::unique_ptr<engine::UiSystem> ui;

  app::LoadItems* catalog = nullptr;
  std::vector<engine::LayoutRect*> panels;
  engine::SceneObject* loadingAnimation = nullptr;
  std::vector<engine::SceneObject*> loadFailedNotices;
  engine::SceneObject* rowTemplate = nullptr;
  engine::SpritePtr defaultIcon;
  app::AudioManager* audioManager = nullptr;
  app::SaveToFav* favourites = nullptr;
  app::VibrationController* vibration = nullptr;

 private:
  std::filesystem::path dataDir_;
  int httpHook_ = 0;
  int probeHook_ = 0;
  std::vector<FrameRecord> frames_;
};

}  // namespace wardlux::testing
