#include "app/catalog/catalog_list_screen.h"

#include <algorithm>
#include <utility>

#include "app/catalog/json_array_helper.h"
#include "app/shell/child_widget.h"
#include "app/shell/list_near_end.h"
#include "app/shell/shown_picture_size.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wardlux::app {

CatalogListScreen::CatalogListScreen(ListShape shape)
    : subsetSize(shape.subsetSize),
      scrollThreshold(shape.scrollThreshold),
      rowToggle_(shape.rowToggle) {}

void CatalogListScreen::OnStart() {
  SetLoadingShown(true);
  LoadAllCategories();
  // With no category there is nothing to wait for.
  if (runningTasks_ == 0)
    SetLoadingShown(false);
}

void CatalogListScreen::LoadAllCategories() {
  const std::size_t count = categoryContentPanels.size();
  categoryItems.assign(count, nullptr);
  currentPages.assign(count, 0);
  loadFailed_.assign(count, 0);
  for (std::size_t c = 0; c < count; ++c) {
    categoryItems[c] = std::make_shared<GameList>();
    StartTask(LoadCategory(categoryContentPanels[c].CategoryUrl, static_cast<int>(c)));
  }
}

void CatalogListScreen::ParseAndAddItems(std::string_view jsonText, int categoryIndex) {
  engine::Result<std::vector<Game>> entries = JsonArrayHelper::FromJsonArray<Game>(jsonText);
  if (!entries.Ok()) {
    MarkLoadFailed(categoryIndex);
    return;
  }
  GameList& items = *categoryItems[static_cast<std::size_t>(categoryIndex)];
  std::vector<Game>& parsed = entries.Value();
  // An empty list takes the parsed entries whole rather than moving them
  // over one by one.
  if (items.empty()) {
    items = std::move(parsed);
  } else {
    items.insert(items.end(), std::make_move_iterator(parsed.begin()),
                 std::make_move_iterator(parsed.end()));
  }
  StartTask(LoadPage(categoryIndex, currentPages[static_cast<std::size_t>(categoryIndex)]));
}

engine::Task CatalogListScreen::LoadPage(int categoryIndex, int page) {
  ++runningTasks_;
  isLoadingPage = true;
  const std::shared_ptr<GameList> items = categoryItems[static_cast<std::size_t>(categoryIndex)];
  // Wide arithmetic: the page number only grows with scrolling, and a page
  // far beyond the end must stay beyond it rather than wrap round.
  const std::int64_t start = std::int64_t{page} * subsetSize;
  const std::int64_t endIndex =
      std::min<std::int64_t>(start + subsetSize, static_cast<std::int64_t>(items->size()));
  engine::HttpClient& client = GetRuntime().Services().Get<engine::HttpClient>();

  // Icons come at the size the template shows them at in this list, so a
  // feed of huge pictures costs no more than one of small ones.
  const engine::LayoutRect* panel =
      categoryContentPanels[static_cast<std::size_t>(categoryIndex)].ContentPanel.Get();
  const engine::PictureFit iconSize =
      buttonTemplate && panel ? ShownChildPictureSize(*buttonTemplate, 0, panel->Owner())
                              : engine::PictureFit{};

  // Every icon of the page is asked for at once, so the downloads overlap
  // (on the client's kept-alive connections); the rows are still made one
  // after the other in list order, each once its own icon has arrived, as
  // when the icons came one by one. An icon already there when its turn
  // comes is not waited for again, so rows whose icons arrived together
  // are made in the same step. The requests are kept until the page is
  // built; each row holds its picture itself.
  const std::int64_t first = std::max<std::int64_t>(start, 0);
  std::vector<engine::HttpRequestPtr> imageRequests;
  imageRequests.reserve(static_cast<std::size_t>(std::max<std::int64_t>(endIndex - first, 0)));
  for (std::int64_t i = first; i < endIndex; ++i)
    imageRequests.push_back(
        client.GetPicture((*items)[static_cast<std::size_t>(i)].IconUrl, iconSize));
  for (std::int64_t i = first; i < endIndex; ++i) {
    Game currentItem = (*items)[static_cast<std::size_t>(i)];
    const engine::HttpRequestPtr& imageRequest = imageRequests[static_cast<std::size_t>(i - first)];
    if (!imageRequest->IsDone())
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

void CatalogListScreen::SetLoadingShown(bool shown) {
  loadingShown_ = shown;
  if (loadingAnimationObject)
    loadingAnimationObject->SetActive(shown);
  UpdateLoadFailedNotices();
}

void CatalogListScreen::TaskEnded() {
  --runningTasks_;
  if (runningTasks_ == 0) {
    SetLoadingShown(false);
  } else {
    UpdateLoadFailedNotices();
  }
}

void CatalogListScreen::UpdateLoadFailedNotices() {
  for (std::size_t c = 0; c < loadFailedNotices.size(); ++c) {
    engine::SceneObject* notice = loadFailedNotices[c].Get();
    if (!notice)
      continue;
    const bool failed = c < loadFailed_.size() && loadFailed_[c] != 0;
    notice->SetActive(failed && !loadingShown_);
  }
}

void CatalogListScreen::CreateRow(int categoryIndex, const std::shared_ptr<GameList>& items,
                                  std::int32_t itemIndex, const Game& item) {
  engine::LayoutRect* panel =
      categoryContentPanels[static_cast<std::size_t>(categoryIndex)].ContentPanel.Get();
  // A scene without a template or container has nowhere to put the row.
  if (!buttonTemplate || !panel)
    return;
  engine::SceneObject& row = GetRuntime().Instantiate(*buttonTemplate, &panel->Owner());
  engine::Image* image = ChildWidget<engine::Image>(row, 0);
  engine::Text* text = ChildWidget<engine::Text>(row, 1);
  engine::Toggle* toggle = rowToggle_ ? ChildWidget<engine::Toggle>(row, 2) : nullptr;
  engine::Button* button = row.GetComponent<engine::Button>();
  if (rowToggle_) {
    rowTemplateCheck_.Check(GetLog(), *buttonTemplate,
                            {{"image at child 0", image != nullptr},
                             {"text at child 1", text != nullptr},
                             {"toggle at child 2", toggle != nullptr},
                             {"button on the row itself", button != nullptr}});
  } else {
    rowTemplateCheck_.Check(GetLog(), *buttonTemplate,
                            {{"image at child 0", image != nullptr},
                             {"text at child 1", text != nullptr},
                             {"button on the row itself", button != nullptr}});
  }
  if (image)
    image->SetSprite(item.Icon);
  if (text)
    text->SetText(item.Name);
  WireRow(button, toggle, items, itemIndex);
}

void CatalogListScreen::OnScroll(int categoryIndex) {
  if (isLoadingPage)
    return;
  // A scroll list bound with an index the screen does not have, or one that
  // moves before the start step, has no category to grow.
  if (categoryIndex < 0 || static_cast<std::size_t>(categoryIndex) >= categoryItems.size())
    return;
  const auto c = static_cast<std::size_t>(categoryIndex);
  const engine::LayoutRect* contentPanel = categoryContentPanels[c].ContentPanel.Get();
  if (!contentPanel || !IsNearEnd(*contentPanel))
    return;
  currentPages[c] = currentPages[c] + 1;
  StartTask(LoadPage(categoryIndex, currentPages[c]));
}

bool CatalogListScreen::IsNearEnd(const engine::LayoutRect& contentPanel) const {
  return IsListNearEnd(GetRuntime(), contentPanel, scrollThreshold);
}

}  // namespace wardlux::app
