#pragma once
// A grid of pictures in a scroll view, a page at a time: at start the
// first `itemsPerPage` entries' icons, one copy of `imageTemplate` each
// under `contentPanel`, and one more page each time the scroll view
// reports a vertical position within 0.05 of its bottom (an overscroll
// past the bottom counts by its size). Nothing is downloaded here and
// nothing guards the pages: every near-bottom event asks for the next one,
// and past the last page they add nothing. The entries are taken once, at
// start, from `source` (a category whose icons are loaded); without one
// the grid stays empty.
//
// The component sits on the object that carries the scroll view.

#include <cstdint>
#include <vector>

#include "app/catalog/category_icons.h"
#include "app/catalog/game.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class ImagePagination : public engine::ComponentOf<ImagePagination> {
 public:
  static constexpr float kNearEndPosition = 0.05f;

  engine::Ref<engine::SceneObject> contentPanel;
  // A grid cell whose root carries the image widget showing an icon.
  engine::Ref<engine::SceneObject> imageTemplate;
  std::int32_t itemsPerPage = 20;
  engine::Ref<CategoryIcons> source;

  // Bound by the scene to the scroll view's value-changed event.
  void OnScroll();

  // Whether a vertical normalised position (1 at the top, 0 at the bottom)
  // is near the end: below 0.05 by its absolute value.
  static bool IsNearBottom(float verticalPosition);

  std::int32_t CurrentPage() const { return currentPage; }
  std::int32_t TotalItems() const { return totalItems; }

 protected:
  void OnStart() override;

 private:
  std::vector<Game> GetGameList() const;
  void ShowPage(std::int32_t page);
  bool IsNearEnd() const;

  std::vector<Game> gameList;
  std::int32_t currentPage = 0;
  std::int32_t totalItems = 0;
};

}  // namespace wardlux::app
