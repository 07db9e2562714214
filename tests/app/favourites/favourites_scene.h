#pragma once
// The favourites screen as the main scene wires it, on the manual frame
// clock: the audio manager with its clips, a main camera, the list's content
// panel, the row template (a button with a picture, an ID text and a delete
// button) and SaveToFav pointed at a data directory. Pictures come from the
// loopback content server through a real HTTP client. A test that reopens
// the screen makes a new FavouritesScene on the same data directory, as the
// app does when it starts again.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/favourites/save_to_fav.h"
#include "app/services/audio_manager.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/device/calendar.h"
#include "engine/device/device_profile.h"
#include "engine/device/memory_clipboard.h"
#include "engine/media/texture.h"
#include "engine/net/http_client.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/toasts/recording_toasts.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

class FavouritesScene {
 public:
  // The screen is 1000 x 2000 pixels and the orthographic main camera sees
  // y from -5 to 5, so the screen's bottom edge is at y = -5. The panel is
  // 10 high at y = 0: its bottom is at the screen's bottom, near the end.
  static constexpr float kScreenBottom = -5;

  FavouritesScene(const engine::HttpClientSettings& http, std::filesystem::path dataDirectory);
  ~FavouritesScene();
  FavouritesScene(const FavouritesScene&) = delete;
  FavouritesScene& operator=(const FavouritesScene&) = delete;

  // Opens the scene: creation steps, then the start steps, which read the
  // file and start page 0. Without the audio manager when asked, as in a
  // scene that lacks one.
  enum class WithAudio { kYes, kNo };
  void Open(WithAudio withAudio = WithAudio::kYes);

  // Runs frames (napping between them, as pictures follow real network
  // time) until no page is being built and no picture is on the way, then
  // one more so that destroyed rows are gone. Returns whether it settled.
  bool Settle();
  // Runs frames, a millisecond apart, until `done` holds (within a frame
  // budget); returns whether it did.
  bool RunUntil(const std::function<bool()>& done);

  // The panel's rows in order, and the ID each one shows.
  std::vector<engine::SceneObject*> Rows() const;
  std::vector<std::string> RowNames() const;
  // The row showing `name` (the first one from the top), or none.
  engine::SceneObject* RowNamed(const std::string& name) const;
  static engine::Image* PictureOf(const engine::SceneObject& row);
  static engine::Button* DeleteButtonOf(const engine::SceneObject& row);
  static engine::Button* OpenButtonOf(const engine::SceneObject& row);
  std::vector<std::string> ListNames() const;
  // Whether the row shows a downloaded picture rather than the template's.
  bool ShowsDownloadedPicture(const engine::SceneObject& row) const;

  // Gives the row template (an empty object named "SavedItem") its
  // widgets when the scene opens; by default the shape described above. A
  // test may set another shape before Open.
  std::function<void(engine::SceneObject& row)> buildRowTemplate;

  std::filesystem::path dataDirectory;
  engine::DeviceProfile profile;
  platform::RecordingHaptics haptics;
  platform::RecordingToasts toasts;
  engine::MemoryClipboard clipboard;
  engine::FixedCalendar calendar;
  std::unique_ptr<engine::HttpClient> client;
  TestRuntime t;
  engine::SilentAudioOutput output;
  engine::TexturePtr templatePicture;

  app::SaveToFav* store = nullptr;
  app::AudioManager* audio = nullptr;
  engine::Camera* camera = nullptr;
  engine::LayoutRect* panel = nullptr;
  engine::SceneObject* rowTemplate = nullptr;
};

}  // namespace wardlux::testing
