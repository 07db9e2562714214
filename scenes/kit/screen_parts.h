#pragma once
// Parts more than one screen is made of: round icon buttons and pill
// buttons with a label, scrolling lists and grids, the list rows' common
// shape, a row of tabs, and the sound effects the scenes load.

#include <string>
#include <vector>

#include "app/shell/tab_bar.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "scenes/art/ui_art.h"
#include "scenes/kit/placement.h"
#include "scenes/scene_context.h"

namespace wardlux::scenes {

inline constexpr float kTopBarHeight = 170;
inline constexpr float kTabsHeight = 112;
inline constexpr float kRowHeight = 190;
// The tabs at the end of a row, which show an icon rather than a title.
inline constexpr float kIconTabWidth = 120;
inline constexpr float kTabGap = 12;

// Makes `root` a canvas of its own over the scene's screens, drawn in
// order of `sortingOrder` above them, in the same 1080-wide units.
void OverlayCanvas(engine::SceneObject& root, int sortingOrder);

// A sound of assets/sounds, or none when it cannot be read.
engine::AudioClipPtr LoadSound(const SceneContext& context, const char* name);

// A round button with an icon on it.
engine::Button& RoundButton(engine::SceneObject& parent, std::string name,
                            const Placement& placement, const UiArt& art, engine::SpritePtr icon,
                            engine::Color face, engine::Color iconColor);

enum class PillLook { kLight, kFilled };

// A pill-shaped button with a centred label.
engine::Button& PillButton(engine::SceneObject& parent, std::string name,
                           const Placement& placement, const UiArt& art, std::string label,
                           int labelSize, PillLook look = PillLook::kLight);

struct ScrollList {
  engine::SceneObject* object = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::LayoutRect* content = nullptr;
};

// A vertical list that scrolls: a viewport that clips, and a content
// container that grows with its rows.
ScrollList MakeScrollList(engine::SceneObject& parent, std::string name);
// The same with a grid of `columns` cells of `cell` units, at `placement`
// in its parent.
ScrollList MakeScrollGrid(engine::SceneObject& parent, std::string name, engine::Vector2 cell,
                          int columns, const Placement& placement = Placement::Fill());

// The parts every row template shares: a card that is the row's button,
// child 0 the picture and child 1 the ID.
engine::SceneObject& RowBase(engine::Scene& scene, std::string rowName, const UiArt& art);
// A line of small print under the row's ID.
void AddHint(engine::SceneObject& row, const char* text);

// Where each title tab of a row that ends in `iconTabs` icon tabs sits: the
// row's room shared out by the titles' lengths, so that a long title
// ("Accessories") is not cut short beside short ones.
struct TabSpan {
  float left = 0;
  float width = 0;
};
std::vector<TabSpan> TitleTabSpans(const std::vector<std::string>& titles, int iconTabs = 1);
// An icon tab at the right end of `tabRow`, `slot` tabs in from the end,
// that shows `page`: the tab bar's next tab.
void IconTab(engine::SceneObject& tabRow, std::string name, int slot, const UiArt& art,
             engine::SpritePtr icon, app::TabBar& tabs, engine::SceneObject& page);
struct TabParts {
  engine::SceneObject* object = nullptr;
  engine::Image* face = nullptr;
  engine::Text* label = nullptr;
  engine::Button* button = nullptr;
};
// A tab of a tab row at `span`, with its title.
TabParts TitleTab(engine::SceneObject& tabRow, std::string name, TabSpan span, const UiArt& art,
                  const std::string& title);

}  // namespace wardlux::scenes
