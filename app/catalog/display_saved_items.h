#pragma once
// The second of the two earlier list screens, the same as LoadItemsOld in
// all but its configured categories (earlier_catalog_list.h).

#include "app/catalog/earlier_catalog_list.h"

namespace wardlux::app {

class DisplaySavedItems final : public engine::ComponentOf<DisplaySavedItems, EarlierCatalogList> {
};

}  // namespace wardlux::app
