#include "app/catalog/image_pagination.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace wardlux::app {

void ImagePagination::OnStart() {
  gameList = GetGameList();
  totalItems = static_cast<std::int32_t>(gameList.size());
  ShowPage(currentPage);
}

std::vector<Game> ImagePagination::GetGameList() const {
  return source ? source->Entries() : std::vector<Game>{};
}

void ImagePagination::ShowPage(std::int32_t page) {
  if (!contentPanel || !imageTemplate)
    return;
  // Wide arithmetic: the page only grows, and one far past the end must
  // stay past it rather than wrap round.
  const std::int64_t first = std::int64_t{page} * itemsPerPage;
  const std::int64_t end = std::min<std::int64_t>(first + itemsPerPage, totalItems);
  for (std::int64_t i = std::max<std::int64_t>(first, 0); i < end; ++i) {
    engine::SceneObject& cell = GetRuntime().Instantiate(*imageTemplate, contentPanel.Get());
    if (engine::Image* image = cell.GetComponent<engine::Image>())
      image->SetSprite(gameList[static_cast<std::size_t>(i)].Icon);
  }
}

bool ImagePagination::IsNearBottom(float verticalPosition) {
  return std::fabs(verticalPosition) < kNearEndPosition;
}

bool ImagePagination::IsNearEnd() const {
  const engine::ScrollRect* scroll = Owner().GetComponent<engine::ScrollRect>();
  return scroll && IsNearBottom(scroll->VerticalNormalizedPosition());
}

void ImagePagination::OnScroll() {
  if (!IsNearEnd())
    return;
  // Stops counting at the largest page rather than overflowing; no page
  // that far has anything in it.
  if (currentPage < INT32_MAX)
    currentPage += 1;
  ShowPage(currentPage);
}

}  // namespace wardlux::app
