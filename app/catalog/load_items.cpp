#include "app/catalog/load_items.h"

#include <utility>

#include "app/catalog/catalog_row_actions.h"
#include "app/catalog/host_name_rewrite.h"
#include "app/services/audio_manager.h"
#include "app/services/copy_id.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"

namespace wardlux::app {

LoadItems::LoadItems()
    : ComponentOf<LoadItems, CatalogListScreen>(
          ListShape{.subsetSize = 10, .scrollThreshold = 0.11f, .rowToggle = true}) {}

engine::Task LoadItems::LoadCategory(std::string originalUrl, int categoryIndex) {
  TaskStarted();
  const std::string fallbackUrl = ReplaceHostName(originalUrl, primaryHostName, fallbackHostName);
  engine::HttpClient& client = GetRuntime().Services().Get<engine::HttpClient>();

  // No time-out of the client's own: the limit is on the frame clock, so
  // the fallback goes out in the first frame 3.0 s after this one. The
  // task holds the primary request until it ends: dropping it would cancel
  // it, and a late answer is simply not looked at.
  const engine::HttpRequestPtr request = client.GetText(originalUrl);
  const double startTime = Clock().Now();
  const double timeout = kPrimaryTimeoutSeconds;
  while (!request->IsDone() && Clock().Now() - startTime < timeout)
    co_await engine::NextFrame();

  if (request->IsDone() && request->Succeeded()) {
    ParseAndAddItems(request->BodyText(), categoryIndex);
    TaskEnded();
    co_return;
  }

  const engine::HttpRequestPtr fallbackRequest = client.GetText(fallbackUrl);
  co_await fallbackRequest;
  if (fallbackRequest->Succeeded()) {
    ParseAndAddItems(
        ReplaceHostName(fallbackRequest->BodyText(), primaryHostName, fallbackHostName),
        categoryIndex);
    TaskEnded();
    co_return;
  }
  GetLog().Warning(kBothHostsFailed);
  MarkLoadFailed(categoryIndex);
  TaskEnded();
}

void LoadItems::WireRow(engine::Button* button, engine::Toggle* toggle,
                        const std::shared_ptr<GameList>& items, std::int32_t itemIndex) {
  auto actions =
      std::make_shared<CatalogRowActions>(items, itemIndex, engine::Ref<LoadItems>(this));
  if (toggle)
    toggle->OnValueChanged().AddListener(
        [actions](bool isOn) { actions->OnFavoriteToggled(isOn); });
  if (button)
    button->OnClick().AddListener([actions] { actions->OnItemClicked(); });
}

void LoadItems::ReloadCategory(int categoryIndex) {
  if (categoryIndex < 0 || static_cast<std::size_t>(categoryIndex) >= loadFailed_.size())
    return;
  const auto c = static_cast<std::size_t>(categoryIndex);
  // A category that is loading or has loaded has nothing to reload, so a
  // second tap before the notice goes changes nothing.
  if (loadFailed_[c] == 0)
    return;
  loadFailed_[c] = 0;
  // The empty list may have been scrolled, asking for pages that had
  // nothing in them; the reloaded feed starts again at its first page.
  currentPages[c] = 0;
  SetLoadingShown(true);
  StartTask(LoadCategory(categoryContentPanels[c].CategoryUrl, categoryIndex));
}

void LoadItems::CopyToClipboard(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance.Get())
    audio->PlayClick();
  if (vibrationController)
    vibrationController->TriggerShortVibration();
  CopyIdToClipboard(GetRuntime(), name);
}

}  // namespace wardlux::app
