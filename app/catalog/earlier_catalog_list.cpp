#include "app/catalog/earlier_catalog_list.h"

#include "app/catalog/earlier_row_actions.h"
#include "app/services/copy_id.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"

namespace wardlux::app {

EarlierCatalogList::EarlierCatalogList()
    : ComponentBase<EarlierCatalogList, CatalogListScreen>(
          ListShape{.subsetSize = kDefaultSubsetSize,
                    .scrollThreshold = kScrollThreshold,
                    .rowToggle = false}) {}

engine::Task EarlierCatalogList::LoadCategory(std::string url, int categoryIndex) {
  TaskStarted();
  const engine::HttpRequestPtr request =
      GetRuntime().Services().Get<engine::HttpClient>().GetText(url);
  co_await request;
  // Only a connection error is given up on: an error status's body, or one
  // that failed otherwise, goes to the parser as it is, which adds nothing
  // unless it is a feed.
  if (request->IsDone() && request->Failure() != engine::HttpFailure::kConnectionError) {
    ParseAndAddItems(request->BodyText(), categoryIndex);
  } else {
    MarkLoadFailed(categoryIndex);
  }
  TaskEnded();
}

void EarlierCatalogList::WireRow(engine::Button* button, engine::Toggle*,
                                 const std::shared_ptr<GameList>& items, std::int32_t itemIndex) {
  auto actions =
      std::make_shared<EarlierRowActions>(items, itemIndex, engine::Ref<EarlierCatalogList>(this));
  if (button)
    button->OnClick().AddListener([actions] { actions->OnItemClicked(); });
}

void EarlierCatalogList::CopyToClipboard(const std::string& name) {
  if (Click)
    Click->Play();
  CopyIdToClipboard(GetRuntime(), name);
}

}  // namespace wardlux::app
