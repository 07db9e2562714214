// The classic lists: the two earlier list screens, each with categories of
// its own from the settings, and the picture grid of one category's icons,
// as tabs of a scene of their own. The intro opens it; its home button and
// the back key open the main scene again, which shows the intro.

#include <string>
#include <vector>

#include "app/catalog/category_icons.h"
#include "app/catalog/display_saved_items.h"
#include "app/catalog/image_pagination.h"
#include "app/catalog/load_items_old.h"
#include "app/catalog/picture_previews.h"
#include "app/services/sfx_volume.h"
#include "app/shell/dialog_back.h"
#include "app/shell/object_pool.h"
#include "app/shell/pooled_object.h"
#include "app/shell/scenes.h"
#include "app/shell/shown_picture_size.h"
#include "app/shell/spinner.h"
#include "app/shell/tab_bar.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/back_key.h"
#include "scenes/art/theme.h"
#include "scenes/art/ui_art.h"
#include "scenes/kit/screen_parts.h"
#include "scenes/kit/task_runner.h"
#include "scenes/kit/ui_builder.h"
#include "scenes/screen_frame.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux::scenes {

namespace {

// One size serves the cell template, the grid's cells and the icon size given to the loader, so a
// change here keeps the three in step.
constexpr engine::Vector2 kCellSize{320, 320};
constexpr int kGridColumns = 3;

engine::SceneObject& ClassicRowTemplate(engine::Scene& scene, const UiArt& art) {
  engine::SceneObject& row = RowBase(scene, "ClassicRow", art);
  AddHint(row, "Tap to copy the ID");
  return row;
}

// The spinner and the failure notice share one spot, centred 0.72 of the way up their parent. The
// picture lets touches through, so a drag that starts on it still reaches what lies beneath.
engine::SceneObject& Spinning(engine::SceneObject& parent, const UiArt& art) {
  engine::SceneObject& loading =
      UiBuilder::Child(parent, "Loading", Placement::At({0.5f, 0.72f}, {130, 130}));
  UiBuilder::PassThrough(UiBuilder::Picture(loading, art.spinner));
  loading.AddComponent<app::Spinner>();
  return loading;
}

// Starts hidden. The caller keeps the returned object in the component that does the loading,
// which is how the notice can be brought up later.
engine::SceneObject& LoadFailedNotice(engine::SceneObject& parent, const char* text) {
  engine::SceneObject& notice =
      UiBuilder::Child(parent, "LoadFailed", Placement::At({0.5f, 0.72f}, {900, 200}));
  UiBuilder::Label(notice, text, theme::kBodySize, theme::kOnDark, engine::Alignment::kMiddleCenter,
                   engine::FontStyle::kBold);
  notice.Hide();
  return notice;
}

// Shared by every builder that adds a tab. The spans cover the titled tabs only, in the order
// those tabs are added, so the length of the bar's tab list is also the index of the next tab's
// span.
struct Tabs {
  app::TabBar* bar = nullptr;
  engine::SceneObject* row = nullptr;
  std::vector<TabSpan> spans;
};

// One earlier list screen: a list per category, its own click sound, the
// loading animation; a tab per category.
void BuildEarlierList(engine::Scene& scene, const char* name, app::EarlierCatalogList& list,
                      const std::vector<app::CategorySetting>& categories,
                      engine::AudioSource& click, const UiArt& art, Tabs& tabs) {
  engine::SceneObject& screen = list.Owner();
  list.buttonTemplate = &ClassicRowTemplate(scene, art);
  list.defaultIcon = art.picture;
  list.Click = &click;
  // A category gets the same index in the content panels, the failure notices and the scroll
  // listener, so all three must be added in every pass. With no categories the list simply gets no
  // tabs.
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const int index = static_cast<int>(i);
    ScrollList scroll = MakeScrollList(screen, "List" + std::to_string(i));
    // The index is captured by value because the listener runs long after the loop variable is
    // gone.
    scroll.scroll->OnValueChanged().AddPersistentListener(
        list, [index](app::EarlierCatalogList& l, engine::Vector2) { l.OnScroll(index); });
    list.categoryContentPanels.push_back({categories[i].url, scroll.content});
    list.loadFailedNotices.push_back(&LoadFailedNotice(*scroll.object, "Couldn't load this list"));

    // Read before the new tab is pushed, and counted over the whole bar, not this list. If the
    // first list has 2 categories, the second list's first category has list index 0 but tab
    // position 2, and takes the third span.
    const std::size_t position = tabs.bar->tabs.size();
    TabParts tab = TitleTab(*tabs.row, std::string(name) + "Tab" + std::to_string(i),
                            tabs.spans[position], art, categories[i].title);
    const int tabIndex = static_cast<int>(position);
    tab.button->OnClick().AddPersistentListener(
        *tabs.bar, [tabIndex](app::TabBar& bar) { bar.Select(tabIndex); });
    // Each tab has its own scroll list, while all tabs of one list name the same screen as their
    // last entry.
    tabs.bar->tabs.push_back({tab.face, tab.label, scroll.object, &screen});
  }
  // Made after the scroll lists, so it is a later child of the screen and lies over them. One
  // spinner serves all the categories of the list.
  list.loadingAnimationObject = &Spinning(screen, art);
}

// The preview a tap on a grid picture opens, one copy of which the pool
// hands out again and again: a dimmed screen with the picture and a close
// button, over everything else, closed by a tap anywhere or the back key.
engine::SceneObject& PreviewTemplate(engine::Scene& scene, const UiArt& art,
                                     app::ObjectPool& pool) {
  engine::SceneObject& preview = scene.CreateTemplate("PicturePreview");
  OverlayCanvas(preview, 10);
  engine::Image& dim =
      UiBuilder::Picture(preview, nullptr, engine::Color(0.05f, 0.03f, 0.12f, 0.88f));
  // Added before the listeners because each of them is bound to it. The dimmed background, the
  // back key and the close button all end in the same return to the pool, so a preview is put away
  // for reuse whichever way it is closed.
  app::PooledObject& pooled = preview.AddComponent<app::PooledObject>();
  pooled.pool = &pool;
  UiBuilder::Clickable(preview, dim)
      .OnClick()
      .AddPersistentListener(pooled, &app::PooledObject::ReturnToPool);
  preview.AddComponent<app::DialogBack>().OnBack().AddPersistentListener(
      pooled, &app::PooledObject::ReturnToPool);

  engine::SceneObject& picture =
      UiBuilder::Child(preview, "Picture", Placement::At({0.5f, 0.55f}, {900, 900}));
  // The large picture lets taps through to the dimmed background behind it. Without this, a tap on
  // the picture itself would not close the preview.
  UiBuilder::PassThrough(UiBuilder::Picture(picture, art.picture));
  PillButton(preview, "Close", Placement::At({0.5f, 0.22f}, {520, 150}), art, "Close",
             theme::kBodySize)
      .OnClick()
      .AddPersistentListener(pooled, &app::PooledObject::ReturnToPool);
  return preview;
}

// The picture grid: one category's icons, loaded first, then shown a page
// at a time; a tap on one shows it large.
void BuildPictures(engine::Scene& scene, engine::SceneObject& screens, const SceneContext& context,
                   const UiArt& art, Tabs& tabs) {
  engine::SceneObject& page = UiBuilder::Child(screens, "Pictures", Placement::Fill());
  // The pool and its template point at each other: the pool has to exist first so that the
  // template can hold its address, and only then is the template set as what the pool copies.
  app::ObjectPool& pool = page.AddComponent<app::ObjectPool>();
  pool.prefab = &PreviewTemplate(scene, art, pool);
  page.AddComponent<app::PicturePreviews>().pool = &pool;

  engine::SceneObject& cell = scene.CreateTemplate("PictureCell");
  UiBuilder::Place(cell, Placement::At({0, 1}, kCellSize));
  engine::Image& cellImage = UiBuilder::Picture(cell, art.picture);
  // The cell's own picture, read when it is tapped, goes to the preview of
  // the screen the grid is on.
  UiBuilder::Clickable(cell, cellImage)
      .OnClick()
      .AddPersistentListener(cellImage, [](engine::Image& image) {
        // Looked up at the moment of the tap, since the template is made outside the page and only
        // its copies stand in the grid. If no such component is found above the cell, the tap does
        // nothing.
        if (auto* previews = image.Owner().GetComponentInParent<app::PicturePreviews>())
          previews->Show(image.GetSprite());
      });

  ScrollList grid = MakeScrollGrid(page, "Grid", kCellSize, kGridColumns);
  app::ImagePagination& pager = grid.object->AddComponent<app::ImagePagination>();
  pager.contentPanel = &grid.content->Owner();
  pager.imageTemplate = &cell;
  grid.scroll->OnValueChanged().AddPersistentListener(
      pager, [](app::ImagePagination& p, engine::Vector2) { p.OnScroll(); });
  // Shown once every icon is there; the pager takes the entries as it starts.
  grid.object->Hide();

  // Sits on the page and not on the grid object, which is hidden at this point and is handed over
  // below as the thing to show after loading.
  app::CategoryIcons& icons = page.AddComponent<app::CategoryIcons>();
  icons.feedUrl = context.settings.classicLists.pictureGridFeed;
  icons.defaultIcon = art.picture;
  icons.iconSize = {static_cast<int>(kCellSize.x), static_cast<int>(kCellSize.y)};
  icons.whenLoaded = grid.object;
  // The spinner and the notice are children of the page, beside the grid, so they can be seen
  // while the grid is still hidden.
  icons.loadingAnimationObject = &Spinning(page, art);
  icons.loadFailedNotice = &LoadFailedNotice(page, "Couldn't load the pictures");
  pager.source = &icons;

  // Pinned to the right end of the row, 24 units in from the edge, with a fixed width. It
  // therefore needs no span of its own.
  engine::SceneObject& tab = UiBuilder::Child(
      *tabs.row, "TabPictures", Placement::At({1, 0.5f}, {kIconTabWidth, 88}, {-24, 0}, {1, 0.5f}));
  engine::Image& face = UiBuilder::Sliced(tab, art.pill, UiArt::kPillBorder, theme::kTabIdle);
  // Taken before the push below, so it is this tab's own index: after 5 category tabs it is 5.
  const int index = static_cast<int>(tabs.bar->tabs.size());
  UiBuilder::Clickable(tab, face).OnClick().AddPersistentListener(
      *tabs.bar, [index](app::TabBar& bar) { bar.Select(index); });
  engine::SceneObject& iconObject =
      UiBuilder::Child(tab, "Icon", Placement::At({0.5f, 0.5f}, {60, 60}));
  engine::Image& icon = UiBuilder::Picture(iconObject, art.picture, theme::kOnDark);
  UiBuilder::PassThrough(icon);
  // The icon stands where the other tabs have their label, so it is tinted with the label colours.
  // The page is switched directly, with no enclosing screen to name.
  tabs.bar->tabs.push_back({&face, &icon, &page, nullptr});
}

}  // namespace

// Builds the services first, since the home button and the lists are wired to them, then the tab
// row, and last the screens, each of which adds its own tabs to that row.
void BuildClassicListsScene(engine::Scene& scene, const SceneContext& context) {
  UiArt art = UiArt::Draw();
  ScreenFrame frame = ScreenFrame::Build(scene, art);
  const app::ClassicListsSettings& settings = context.settings.classicLists;

  engine::SceneObject& services = scene.CreateRoot("Services");
  engine::SceneObject& navigation = services.CreateChild("Navigation");
  app::Scenes& scenes = navigation.AddComponent<app::Scenes>();
  // Back, from any tab, is the intro of the main scene.
  navigation.AddComponent<engine::BackKey>().OnBack().AddPersistentListener(
      scenes, [](app::Scenes& s) { s.LoadSceneByName(kMainSceneName); });
  // Each earlier list plays its own click.
  engine::SceneObject& sounds = services.CreateChild("Sounds");
  // Two separate sources, although both are given the same sound file below, so each list can be
  // handed its own. Both are listed with the volume component, and a further source would have to
  // be added there too.
  engine::AudioSource& oldClick =
      sounds.CreateChild("OldClick").AddComponent<engine::AudioSource>();
  engine::AudioSource& savedClick =
      sounds.CreateChild("SavedClick").AddComponent<engine::AudioSource>();
  oldClick.SetClip(LoadSound(context, "click.wav"));
  savedClick.SetClip(LoadSound(context, "click.wav"));
  app::SfxVolume& volume = sounds.AddComponent<app::SfxVolume>();
  volume.sources = {&oldClick, &savedClick};
  AddTaskRunner(scene);

  engine::SceneObject& panel = UiBuilder::Child(*frame.safeArea, "ClassicLists", Placement::Fill());
  engine::SceneObject& topBar =
      UiBuilder::Child(panel, "TopBar", Placement::TopBand(kTopBarHeight));
  RoundButton(topBar, "HomeButton", Placement::At({0, 0.5f}, {120, 120}, {28, 0}, {0, 0.5f}), art,
              art.home, engine::Color(1, 1, 1, 0.18f), theme::kOnDark)
      .OnClick()
      .AddPersistentListener(scenes, [](app::Scenes& s) { s.LoadSceneByName(kMainSceneName); });
  engine::SceneObject& title = UiBuilder::Child(topBar, "Title", Placement::Fill({170, 170, 0, 0}));
  UiBuilder::Label(title, "Classic lists", theme::kHeadingSize, theme::kOnDark,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);

  Tabs tabs;
  tabs.row = &UiBuilder::Child(panel, "Tabs", Placement::TopBand(kTabsHeight, kTopBarHeight));
  tabs.bar = &tabs.row->AddComponent<app::TabBar>();
  tabs.bar->selectedFace = theme::kTabSelected;
  tabs.bar->idleFace = theme::kTabIdle;
  tabs.bar->selectedLabel = theme::kPrimary;
  tabs.bar->idleLabel = theme::kOnDark;
  std::vector<std::string> titles;
  // This order must match the order in which the two lists are built below, because spans are
  // matched to tabs by position alone. Swapping one without the other would give tabs the widths
  // meant for other titles.
  for (const auto* categories : {&settings.loadItemsOld, &settings.displaySavedItems}) {
    for (const auto& category : *categories)
      titles.push_back(category.title);
  }
  // Worked out from the titles of both lists together, and before either list is built, as each
  // category tab reads its span while it is being made.
  tabs.spans = TitleTabSpans(titles);

  engine::SceneObject& screens =
      UiBuilder::Child(panel, "Screens", Placement::Between(kTopBarHeight + kTabsHeight + 12, 0));
  app::LoadItemsOld& old =
      UiBuilder::Child(screens, "OldItems", Placement::Fill()).AddComponent<app::LoadItemsOld>();
  BuildEarlierList(scene, "Old", old, settings.loadItemsOld, oldClick, art, tabs);
  app::DisplaySavedItems& saved = UiBuilder::Child(screens, "SavedItems", Placement::Fill())
                                      .AddComponent<app::DisplaySavedItems>();
  BuildEarlierList(scene, "Saved", saved, settings.displaySavedItems, savedClick, art, tabs);
  // Comes last so that the category tabs take the first positions, the ones that have spans, and
  // the picture tab follows them.
  BuildPictures(scene, screens, context, art, tabs);
}

}  // namespace wardlux::scenes
