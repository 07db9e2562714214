#pragma once
// The older of the two earlier list screens, configured with categories of
// its own (earlier_catalog_list.h says what it does).

#include "app/catalog/earlier_catalog_list.h"

namespace wardlux::app {

class LoadItemsOld final : public engine::ComponentOf<LoadItemsOld, EarlierCatalogList> {};

}  // namespace wardlux::app
