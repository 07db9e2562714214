#pragma once
// One tile of the reward gallery: a catalog picture's preview, the number
// of rewarded ad views still needed to unlock it, and a button that asks
// the ad facade (AdMob.instance) for a rewarded ad. Each earned reward
// lowers the count, which is kept in the preferences under
// "RewardAdWatched_" + id (views still needed, not views watched; absent
// until the first reward, and then it wins over the catalog's number).
// At zero the watch-ad button gives way to the download button, for good.
//
// A download fetches the full picture (the preview URL with every ".png"
// replaced by "_full.png"), writes it as PNG to <id>.png in the data
// directory and hands that file to the gallery for the album "My Outfits";
// the outcome is a short Android toast, and a saved picture also shows the
// audio manager's "saved" popup for 1.7 s. Every tap of the download button
// is logged to analytics as "downloadGFX" with "image_id", and starts a
// download of its own.
//
// Where the catalog's word cannot be trusted the tile refuses rather than
// writes somewhere else: an id that is not a plain file name
// (picture_file_name.h) downloads nothing, with "Failed to download image"
// and an error line naming the id. The local copy is written atomically,
// and a failure to write it is "Failed to save the image" and an error
// line, with the gallery not asked.
//
// Made from a template by the gallery screen, which calls Initialize once
// and SetPreview when the preview has arrived; inert until Initialize.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/result.h"
#include "engine/core/task.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wardlux::app {

class ImageReward : public engine::ComponentOf<ImageReward> {
 public:
  static constexpr std::string_view kProgressKeyPrefix = "RewardAdWatched_";
  static constexpr std::string_view kAlbum = "My Outfits";
  static constexpr std::string_view kDownloadEvent = "downloadGFX";
  static constexpr std::string_view kImageIdParameter = "image_id";
  static constexpr double kSavedPopupSeconds = 1.7;

  static constexpr std::string_view kDownloadFailed = "Failed to download image";
  static constexpr std::string_view kAllowGallery =
      "Please allow access to the gallery in settings to save images";
  static constexpr std::string_view kSaved = "Image has been saved to gallery \xF0\x9F\x93\xB8";
  static constexpr std::string_view kSaveFailed = "Failed to save the image";

  // Widgets of the tile template.
  engine::Ref<engine::Image> previewImage;
  engine::Ref<engine::Button> buttonWatchAd;
  engine::Ref<engine::Text> textRemaining;
  engine::Ref<engine::Button> buttonDownload;
  // The app's persistent data directory, where <id>.png is written.
  std::filesystem::path dataDirectory;

  void Initialize(const std::string& previewUrl, const std::string& id, std::int32_t requiredViews);
  void SetPreview(engine::SpritePtr sprite);
  // A short Android toast through the Java bridge; an error when a step on
  // this side of the bridge failed.
  engine::Status ShowToast(const std::string& message);

  // Read-only views for the scene's checks and tests.
  const std::string& ImageId() const { return imageId; }
  const std::string& PreviewUrl() const { return imagePreviewUrl; }
  std::int32_t RemainingViews() const { return remainingViews; }
  std::string GetProgressKey() const;
  // The URL a download fetches.
  std::string FullImageUrl() const;

 private:
  void UpdateUI();
  void OnWatchAdClicked();
  void OnAdRewarded();
  void OnDownloadClicked();
  engine::Task DownloadFullImage(std::string url);
  void OnImageSaved(bool success, const std::string& savedPath);
  engine::Task ShowSavedPopup();
  // ShowToast, with a failure logged, for the tile's own messages.
  void Toast(std::string_view message);

  std::string imagePreviewUrl;
  std::string imageId;
  std::int32_t remainingViews = 0;
  // Counts the popups this tile showed, so that an earlier one's end does
  // not hide a later one early.
  int popupsShown_ = 0;
};

}  // namespace wardlux::app
