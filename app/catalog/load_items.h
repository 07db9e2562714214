#pragma once
// The catalog screen (catalog_list_screen.h says what all list screens
// share). Each category's feed comes from the primary content host with
// 3.0 s on the frame clock, else once from the fallback host, whose text
// is rewritten to name the fallback host before parsing. Pages are of
// `subsetSize` rows (10) and the near-end margin is 0.11. A row's tap
// copies its entry's Name with the click feedback and, where a vibration
// component is configured, a second vibration; its toggle's switch-on adds
// the entry to the favourites.
//
// A category whose feed could not be loaded shows its notice, whose button
// reloads that category, once per tap; nothing is retried on its own.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/catalog/catalog_list_screen.h"
#include "app/services/vibration_controller.h"
#include "engine/core/ref.h"

namespace wardlux::app {

class CatalogRowActions;

class LoadItems : public engine::ComponentOf<LoadItems, CatalogListScreen> {
 public:
  static constexpr double kPrimaryTimeoutSeconds = 3.0;
  static constexpr std::string_view kBothHostsFailed =
      "Failed to load items from both .com and .net";

  LoadItems();

  engine::Ref<VibrationController> vibrationController;
  // From the app's settings: fallback URLs and fallback-served text are
  // made by replacing the primary name with the fallback one.
  std::string primaryHostName;
  std::string fallbackHostName;

  // Bound by the scene to the "Try again" button of a category's notice:
  // fetches a category whose feed could not be loaded once more, from the
  // primary host and then the fallback, as at start.
  void ReloadCategory(int categoryIndex);

 protected:
  engine::Task LoadCategory(std::string originalUrl, int categoryIndex) override;
  void WireRow(engine::Button* button, engine::Toggle* toggle,
               const std::shared_ptr<GameList>& items, std::int32_t itemIndex) override;

 private:
  friend class CatalogRowActions;

  void CopyToClipboard(const std::string& name);
};

}  // namespace wardlux::app
