#include "app/rewards/image_reward.h"

#include <limits>
#include <utility>
#include <vector>

#include "app/ads/ad_mob.h"
#include "app/catalog/host_name_rewrite.h"
#include "app/rewards/picture_file_name.h"
#include "app/services/audio_manager.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/preference_store.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/media/png_encoder.h"
#include "engine/net/http_client.h"
#include "platform/analytics/analytics.h"
#include "platform/gallery/gallery.h"
#include "platform/javabridge/java_bridge.h"

namespace wardlux::app {

namespace {

constexpr const char* kPlayerClass = "com.unity3d.player.UnityPlayer";
constexpr const char* kToastClass = "android.widget.Toast";
// Toast.LENGTH_SHORT.
constexpr std::int32_t kShortToast = 0;

void SetShown(engine::Component* widget, bool shown) {
  if (widget)
    widget->Owner().SetActive(shown);
}

}  // namespace

void ImageReward::Initialize(const std::string& previewUrl, const std::string& id,
                             std::int32_t requiredViews) {
  imagePreviewUrl = previewUrl;
  imageId = id;
  remainingViews = GetRuntime().Preferences().GetInt(GetProgressKey(), requiredViews);

  const engine::Ref<ImageReward> self(this);
  if (buttonWatchAd) {
    buttonWatchAd->OnClick().RemoveAllListeners();
    buttonWatchAd->OnClick().AddListener([self] {
      if (ImageReward* tile = self.Get())
        tile->OnWatchAdClicked();
    });
  }
  if (buttonDownload) {
    buttonDownload->OnClick().RemoveAllListeners();
    buttonDownload->OnClick().AddListener([self] {
      if (ImageReward* tile = self.Get())
        tile->OnDownloadClicked();
    });
  }
  UpdateUI();
}

void ImageReward::SetPreview(engine::SpritePtr sprite) {
  if (previewImage)
    previewImage->SetSprite(std::move(sprite));
}

std::string ImageReward::GetProgressKey() const {
  return std::string(kProgressKeyPrefix) + imageId;
}

std::string ImageReward::FullImageUrl() const {
  // The feeds' exact all-occurrences replacement, here of ".png".
  return ReplaceHostName(imagePreviewUrl, ".png", "_full.png");
}

void ImageReward::UpdateUI() {
  if (textRemaining)
    textRemaining->SetText(std::to_string(remainingViews));
  SetShown(buttonWatchAd.Get(), remainingViews > 0);
  SetShown(textRemaining.Get(), remainingViews > 0);
  SetShown(buttonDownload.Get(), remainingViews <= 0);
}

void ImageReward::OnWatchAdClicked() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayMult();
  if (remainingViews <= 0)
    return;
  // The reward may come after the tile has gone (its scene closed while
  // the ad was up); then there is nothing to count it on.
  if (AdMob* ads = AdMob::instance.Get()) {
    ads->ShowRewardedAdWithCallback([self = engine::Ref<ImageReward>(this)] {
      if (ImageReward* tile = self.Get())
        tile->OnAdRewarded();
    });
  }
}

void ImageReward::OnAdRewarded() {
  // No lower bound, but no wrapping round to a locked count either.
  if (remainingViews > std::numeric_limits<std::int32_t>::min())
    remainingViews = remainingViews - 1;
  engine::PreferenceStore& preferences = GetRuntime().Preferences();
  preferences.SetInt(GetProgressKey(), remainingViews);
  // Written at once: a reward the user sat through an ad for must not be
  // lost to the app being killed before its next clean exit. A store that
  // cannot be written keeps the count in memory until then.
  (void)preferences.Save();
  UpdateUI();
}

void ImageReward::OnDownloadClicked() {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayShutter();
  // Taken whether or not the SDK's start-up ran or succeeded.
  if (auto* analytics = GetRuntime().Services().Find<platform::Analytics>()) {
    analytics->LogEvent(kDownloadEvent, {{std::string(kImageIdParameter), imageId}});
  }
  StartTask(DownloadFullImage(FullImageUrl()));
}

engine::Task ImageReward::DownloadFullImage(std::string url) {
  if (engine::Status plain = CheckPictureId(imageId); !plain) {
    GetLog().Error("Refused to download the picture with the id \"" + imageId +
                   "\": " + plain.ErrorMessage());
    Toast(kDownloadFailed);
    co_return;
  }

  engine::HttpRequestPtr request =
      GetRuntime().Services().Get<engine::HttpClient>().GetPicture(url);
  co_await request;
  if (!request->Succeeded() || !request->Texture()) {
    request->Release();
    Toast(kDownloadFailed);
    co_return;
  }
  // Whatever the server sent, the copy is a PNG of the decoded picture.
  engine::Result<std::vector<std::uint8_t>> png = engine::EncodePng(*request->Texture());
  request->Release();
  request.reset();
  const std::filesystem::path path = dataDirectory / (imageId + ".png");
  engine::Status written =
      png ? (dataDirectory.empty() ? engine::Status(engine::Error{"no data directory is set"})
                                   : engine::WriteFileAtomically(path, *png))
          : engine::Status(png.GetError());
  if (!written) {
    GetLog().Error("Failed to save the picture " + path.string() + ": " + written.ErrorMessage());
    Toast(kSaveFailed);
    co_return;
  }

  auto* gallery = GetRuntime().Services().Find<platform::Gallery>();
  if (!gallery) {
    GetLog().Error("Failed to save the picture " + path.string() + " to the gallery: no gallery");
    Toast(kSaveFailed);
    co_return;
  }
  if (gallery->HasWritePermission()) {
    gallery->SaveImageToAlbum(
        path, std::string(kAlbum), imageId + ".png",
        [self = engine::Ref<ImageReward>(this)](const platform::SaveOutcome& outcome) {
          if (ImageReward* tile = self.Get())
            tile->OnImageSaved(outcome.success, outcome.savedPath);
        });
    co_return;
  }
  Toast(kAllowGallery);
  gallery->OpenAppSettings();
}

void ImageReward::OnImageSaved(bool success, const std::string& savedPath) {
  (void)savedPath;
  if (success) {
    Toast(kSaved);
    StartTask(ShowSavedPopup());
  } else {
    Toast(kSaveFailed);
  }
}

engine::Task ImageReward::ShowSavedPopup() {
  AudioManager* audio = AudioManager::instance.Get();
  engine::Ref<engine::SceneObject> popup;
  if (audio)
    popup = audio->ImageSavedPopUpText;
  if (!popup)
    co_return;
  const int shown = ++popupsShown_;
  popup->Show();
  co_await engine::WaitSeconds{kSavedPopupSeconds};
  // A later save of this tile shows the popup for its own 1.7 s.
  if (popup && shown == popupsShown_)
    popup->Hide();
}

engine::Status ImageReward::ShowToast(const std::string& message) {
  auto* bridge = GetRuntime().Services().Find<platform::JavaBridge>();
  if (!bridge)
    return engine::Error{"no Java bridge"};
  // The class handle goes when this returns, whichever step failed.
  engine::Result<platform::JavaClass> player = bridge->FindClass(kPlayerClass);
  if (!player)
    return player.GetError();
  engine::Result<platform::JavaObject> activity = player->GetStaticObjectField("currentActivity");
  if (!activity)
    return activity.GetError();
  // Runs on the phone's UI thread, reading only what it captured here; the
  // bridge and the log outlive that thread.
  platform::JavaRunnable runnable([bridge, &log = GetLog(), message, activity = *activity] {
    auto failed = [&log](const engine::Error& error) {
      log.Error("The toast could not be shown: " + error.message);
    };
    engine::Result<platform::JavaClass> toastClass = bridge->FindClass(kToastClass);
    if (!toastClass)
      return failed(toastClass.GetError());
    engine::Result<platform::JavaObject> context = activity.CallObject("getApplicationContext");
    if (!context)
      return failed(context.GetError());
    engine::Result<platform::JavaObject> toast =
        toastClass->CallStaticObject("makeText", {*context, message, kShortToast});
    if (!toast)
      return failed(toast.GetError());
    if (engine::Status shown = toast->CallVoid("show"); !shown)
      failed(shown.GetError());
  });
  return activity->CallVoid("runOnUiThread", {runnable});
}

void ImageReward::Toast(std::string_view message) {
  if (engine::Status shown = ShowToast(std::string(message)); !shown)
    GetLog().Error("The toast could not be shown: " + shown.ErrorMessage());
}

}  // namespace wardlux::app
