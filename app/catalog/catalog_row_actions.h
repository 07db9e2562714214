#pragma once
// What one catalog row does when it is used: a tap copies its entry's Name
// through the screen, and switching its toggle on adds the entry to the
// favourites. The row's two listeners hold it, so it lives as long as the
// row. It reads the entry from the category's list at the moment of use;
// lists only grow, so the index keeps naming the same entry.
//
// The toggle only ever adds: switching it off does nothing, and on again
// adds the entry once more. Favourites are removed on their own screen.

#include <cstdint>
#include <memory>

#include "app/catalog/load_items.h"
#include "engine/core/ref.h"

namespace wardlux::app {

class CatalogRowActions {
 public:
  CatalogRowActions(std::shared_ptr<LoadItems::GameList> items, std::int32_t itemIndex,
                    engine::Ref<LoadItems> owner);

  void OnFavoriteToggled(bool isOn);
  void OnItemClicked();

  std::shared_ptr<LoadItems::GameList> items;
  std::int32_t itemIndex;
  engine::Ref<LoadItems> owner;

 private:
  // The entry, or none when the index does not name one.
  const Game* Entry() const;
};

}  // namespace wardlux::app
