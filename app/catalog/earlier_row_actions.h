#pragma once
// What a row of an earlier list screen does when it is tapped: copies its
// entry's Name through the screen. The row's one listener holds it; it
// reads the entry from the category's list at the moment of the tap.

#include <cstdint>
#include <memory>

#include "app/catalog/earlier_catalog_list.h"
#include "engine/core/ref.h"

namespace wardlux::app {

class EarlierRowActions {
 public:
  EarlierRowActions(std::shared_ptr<EarlierCatalogList::GameList> items, std::int32_t itemIndex,
                    engine::Ref<EarlierCatalogList> owner);

  void OnItemClicked();

  std::shared_ptr<EarlierCatalogList::GameList> items;
  std::int32_t itemIndex;
  engine::Ref<EarlierCatalogList> owner;
};

}  // namespace wardlux::app
