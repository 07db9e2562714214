/*
 * Builds the tile template that the app's reward tests hand to their scenes, and offers two
 * helpers for looking at and pressing its widgets. Each part is a child object with its own layout
 * rectangle, and the tile component is then given pointers to the parts. Those pointers are set on
 * the template itself.
 */
#include "tests/app/rewards/reward_tile_template.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text.h"

namespace wardlux::testing {
namespace {

// The child gets its rectangle here, and callers add the visible component to the returned object.
engine::SceneObject& Part(engine::SceneObject& parent, std::string name, engine::Vector2 size,
                          engine::Vector2 position) {
  engine::SceneObject& object = parent.CreateChild(std::move(name));
  engine::LayoutRect& rect = object.AddComponent<engine::LayoutRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return object;
}

// The image is added first because the button needs it as its target graphic.
engine::Button& ButtonOn(engine::SceneObject& object) {
  engine::Image& face = object.AddComponent<engine::Image>();
  engine::Button& button = object.AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  return button;
}

}  // namespace

engine::SceneObject& MakeRewardTileTemplate(engine::Scene& scene,
                                            const std::filesystem::path& dataDirectory,
                                            engine::SpritePtr placeholder) {
  engine::SceneObject& tile = scene.CreateTemplate("Tile");
  tile.AddComponent<engine::LayoutRect>().SetSizeDelta({300, 400});
  tile.AddComponent<engine::Image>();
  app::ImageReward& reward = tile.AddComponent<app::ImageReward>();
  reward.dataDirectory = dataDirectory;
  engine::Image& preview = Part(tile, "Preview", {200, 200}, {0, 80}).AddComponent<engine::Image>();
  preview.SetSprite(std::move(placeholder));
  reward.previewImage = &preview;
  reward.textRemaining = &Part(tile, "Remaining", {200, 40}, {0, -60}).AddComponent<engine::Text>();
  // Both buttons have the same size and position, so they overlap exactly.
  reward.buttonWatchAd = &ButtonOn(Part(tile, "WatchAd", {260, 60}, {0, -140}));
  reward.buttonDownload = &ButtonOn(Part(tile, "Download", {260, 60}, {0, -140}));
  return tile;
}

// A null widget counts as not shown. A hidden ancestor hides the widget too.
bool Shown(const engine::Component* widget) {
  return widget && widget->Owner().ActiveInHierarchy();
}

// A null button records a fatal failure and returns from this helper only, so the calling test
// carries on.
void Press(engine::Button* button) {
  ASSERT_NE(button, nullptr);
  button->OnClick().Invoke();
}

}  // namespace wardlux::testing
