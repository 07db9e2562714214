// The main scene: the intro panel (title, start, the music and sound
// switches) and the app panel (home, one tab per catalog category, the
// favourites), with the services every screen reaches through their shared
// instances: audio, navigation, the favourites store and vibration.

#include <algorithm>
#include <string>

#include "app/catalog/load_items.h"
#include "app/favourites/save_to_fav.h"
#include "app/services/audio_manager.h"
#include "app/services/vibration_controller.h"
#include "app/shell/main.h"
#include "app/shell/scenes.h"
#include "app/shell/show_when_empty.h"
#include "app/shell/spinner.h"
#include "app/shell/tab_bar.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"
#include "scenes/art/theme.h"
#include "scenes/art/ui_art.h"
#include "scenes/kit/ui_builder.h"
#include "scenes/screen_frame.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux {

namespace {

constexpr float kTopBarHeight = 170;
constexpr float kTabsHeight = 112;
constexpr float kRowHeight = 190;
constexpr float kFavouritesTabWidth = 120;

AudioClipPtr LoadSound(const SceneContext& context, const char* name) {
  auto clip = AudioClip::LoadWav(context.assetRoot / "assets" / "sounds" / name);
  return clip.Ok() ? AudioClipPtr(*clip) : nullptr;
}

// A round button with an icon on it.
Button& RoundButton(SceneObject& parent, std::string name, const Placement& placement,
                    const UiArt& art, SpritePtr icon, Color face, Color iconColor) {
  SceneObject& object = UiBuilder::Child(parent, std::move(name), placement);
  Image& background = UiBuilder::Picture(object, art.circle, face);
  Button& button = UiBuilder::Clickable(object, background);
  SceneObject& iconObject = UiBuilder::Child(object, "Icon", Placement::Fill({26, 26, 26, 26}));
  UiBuilder::PassThrough(UiBuilder::Picture(iconObject, std::move(icon), iconColor));
  return button;
}

struct ScrollList {
  SceneObject* object = nullptr;
  ScrollRect* scroll = nullptr;
  LayoutRect* content = nullptr;
};

// A vertical list that scrolls: a viewport that clips, and a content
// container that grows with its rows.
ScrollList MakeScrollList(SceneObject& parent, std::string name) {
  ScrollList list;
  list.object = &UiBuilder::Child(parent, std::move(name), Placement::Fill());
  SceneObject& viewport = UiBuilder::Child(*list.object, "Viewport", Placement::Fill());
  viewport.AddComponent<RectMask>();
  // A clear picture over the whole viewport catches drags between rows.
  UiBuilder::Picture(viewport, nullptr, Color::Clear());
  SceneObject& content = UiBuilder::Child(viewport, "Content", Placement::TopBand(0));
  list.content = content.GetComponent<LayoutRect>();
  VerticalLayoutGroup& group = content.AddComponent<VerticalLayoutGroup>();
  group.SetPadding({28, 28, 24, 48});
  group.SetSpacing(20);
  group.SetChildWidth(ChildWidth::kControl);
  content.AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::kPreferredSize);
  list.scroll = &list.object->AddComponent<ScrollRect>();
  list.scroll->SetContent(list.content);
  list.scroll->SetViewport(viewport.GetComponent<LayoutRect>());
  list.scroll->SetAxes(ScrollAxes::kVertical);
  list.scroll->SetMovement(MovementType::kElastic);
  list.scroll->SetScrollSensitivity(140);
  return list;
}

// The parts both row templates share: a card that is the row's button,
// child 0 the picture and child 1 the ID.
SceneObject& RowBase(Scene& scene, std::string rowName, const UiArt& art) {
  SceneObject& row = scene.CreateTemplate(std::move(rowName));
  UiBuilder::Place(row, Placement::At({0.5f, 1}, {1000, kRowHeight}));
  Image& card = UiBuilder::Sliced(row, art.card, UiArt::kCardBorder, theme::kCard);
  UiBuilder::Clickable(row, card);
  SceneObject& icon =
      UiBuilder::Child(row, "Icon", Placement::At({0, 0.5f}, {150, 150}, {24, 0}, {0, 0.5f}));
  UiBuilder::PassThrough(UiBuilder::Picture(icon, art.picture));
  SceneObject& name = UiBuilder::Child(row, "Name", Placement::Fill({200, 170, 30, 70}));
  UiBuilder::Label(name, "", theme::kBodySize, theme::kInk, Alignment::kMiddleLeft,
                   FontStyle::kBold);
  return row;
}

void AddHint(SceneObject& row, const char* text) {
  SceneObject& hint = UiBuilder::Child(row, "Hint", Placement::Fill({200, 170, 110, 28}));
  UiBuilder::Label(hint, text, theme::kSmallSize, theme::kInkSoft, Alignment::kMiddleLeft);
}

SceneObject& CatalogRowTemplate(Scene& scene, const UiArt& art) {
  SceneObject& row = RowBase(scene, "CatalogRow", art);
  SceneObject& favourite =
      UiBuilder::Child(row, "Favourite", Placement::At({1, 0.5f}, {130, 130}, {-24, 0}, {1, 0.5f}));
  Image& outline = UiBuilder::Picture(favourite, art.heartOutline, theme::kAccent);
  Toggle& toggle = favourite.AddComponent<Toggle>();
  toggle.SetTargetGraphic(&outline);
  SceneObject& filled = UiBuilder::Child(favourite, "On", Placement::Fill());
  UiBuilder::PassThrough(UiBuilder::Picture(filled, art.heartFilled, theme::kAccent));
  toggle.SetGraphicObject(&filled);
  toggle.SetIsOnWithoutNotify(false);
  AddHint(row, "Tap to copy the ID");
  return row;
}

SceneObject& FavouriteRowTemplate(Scene& scene, const UiArt& art) {
  SceneObject& row = RowBase(scene, "FavouriteRow", art);
  RoundButton(row, "Delete", Placement::At({1, 0.5f}, {110, 110}, {-34, 0}, {1, 0.5f}), art,
              art.close, theme::kIconSlot, theme::kInkSoft);
  AddHint(row, "Tap to copy the ID");
  return row;
}

struct Services {
  Main* main = nullptr;
  AudioManager* audio = nullptr;
  SaveToFav* favourites = nullptr;
  VibrationController* vibration = nullptr;
};

Services BuildServices(Scene& scene, const SceneContext& context) {
  Services services;
  SceneObject& root = scene.CreateRoot("Services");
  SceneObject& audio = root.CreateChild("Audio");
  AudioSource& music = audio.CreateChild("Music").AddComponent<AudioSource>();
  music.loop = true;
  AudioSource& effects = audio.CreateChild("Effects").AddComponent<AudioSource>();
  services.audio = &audio.AddComponent<AudioManager>();
  services.audio->musicSource = &music;
  services.audio->sfxSource = &effects;
  services.audio->clickSound = LoadSound(context, "click.wav");
  services.audio->MultSound = LoadSound(context, "mult.wav");
  services.audio->shutterSound = LoadSound(context, "shutter.wav");
  services.audio->backgroundMusic = LoadSound(context, "music.wav");

  SceneObject& navigation = root.CreateChild("Navigation");
  services.main = &navigation.AddComponent<Main>();
  navigation.AddComponent<Scenes>();
  services.favourites = &root.CreateChild("Favourites").AddComponent<SaveToFav>();
  services.favourites->dataDirectory = context.dataDir;
  services.vibration = &root.CreateChild("Vibration").AddComponent<VibrationController>();
  return services;
}

// A switch of two faces, one shown at a time: tapping the shown face turns
// the switch over.
void BuildSwitch(SceneObject& parent, const char* name, float x, const char* caption,
                 const UiArt& art, SpritePtr onIcon, SpritePtr offIcon, AudioManager& audio,
                 void (AudioManager::*turnOff)(), void (AudioManager::*turnOn)(),
                 Ref<SceneObject>& onFace, Ref<SceneObject>& offFace) {
  SceneObject& group =
      UiBuilder::Child(parent, name, Placement::At({0.5f, 0.5f}, {220, 240}, {x, 0}));
  Placement face = Placement::At({0.5f, 1}, {150, 150}, {0, 0}, {0.5f, 1});
  Button& on = RoundButton(group, std::string(name) + "On", face, art, std::move(onIcon),
                           Color(1, 1, 1, 0.22f), theme::kOnDark);
  on.OnClick().AddPersistentListener(audio, turnOff);
  Button& off = RoundButton(group, std::string(name) + "Off", face, art, std::move(offIcon),
                            Color(1, 1, 1, 0.08f), theme::kOnDarkSoft);
  off.OnClick().AddPersistentListener(audio, turnOn);
  onFace = &on.Owner();
  offFace = &off.Owner();
  SceneObject& label = UiBuilder::Child(group, "Caption", Placement::BottomBand(70));
  UiBuilder::Label(label, caption, theme::kSmallSize, theme::kOnDarkSoft, Alignment::kMiddleCenter);
}

SceneObject& BuildIntro(SceneObject& parent, const UiArt& art, Services& services) {
  SceneObject& intro = UiBuilder::Child(parent, "Intro", Placement::Fill());
  SceneObject& logo = UiBuilder::Child(intro, "Logo", Placement::At({0.5f, 0.70f}, {400, 400}));
  UiBuilder::PassThrough(UiBuilder::Picture(logo, art.logo));
  SceneObject& title = UiBuilder::Child(intro, "Title", Placement::At({0.5f, 0.555f}, {960, 160}));
  UiBuilder::Label(title, "Wardlux", theme::kTitleSize, theme::kOnDark, Alignment::kMiddleCenter,
                   FontStyle::kBold);
  SceneObject& subtitle =
      UiBuilder::Child(intro, "Subtitle", Placement::At({0.5f, 0.50f}, {960, 80}));
  UiBuilder::Label(subtitle, "Outfit and item IDs for Roblox", theme::kBodySize, theme::kOnDarkSoft,
                   Alignment::kMiddleCenter);

  SceneObject& start =
      UiBuilder::Child(intro, "StartButton", Placement::At({0.5f, 0.33f}, {640, 170}));
  Image& startFace = UiBuilder::Sliced(start, art.pill, UiArt::kPillBorder, theme::kCard);
  Button& startButton = UiBuilder::Clickable(start, startFace);
  startButton.OnClick().AddPersistentListener(*services.main, &Main::GotoApp);
  SceneObject& startLabel = UiBuilder::Child(start, "Label", Placement::Fill());
  UiBuilder::Label(startLabel, "Start", theme::kHeadingSize, theme::kPrimary,
                   Alignment::kMiddleCenter, FontStyle::kBold);

  SceneObject& switches =
      UiBuilder::Child(intro, "Switches", Placement::At({0.5f, 0.15f}, {700, 260}));
  AudioManager& audio = *services.audio;
  BuildSwitch(switches, "Music", -150, "Music", art, art.music, art.musicOff, audio,
              &AudioManager::DisableMusic, &AudioManager::EnableMusic, audio.musicOnButton,
              audio.musicOffButton);
  BuildSwitch(switches, "Sound", 150, "Sound", art, art.sound, art.soundOff, audio,
              &AudioManager::DisableSFX, &AudioManager::EnableSFX, audio.sfxOnButton,
              audio.sfxOffButton);
  return intro;
}

void BuildCatalog(Scene& scene, SceneObject& screens, const SceneContext& context, const UiArt& art,
                  Services& services, TabBar& tabs, SceneObject& tabRow, float tabWidth) {
  SceneObject& catalog = UiBuilder::Child(screens, "Catalog", Placement::Fill());
  LoadItems& items = catalog.AddComponent<LoadItems>();
  items.buttonTemplate = &CatalogRowTemplate(scene, art);
  items.defaultIcon = art.picture;
  items.vibrationController = services.vibration;
  items.primaryHostName = context.settings.primaryHost;
  items.fallbackHostName = context.settings.fallbackHost;

  const auto& categories = context.settings.categories;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    int index = static_cast<int>(i);
    ScrollList list = MakeScrollList(catalog, "List" + std::to_string(i));
    list.scroll->OnValueChanged().AddPersistentListener(
        items, [index](LoadItems& loader, Vector2) { loader.OnScroll(index); });
    items.categoryContentPanels.push_back({categories[i].url, list.content});
    tabs.tabs.push_back({nullptr, nullptr, list.object});
  }
  SceneObject& loading =
      UiBuilder::Child(catalog, "Loading", Placement::At({0.5f, 0.72f}, {130, 130}));
  UiBuilder::PassThrough(UiBuilder::Picture(loading, art.spinner));
  loading.AddComponent<Spinner>();
  items.loadingAnimationObject = &loading;

  for (std::size_t i = 0; i < categories.size(); ++i) {
    SceneObject& tab = UiBuilder::Child(
        tabRow, "Tab" + std::to_string(i),
        Placement::At({0, 0.5f}, {tabWidth, 88}, {24 + static_cast<float>(i) * (tabWidth + 12), 0},
                      {0, 0.5f}));
    Image& face = UiBuilder::Sliced(tab, art.pill, UiArt::kPillBorder, theme::kTabIdle);
    int index = static_cast<int>(i);
    UiBuilder::Clickable(tab, face).OnClick().AddPersistentListener(
        tabs, [index](TabBar& bar) { bar.Select(index); });
    SceneObject& label = UiBuilder::Child(tab, "Label", Placement::Fill({8, 8, 0, 0}));
    Text& text = UiBuilder::Label(label, categories[i].title, 30, theme::kOnDark,
                                  Alignment::kMiddleCenter, FontStyle::kBold);
    tabs.tabs[i].face = &face;
    tabs.tabs[i].label = &text;
  }
}

void BuildFavourites(Scene& scene, SceneObject& screens, const UiArt& art, Services& services,
                     TabBar& tabs, SceneObject& tabRow, std::size_t position) {
  SceneObject& screen = UiBuilder::Child(screens, "Favourites", Placement::Fill());
  ScrollList list = MakeScrollList(screen, "List");
  SaveToFav& store = *services.favourites;
  store.savedItemsContentPanel = list.content;
  store.savedItemPrefab = &FavouriteRowTemplate(scene, art);
  list.scroll->OnValueChanged().AddPersistentListener(store,
                                                      [](SaveToFav& s, Vector2) { s.OnScroll(); });

  SceneObject& hint =
      UiBuilder::Child(screen, "EmptyHint", Placement::At({0.5f, 0.7f}, {900, 220}));
  Text& hintText =
      UiBuilder::Label(hint, "No favourites yet.\nTap the heart on an item to keep it here.",
                       theme::kBodySize, theme::kOnDarkSoft, Alignment::kMiddleCenter);
  hintText.SetWrap(TextWrap::kWrap);
  ShowWhenEmpty& empty = screen.AddComponent<ShowWhenEmpty>();
  empty.container = &list.content->Owner();
  empty.hint = &hint;

  SceneObject& tab =
      UiBuilder::Child(tabRow, "TabFavourites",
                       Placement::At({1, 0.5f}, {kFavouritesTabWidth, 88}, {-24, 0}, {1, 0.5f}));
  Image& face = UiBuilder::Sliced(tab, art.pill, UiArt::kPillBorder, theme::kTabIdle);
  int index = static_cast<int>(position);
  UiBuilder::Clickable(tab, face).OnClick().AddPersistentListener(
      tabs, [index](TabBar& bar) { bar.Select(index); });
  SceneObject& icon = UiBuilder::Child(tab, "Icon", Placement::At({0.5f, 0.5f}, {60, 60}));
  Image& heart = UiBuilder::Picture(icon, art.heartFilled, theme::kOnDark);
  UiBuilder::PassThrough(heart);
  tabs.tabs.push_back({&face, &heart, &screen});
}

SceneObject& BuildAppPanel(Scene& scene, SceneObject& parent, const SceneContext& context,
                           const UiArt& art, Services& services) {
  SceneObject& app = UiBuilder::Child(parent, "GameApp", Placement::Fill());

  SceneObject& topBar = UiBuilder::Child(app, "TopBar", Placement::TopBand(kTopBarHeight));
  Button& home =
      RoundButton(topBar, "HomeButton", Placement::At({0, 0.5f}, {120, 120}, {28, 0}, {0, 0.5f}),
                  art, art.home, Color(1, 1, 1, 0.18f), theme::kOnDark);
  home.OnClick().AddPersistentListener(*services.main, &Main::GoHome);
  SceneObject& title = UiBuilder::Child(topBar, "Title", Placement::Fill({170, 170, 0, 0}));
  UiBuilder::Label(title, "Wardlux", theme::kHeadingSize, theme::kOnDark, Alignment::kMiddleCenter,
                   FontStyle::kBold);

  SceneObject& tabRow =
      UiBuilder::Child(app, "Tabs", Placement::TopBand(kTabsHeight, kTopBarHeight));
  TabBar& tabs = tabRow.AddComponent<TabBar>();
  tabs.selectedFace = theme::kTabSelected;
  tabs.idleFace = theme::kTabIdle;
  tabs.selectedLabel = theme::kPrimary;
  tabs.idleLabel = theme::kOnDark;

  // The category tabs share the row left of the favourites tab.
  std::size_t tabCount = context.settings.categories.size() + 1;
  std::size_t categoryCount = std::max<std::size_t>(tabCount - 1, 1);
  float tabWidth =
      (1080.0f - 48 - kFavouritesTabWidth - 12.0f * static_cast<float>(categoryCount)) /
      static_cast<float>(categoryCount);
  SceneObject& screens =
      UiBuilder::Child(app, "Screens", Placement::Between(kTopBarHeight + kTabsHeight + 12, 0));
  // Each category's list is a page of the catalog screen, which itself
  // stays shown; the favourites screen is the last page.
  BuildCatalog(scene, screens, context, art, services, tabs, tabRow, tabWidth);
  BuildFavourites(scene, screens, art, services, tabs, tabRow, tabCount - 1);
  return app;
}

}  // namespace

void BuildMainScene(Scene& scene, const SceneContext& context) {
  UiArt art = UiArt::Draw();
  ScreenFrame frame = ScreenFrame::Build(scene, art);
  // The services come after the screens, so the screens' components start
  // first while the app panel is still shown, and Main's start step then
  // shows the intro.
  Services services = BuildServices(scene, context);
  SceneObject& intro = BuildIntro(*frame.safeArea, art, services);
  SceneObject& app = BuildAppPanel(scene, *frame.safeArea, context, art, services);
  services.main->intro = &intro;
  services.main->gameapp = &app;
}

}  // namespace wardlux
