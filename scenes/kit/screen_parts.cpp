/*
 * Assembles the larger pieces the screens share: scaled canvases, buttons, scrolling lists and
 * grids, row templates and tabs. Each builder adds child objects and components through UiBuilder,
 * then gives back references or raw pointers into the scene for the caller to fill or wire. Sizes
 * are in canvas units on a width of 1080, which OverlayCanvas sets and the tab arithmetic relies
 * on. In a tab row, titles are laid out from the left and icons from the right, so TitleTabSpans
 * must be told the number of icon tabs that IconTab will add.
 */
#include "scenes/kit/screen_parts.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/vertical_layout_group.h"
#include "scenes/art/theme.h"
#include "scenes/kit/ui_builder.h"

namespace wardlux::scenes {

// Turns a bare root into a canvas of its own; a higher sorting order draws over a lower one.
void OverlayCanvas(engine::SceneObject& root, int sortingOrder) {
  root.AddComponent<engine::LayoutRect>();
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.SetScaleMode(engine::CanvasScaleMode::kScaleWithScreenSize);
  canvas.SetReferenceResolution({1080, 2400});
  // At 0 the scale follows the width alone: the layout is 1080 units wide on any screen, and its
  // height varies with the screen's shape. TitleTabSpans counts on that width.
  canvas.SetMatchWidthOrHeight(0);
  canvas.SetSortingOrder(sortingOrder);
}

engine::AudioClipPtr LoadSound(const SceneContext& context, const char* name) {
  auto clip = engine::AudioClip::LoadWav(context.assetRoot / "assets" / "sounds" / name);
  // A sound that cannot be loaded gives a null clip instead of stopping the build, so callers must
  // be ready for null.
  return clip.Ok() ? engine::AudioClipPtr(*clip) : nullptr;
}

engine::Button& RoundButton(engine::SceneObject& parent, std::string name,
                            const Placement& placement, const UiArt& art, engine::SpritePtr icon,
                            engine::Color face, engine::Color iconColor) {
  engine::SceneObject& object = UiBuilder::Child(parent, std::move(name), placement);
  engine::Image& background = UiBuilder::Picture(object, art.circle, face);
  engine::Button& button = UiBuilder::Clickable(object, background);
  // The inset is fixed at 26 a side whatever the button's size: a button of 72 leaves an icon of
  // 20, and one of 52 or less would leave none.
  engine::SceneObject& iconObject =
      UiBuilder::Child(object, "Icon", Placement::Fill({26, 26, 26, 26}));
  // The icon lies over the button's face, so it lets presses through to it.
  UiBuilder::PassThrough(UiBuilder::Picture(iconObject, std::move(icon), iconColor));
  return button;
}

// The look swaps the colours: a filled pill has a primary face with a light label, the other a
// card face with a primary label.
engine::Button& PillButton(engine::SceneObject& parent, std::string name,
                           const Placement& placement, const UiArt& art, std::string label,
                           int labelSize, PillLook look) {
  const bool filled = look == PillLook::kFilled;
  engine::SceneObject& object = UiBuilder::Child(parent, std::move(name), placement);
  // Sliced, so the rounded ends keep their shape at any width.
  engine::Image& face = UiBuilder::Sliced(object, art.pill, UiArt::kPillBorder,
                                          filled ? theme::kPrimary : theme::kCard);
  engine::Button& button = UiBuilder::Clickable(object, face);
  engine::SceneObject& text = UiBuilder::Child(object, "Label", Placement::Fill());
  UiBuilder::Label(text, std::move(label), labelSize, filled ? theme::kOnDark : theme::kPrimary,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
  return button;
}

namespace {

// The frame that lists and grids have in common: a scroll component outside, a clipping viewport
// in it, and the content that moves. The content comes back without a layout group; each caller
// adds its own.
ScrollList MakeScrollView(engine::SceneObject& parent, std::string name,
                          const Placement& placement) {
  ScrollList list;
  list.object = &UiBuilder::Child(parent, std::move(name), placement);
  engine::SceneObject& viewport = UiBuilder::Child(*list.object, "Viewport", Placement::Fill());
  viewport.AddComponent<engine::RectMask>();
  // A clear picture over the whole viewport catches drags between rows.
  UiBuilder::Picture(viewport, nullptr, engine::Color::Clear());
  // Starts with no height and is pinned by its top edge, so as the fitter stretches it to its rows
  // it grows downwards and the first row stays at the top.
  engine::SceneObject& content = UiBuilder::Child(viewport, "Content", Placement::TopBand(0));
  list.content = content.GetComponent<engine::LayoutRect>();
  // The height comes from the layout group the callers add to this same object, so content without
  // one would have nothing to size it.
  content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::kPreferredSize);
  list.scroll = &list.object->AddComponent<engine::ScrollRect>();
  list.scroll->SetContent(list.content);
  list.scroll->SetViewport(viewport.GetComponent<engine::LayoutRect>());
  list.scroll->SetAxes(engine::ScrollAxes::kVertical);
  list.scroll->SetMovement(engine::MovementType::kElastic);
  list.scroll->SetScrollSensitivity(140);
  return list;
}

}  // namespace

ScrollList MakeScrollList(engine::SceneObject& parent, std::string name) {
  ScrollList list = MakeScrollView(parent, std::move(name), Placement::Fill());
  engine::VerticalLayoutGroup& group =
      list.content->Owner().AddComponent<engine::VerticalLayoutGroup>();
  // Left, right, top, bottom: the larger last value keeps the final row clear of the lower edge
  // when scrolled to the end.
  group.SetPadding({28, 28, 24, 48});
  group.SetSpacing(20);
  // Rows take their width from the list, not from their own placement: a list 1080 wide gives rows
  // of 1024 after the padding.
  group.SetChildWidth(engine::ChildWidth::kControl);
  return list;
}

// The cell size is used as given, so the caller must choose one that fits. Three columns of 320
// need 960, plus 48 for two gaps and 56 of padding, 1064 in all, which fits a width of 1080.
ScrollList MakeScrollGrid(engine::SceneObject& parent, std::string name, engine::Vector2 cell,
                          int columns, const Placement& placement) {
  ScrollList grid = MakeScrollView(parent, std::move(name), placement);
  engine::GridLayoutGroup& group = grid.content->Owner().AddComponent<engine::GridLayoutGroup>();
  group.SetPadding({28, 28, 24, 48});
  group.SetSpacing({24, 24});
  group.SetCellSize(cell);
  group.SetConstraint(engine::GridConstraint::kFixedColumnCount, columns);
  group.SetChildAlignment(engine::Alignment::kUpperCenter);
  return grid;
}

// Makes the template that list rows start from: a card that is one large button, with an icon and
// an empty bold name. Callers add whatever else their row needs, such as the line from AddHint.
engine::SceneObject& RowBase(engine::Scene& scene, std::string rowName, const UiArt& art) {
  engine::SceneObject& row = scene.CreateTemplate(std::move(rowName));
  UiBuilder::Place(row, Placement::At({0.5f, 1}, {1000, kRowHeight}));
  engine::Image& card = UiBuilder::Sliced(row, art.card, UiArt::kCardBorder, theme::kCard);
  UiBuilder::Clickable(row, card);
  // The icon covers 24 to 174 from the left edge, and the texts start at 200, so moving or
  // widening it means changing the left inset of the name and of the hint too.
  engine::SceneObject& icon =
      UiBuilder::Child(row, "Icon", Placement::At({0, 0.5f}, {150, 150}, {24, 0}, {0, 0.5f}));
  UiBuilder::PassThrough(UiBuilder::Picture(icon, art.picture));
  // The 170 kept free on the right leaves room for a control at the row's end.
  engine::SceneObject& name = UiBuilder::Child(row, "Name", Placement::Fill({200, 170, 30, 70}));
  UiBuilder::Label(name, "", theme::kBodySize, theme::kInk, engine::Alignment::kMiddleLeft,
                   engine::FontStyle::kBold);
  return row;
}

// Shares the name's side insets, so the two lines start at the same point. The top and bottom
// insets add up to 138, so the row must be taller than that for the hint to have any height.
void AddHint(engine::SceneObject& row, const char* text) {
  engine::SceneObject& hint = UiBuilder::Child(row, "Hint", Placement::Fill({200, 170, 110, 28}));
  UiBuilder::Label(hint, text, theme::kSmallSize, theme::kInkSoft, engine::Alignment::kMiddleLeft);
}

// Gives each title tab its left edge and width. With 740 units of room and titles of 4, 6 and 10
// characters, the margins take 120 and the other 620 is shared at 31 a character, for widths of
// 164, 226 and 350.
std::vector<TabSpan> TitleTabSpans(const std::vector<std::string>& titles, int iconTabs) {
  // Each tab keeps a margin round its title; the rest of the row goes by
  // the titles' lengths in characters, which is near enough to their widths
  // in one bold face. Titles shorter than a few characters count as that
  // few, so a tab stays big enough to hit.
  constexpr float kMargin = 40;
  constexpr std::size_t kShortest = 4;
  std::vector<TabSpan> spans(titles.size());
  // With no titles the total below would be 0, and there is nothing to place.
  if (titles.empty())
    return spans;
  const float tabs = static_cast<float>(titles.size());
  const float icons = static_cast<float>(iconTabs);
  // Takes off 24 at each end of the row, a width and a gap for each icon tab, and the gaps between
  // titles, one fewer than there are titles.
  const float room = 1080.0f - 48 - icons * (kIconTabWidth + kTabGap) - kTabGap * (tabs - 1);
  std::vector<float> lengths(titles.size());
  float total = 0;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    std::size_t characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx: "Été" is
    // five bytes but counts as three, which is then raised to four.
    for (unsigned char c : titles[i])
      characters += (c & 0xC0) != 0x80 ? 1 : 0;
    lengths[i] = static_cast<float>(std::max(characters, kShortest));
    total += lengths[i];
  }
  // When the margins alone use up the room, nothing is shared and each tab is just its margin
  // wide, never negative.
  const float shared = std::max(room - kMargin * tabs, 0.0f);
  float left = 24;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    spans[i].left = left;
    spans[i].width = kMargin + shared * lengths[i] / total;
    // The last title tab thus ends one gap short of the leftmost icon tab.
    left += spans[i].width + kTabGap;
  }
  return spans;
}

void IconTab(engine::SceneObject& tabRow, std::string name, int slot, const UiArt& art,
             engine::SpritePtr icon, app::TabBar& tabs, engine::SceneObject& page) {
  // Slots count from the right: slot 0 ends 24 units from the row's edge, and each further one
  // sits a tab and a gap to its left.
  const float offset = -24 - static_cast<float>(slot) * (kIconTabWidth + kTabGap);
  engine::SceneObject& tab =
      UiBuilder::Child(tabRow, std::move(name),
                       Placement::At({1, 0.5f}, {kIconTabWidth, 88}, {offset, 0}, {1, 0.5f}));
  engine::Image& face = UiBuilder::Sliced(tab, art.pill, UiArt::kPillBorder, theme::kTabIdle);
  // Read before the entry is added below, so it is the position this tab will have. The listener
  // keeps the number, so entries must not be reordered or removed later.
  const int index = static_cast<int>(tabs.tabs.size());
  UiBuilder::Clickable(tab, face).OnClick().AddPersistentListener(
      tabs, [index](app::TabBar& bar) { bar.Select(index); });
  engine::SceneObject& iconObject =
      UiBuilder::Child(tab, "Icon", Placement::At({0.5f, 0.5f}, {60, 60}));
  engine::Image& image = UiBuilder::Picture(iconObject, std::move(icon), theme::kOnDark);
  UiBuilder::PassThrough(image);
  tabs.tabs.push_back({&face, &image, &page, nullptr});
}

// Unlike IconTab, this does not register the tab or attach a click; the caller does both with the
// parts it gets back. `span` is one entry of TitleTabSpans, measured from the row's left edge.
TabParts TitleTab(engine::SceneObject& tabRow, std::string name, TabSpan span, const UiArt& art,
                  const std::string& title) {
  TabParts tab;
  tab.object =
      &UiBuilder::Child(tabRow, std::move(name),
                        Placement::At({0, 0.5f}, {span.width, 88}, {span.left, 0}, {0, 0.5f}));
  tab.face = &UiBuilder::Sliced(*tab.object, art.pill, UiArt::kPillBorder, theme::kTabIdle);
  tab.button = &UiBuilder::Clickable(*tab.object, *tab.face);
  engine::SceneObject& label =
      UiBuilder::Child(*tab.object, "Label", Placement::Fill({8, 8, 0, 0}));
  tab.label = &UiBuilder::Label(label, title, 30, theme::kOnDark, engine::Alignment::kMiddleCenter,
                                engine::FontStyle::kBold);
  return tab;
}

}  // namespace wardlux::scenes
