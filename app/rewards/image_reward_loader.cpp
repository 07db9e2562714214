#include "app/rewards/image_reward_loader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/catalog/host_name_rewrite.h"
#include "app/rewards/fallback_host_rewrite.h"
#include "app/rewards/image_reward.h"
#include "app/shell/shown_picture_size.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/json/json.h"
#include "engine/media/sprite.h"
#include "engine/net/http_client.h"
#include "engine/ui/image.h"

namespace wardlux::app {

namespace {

constexpr int kStatusOk = 200;

// What a task waits for: `request` finished, or `seconds` passed on the
// frame clock since now (none, zero or less: no limit).
engine::WaitUntil FinishedOrTimedOut(const engine::HttpRequestPtr& request,
                                     const engine::FrameClock& clock, double seconds) {
  const double start = clock.Now();
  return {[request, &clock, start, seconds] {
    return request->IsDone() || (seconds > 0 && clock.Now() - start >= seconds);
  }};
}

// After that wait: whether the request finished in time. One still in
// flight is released, which cancels its transfer.
bool FinishedInTime(engine::HttpRequest& request) {
  if (request.IsDone())
    return true;
  request.Release();
  return false;
}

}  // namespace

void ImageRewardLoader::OnStart() {
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    scroll->OnValueChanged().AddListener(
        [self = engine::Ref<ImageRewardLoader>(this)](engine::Vector2 position) {
          if (ImageRewardLoader* loader = self.Get())
            loader->OnScroll(position);
        });
  }
  StartTask(LoadCatalog());
}

engine::Task ImageRewardLoader::LoadCatalog() {
  const std::string primaryUrl = jsonUrl;
  const std::string fallbackUrl = ReplaceHostName(jsonUrl, primaryHostName, fallbackHostName);
  std::optional<std::string> jsonText;
  engine::HttpClient& client = GetRuntime().Services().Get<engine::HttpClient>();
  const double timeout = requestTimeoutSeconds;

  // The client's own time-out would follow real time alone; the limit is
  // kept on the frame clock instead, so each attempt fails in the first
  // frame `requestTimeoutSeconds` after it was sent.
  engine::HttpRequestPtr request = client.GetText(primaryUrl);
  co_await FinishedOrTimedOut(request, Clock(), timeout);
  if (FinishedInTime(*request) && request->Succeeded() && request->Status() == kStatusOk) {
    jsonText = std::string(request->BodyText());
    loadedFromFallback = false;
  }
  request->Release();

  if (!jsonText || jsonText->empty()) {
    request = client.GetText(fallbackUrl);
    co_await FinishedOrTimedOut(request, Clock(), timeout);
    if (FinishedInTime(*request) && request->Succeeded() && request->Status() == kStatusOk) {
      jsonText = std::string(request->BodyText());
      loadedFromFallback = true;
    }
    request->Release();
  }
  request.reset();

  if (!jsonText || jsonText->empty()) {
    GetLog().Error(std::string(kBothFailed) + primaryUrl + " and " + fallbackUrl);
    catalogDone_ = true;
    co_return;
  }
  if (loadedFromFallback)
    jsonText = RewriteToFallbackHost(*jsonText);

  std::string wrapped;
  wrapped.reserve(jsonText->size() + 10);
  wrapped += "{\"items\":";
  wrapped += *jsonText;
  wrapped += '}';
  jsonText.reset();
  engine::Result<ImageRewardList> list = engine::FromJson<ImageRewardList>(wrapped);
  if (!list.Ok()) {
    GetLog().Error(std::string(kParseError) + list.ErrorMessage());
    catalogDone_ = true;
    co_return;
  }
  // A catalog of `null` maps to a record without items: an empty gallery.
  allItems = std::move(list.Value().items);
  if (loadedFromFallback) {
    for (ImageRewardData& entry : allItems) {
      if (!entry.previewUrl.empty())
        entry.previewUrl = RewriteToFallbackHost(entry.previewUrl);
    }
  }
  loadedCount = 0;
  allLoaded = false;
  catalogDone_ = true;
  LoadNextBatch();
}

std::string ImageRewardLoader::RewriteToFallbackHost(std::string_view input) const {
  return app::RewriteToFallbackHost(input, primaryHostName, fallbackHostName);
}

void ImageRewardLoader::LoadNextBatch() {
  const auto count = static_cast<std::int64_t>(allItems.size());
  if (loadedCount >= count) {
    allLoaded = true;
    return;
  }
  isLoadingBatch = true;
  // A batch of none would leave the gallery stuck where it is for ever.
  const std::int64_t size = std::max(batchSize, 1);
  const auto end = static_cast<std::int32_t>(std::min<std::int64_t>(loadedCount + size, count));
  engine::SceneObject* parent = contentParent ? &contentParent->Owner() : nullptr;
  const engine::PictureFit shown = PreviewSize();
  for (std::int32_t i = loadedCount; i < end && prefab && parent; ++i) {
    const ImageRewardData& entry = allItems[static_cast<std::size_t>(i)];
    // Made on its own and then put under the grid: a rectangle made inside
    // a laid-out tree has the whole tree laid out to place it, which for a
    // batch of tiles is most of the batch's time. The grid places its new
    // children in the next layout pass either way.
    engine::SceneObject& copy = GetRuntime().Instantiate(*prefab);
    copy.SetParent(parent);
    ImageReward* tile = copy.GetComponent<ImageReward>();
    if (!tile)
      continue;
    tile->Initialize(entry.previewUrl, entry.id, entry.requiredViews);
    StartTask(LoadPreview(entry.previewUrl, engine::Ref<ImageReward>(tile), shown));
  }
  loadedCount = end;
  isLoadingBatch = false;
}

engine::PictureFit ImageRewardLoader::PreviewSize() const {
  const ImageReward* tile = prefab ? prefab->GetComponent<ImageReward>() : nullptr;
  if (!tile || !tile->previewImage || !contentParent)
    return {};
  const auto* rect = tile->previewImage->Owner().GetComponent<engine::LayoutRect>();
  return rect ? ShownPictureSize(*rect, contentParent->Owner()) : engine::PictureFit{};
}

void ImageRewardLoader::OnScroll(engine::Vector2 scrollPosition) {
  if (scrollPosition.y <= kNearBottom && !isLoadingBatch && !allLoaded)
    LoadNextBatch();
}

engine::Task ImageRewardLoader::LoadPreview(std::string url, engine::Ref<ImageReward> target,
                                            engine::PictureFit shown) {
  engine::HttpRequestPtr request =
      GetRuntime().Services().Get<engine::HttpClient>().GetPicture(url, shown);
  co_await FinishedOrTimedOut(request, Clock(), requestTimeoutSeconds);
  const bool finished = FinishedInTime(*request);
  if (finished && request->Succeeded() && request->Texture()) {
    if (ImageReward* tile = target.Get())
      tile->SetPreview(engine::Sprite::WholeTexture(request->Texture(), {0.5f, 0.5f}));
  } else {
    const std::string error =
        finished ? request->ErrorText()
                 : "timed out after " + std::to_string(requestTimeoutSeconds) + " s";
    GetLog().Warning(std::string(kPreviewFailed) + url + " | " + error);
  }
  request->Release();
}

}  // namespace wardlux::app
