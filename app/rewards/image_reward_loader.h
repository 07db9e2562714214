#pragma once
// The reward gallery screen. When it first becomes active it downloads the
// reward catalog (a bare JSON array of pictures): from `jsonUrl` on the
// primary content host, else once from the same URL on the fallback host,
// each attempt counting only with status 200 and a non-empty body. Text the
// fallback served has its primary-host URL prefixes pointed at the fallback
// host (fallback_host_rewrite.h). Both failing is one error line; the
// gallery then stays empty, and nothing retries.
//
// Tiles (ImageReward, copies of `prefab`) are made `batchSize` at a time
// under `contentParent`, in catalog order: the first batch once the catalog
// has arrived, the next whenever the scroll view reaches the bottom 5 % of
// its range. Each new tile downloads its own preview, side by side with
// the others; a preview that fails is a warning and leaves the tile's
// template picture.
//
// Both time-outs, the catalog's and the previews', are measured on the
// frame clock, which follows real time in the app, so that a test steps
// them frame by frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/rewards/image_reward_data.h"
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/media/picture_fit.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_rect.h"

namespace wardlux::app {

class ImageReward;

class ImageRewardLoader : public engine::ComponentOf<ImageRewardLoader> {
 public:
  static constexpr std::string_view kBothFailed = "Failed to load JSON from both: ";
  static constexpr std::string_view kParseError = "JSON parse error: ";
  static constexpr std::string_view kPreviewFailed = "Failed to load preview image: ";
  // The bottom of the scroll range that asks for the next batch.
  static constexpr float kNearBottom = 0.05f;

  // The catalog on the primary content host; the scene sets it from the
  // settings (rewardCatalogUrl), whose bundled value this is.
  std::string jsonUrl = "https://content.wardlux.com/apps/Wardlux/gfx/images.json";
  // At least 1.
  int batchSize = 10;
  // Whole seconds, for the catalog's requests and each preview's.
  int requestTimeoutSeconds = 10;
  // The tile template; it carries an ImageReward.
  engine::Ref<engine::SceneObject> prefab;
  // The scroll view's content, which the tiles are appended to.
  engine::Ref<engine::LayoutRect> contentParent;
  // Unset, only the first batch is ever made.
  engine::Ref<engine::ScrollRect> scrollRect;
  // From the app's settings: the fallback URL and the rewrite of
  // fallback-served text.
  std::string primaryHostName;
  std::string fallbackHostName;

  // The scroll view's value-changed listener; y is 1 at the top, 0 at the
  // bottom, and x is not looked at.
  void OnScroll(engine::Vector2 scrollPosition);

  // Read-only views for the scene's checks and tests.
  const std::vector<ImageRewardData>& AllItems() const { return allItems; }
  std::int32_t LoadedCount() const { return loadedCount; }
  bool AllLoaded() const { return allLoaded; }
  bool IsLoadingBatch() const { return isLoadingBatch; }
  bool LoadedFromFallback() const { return loadedFromFallback; }
  // Whether the catalog task has ended, whatever came of it.
  bool CatalogTaskDone() const { return catalogDone_; }

 protected:
  void OnStart() override;

 private:
  void LoadNextBatch();
  engine::Task LoadCatalog();
  // `shown` is the size the tile shows its preview at, so that a catalog
  // of huge previews costs no more than one of small ones.
  engine::Task LoadPreview(std::string url, engine::Ref<ImageReward> target,
                           engine::PictureFit shown);
  // The size of the template's preview on the screen.
  engine::PictureFit PreviewSize() const;
  std::string RewriteToFallbackHost(std::string_view input) const;

  std::vector<ImageRewardData> allItems;
  std::int32_t loadedCount = 0;
  bool isLoadingBatch = false;
  bool allLoaded = false;
  bool loadedFromFallback = false;
  bool catalogDone_ = false;
};

}  // namespace wardlux::app
