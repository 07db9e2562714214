#include "app/catalog/earlier_catalog_list.h"

#include <algorithm>
#include <utility>

#include "app/catalog/earlier_row_actions.h"
#include "app/catalog/json_array_helper.h"
#include "app/services/copy_id.h"
#include "app/shell/child_widget.h"
#include "app/shell/list_near_end.h"
#include "app/shell/shown_picture_size.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wardlux::app {

void EarlierCatalogList::OnStart() {
  SetLoadingShown(true);
  LoadAllCategories();
  if (runningTasks_ == 0)
    SetLoadingShown(false);
}

void EarlierCatalogList::LoadAllCategories() {
  const std::size_t count = categoryContentPanels.size();
  categoryItems.assign(count, nullptr);
  currentPages.assign(count, 0);
  loadFailed_.assign(count, 0);
  for (std::size_t c = 0; c < count; ++c) {
    categoryItems[c] = std::make_shared<GameList>();
    StartTask(LoadCategory(categoryContentPanels[c].CategoryUrl, static_cast<int>(c)));
  }
}

engine::Task EarlierCatalogList::LoadCategory(std::string url, int categoryIndex) {
  ++runningTasks_;
  const auto c = static_cast<std::size_t>(categoryIndex);
  const engine::HttpRequestPtr request =
      GetRuntime().Services().Get<engine::HttpClient>().GetText(url);
  co_await request;
  // Only a connection error is given up on: an error status's body, or one
  // that failed otherwise, goes to the parser as it is, which adds nothing
  // unless it is a feed.
  if (request->IsDone() && request->Failure() != engine::HttpFailure::kConnectionError) {
    engine::Result<std::vector<Game>> entries =
        JsonArrayHelper::FromJsonArray<Game>(request->BodyText());
    if (entries.Ok()) {
      GameList& items = *categoryItems[c];
      std::vector<Game>& parsed = entries.Value();
      items.insert(items.end(), std::make_move_iterator(parsed.begin()),
                   std::make_move_iterator(parsed.end()));
      StartTask(LoadPage(categoryIndex, currentPages[c]));
      TaskEnded();
      co_return;
    }
  }
  loadFailed_[c] = 1;
  TaskEnded();
}

engine::Task EarlierCatalogList::LoadPage(int categoryIndex, int page) {
  ++runningTasks_;
  isLoadingPage = true;
  const std::shared_ptr<GameList> items = categoryItems[static_cast<std::size_t>(categoryIndex)];
  const std::int64_t start = std::int64_t{page} * subsetSize;
  const std::int64_t endIndex =
      std::min<std::int64_t>(start + subsetSize, static_cast<std::int64_t>(items->size()));
  engine::HttpClient& client = GetRuntime().Services().Get<engine::HttpClient>();
  const engine::LayoutRect* panel =
      categoryContentPanels[static_cast<std::size_t>(categoryIndex)].ContentPanel.Get();
  const engine::PictureFit iconSize =
      buttonTemplate && panel ? ShownChildPictureSize(*buttonTemplate, 0, panel->Owner())
                              : engine::PictureFit{};

  engine::HttpRequestPtr imageRequest;
  for (std::int64_t i = std::max<std::int64_t>(start, 0); i < endIndex; ++i) {
    Game currentItem = (*items)[static_cast<std::size_t>(i)];
    imageRequest = client.GetPicture(currentItem.IconUrl, iconSize);
    co_await imageRequest;
    if (imageRequest->Succeeded()) {
      currentItem.Icon =
          engine::Sprite::WholeTexture(imageRequest->Texture(), engine::Vector2{0, 0});
    } else {
      currentItem.Icon = defaultIcon;
    }
    CreateRow(categoryIndex, items, static_cast<std::int32_t>(i), currentItem);
  }

  SetLoadingShown(false);
  isLoadingPage = false;
  TaskEnded();
}

void EarlierCatalogList::CreateRow(int categoryIndex, const std::shared_ptr<GameList>& items,
                                   std::int32_t itemIndex, const Game& item) {
  engine::LayoutRect* panel =
      categoryContentPanels[static_cast<std::size_t>(categoryIndex)].ContentPanel.Get();
  if (!buttonTemplate || !panel)
    return;
  engine::SceneObject& row = GetRuntime().Instantiate(*buttonTemplate, &panel->Owner());
  engine::Image* image = ChildWidget<engine::Image>(row, 0);
  engine::Text* text = ChildWidget<engine::Text>(row, 1);
  engine::Button* button = row.GetComponent<engine::Button>();
  rowTemplateCheck_.Check(GetLog(), *buttonTemplate,
                          {{"image at child 0", image != nullptr},
                           {"text at child 1", text != nullptr},
                           {"button on the row itself", button != nullptr}});
  if (image)
    image->SetSprite(item.Icon);
  if (text)
    text->SetText(item.Name);
  auto actions =
      std::make_shared<EarlierRowActions>(items, itemIndex, engine::Ref<EarlierCatalogList>(this));
  if (button)
    button->OnClick().AddListener([actions] { actions->OnItemClicked(); });
}

void EarlierCatalogList::OnScroll(int categoryIndex) {
  if (isLoadingPage)
    return;
  if (categoryIndex < 0 || static_cast<std::size_t>(categoryIndex) >= categoryItems.size())
    return;
  const auto c = static_cast<std::size_t>(categoryIndex);
  const engine::LayoutRect* contentPanel = categoryContentPanels[c].ContentPanel.Get();
  if (!contentPanel || !IsNearEnd(*contentPanel))
    return;
  currentPages[c] = currentPages[c] + 1;
  StartTask(LoadPage(categoryIndex, currentPages[c]));
}

bool EarlierCatalogList::IsNearEnd(const engine::LayoutRect& contentPanel) const {
  return IsListNearEnd(GetRuntime(), contentPanel, scrollThreshold);
}

void EarlierCatalogList::CopyToClipboard(const std::string& name) {
  if (Click)
    Click->Play();
  CopyIdToClipboard(GetRuntime(), name);
}

void EarlierCatalogList::SetLoadingShown(bool shown) {
  loadingShown_ = shown;
  if (loadingAnimationObject)
    loadingAnimationObject->SetActive(shown);
  UpdateLoadFailedNotices();
}

void EarlierCatalogList::TaskEnded() {
  --runningTasks_;
  if (runningTasks_ == 0) {
    SetLoadingShown(false);
  } else {
    UpdateLoadFailedNotices();
  }
}

void EarlierCatalogList::UpdateLoadFailedNotices() {
  for (std::size_t c = 0; c < loadFailedNotices.size(); ++c) {
    engine::SceneObject* notice = loadFailedNotices[c].Get();
    if (!notice)
      continue;
    const bool failed = c < loadFailed_.size() && loadFailed_[c] != 0;
    notice->SetActive(failed && !loadingShown_);
  }
}

}  // namespace wardlux::app
