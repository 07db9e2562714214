#pragma once
// What the two earlier list screens (LoadItemsOld and DisplaySavedItems)
// share, field for field and step for step: a simpler catalog screen
// (catalog_list_screen.h says what all list screens share). Each
// category's feed is downloaded once, from its URL alone, with no time-out
// and no other host; anything but a connection error is parsed (an error
// status's body too, so a 404 that carries an array fills the category).
// Pages are of 15 rows and the near-end margin is 0.01. A row's tap plays
// the screen's own Click source and copies the entry's Name; no other
// screen's sound, vibration or favourites are involved.

#include <cstdint>
#include <memory>
#include <string>

#include "app/catalog/catalog_list_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace wardlux::app {

class EarlierRowActions;

class EarlierCatalogList : public engine::ComponentBase<EarlierCatalogList, CatalogListScreen> {
 public:
  static constexpr std::int32_t kDefaultSubsetSize = 15;
  static constexpr float kScrollThreshold = 0.01f;

  EarlierCatalogList();

  // Plays the screen's click sound; must be set in the scene.
  engine::Ref<engine::AudioSource> Click;

 protected:
  engine::Task LoadCategory(std::string url, int categoryIndex) override;
  void WireRow(engine::Button* button, engine::Toggle* toggle,
               const std::shared_ptr<GameList>& items, std::int32_t itemIndex) override;

 private:
  friend class EarlierRowActions;

  void CopyToClipboard(const std::string& name);
};

}  // namespace wardlux::app
