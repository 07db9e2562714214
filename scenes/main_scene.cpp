// The main scene: the intro panel (title, start, the music and sound
// switches, the notice, the way to the classic lists, the promotion
// banners) and the app panel (home, one tab per catalog category, the
// reward gallery, the favourites), with the services every screen reaches through their shared
// instances: audio, navigation, the favourites store, vibration, ads,
// analytics start-up, cross-promotion and the rating prompt.

#include <algorithm>
#include <string>

#include "app/ads/ad_mob.h"
#include "app/ads/panel_ads.h"
#include "app/ads/yandex_ad.h"
#include "app/catalog/load_items.h"
#include "app/favourites/save_to_fav.h"
#include "app/rewards/random_image_display.h"
#include "app/services/audio_manager.h"
#include "app/services/firebase_setup.h"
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
#include "engine/ui/back_key.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"
#include "scenes/art/theme.h"
#include "scenes/art/ui_art.h"
#include "scenes/editor_screen.h"
#include "scenes/intro_parts.h"
#include "scenes/kit/screen_parts.h"
#include "scenes/kit/task_runner.h"
#include "scenes/kit/ui_builder.h"
#include "scenes/reward_gallery_screen.h"
#include "scenes/screen_frame.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux::scenes {

namespace {

// Builds the row handed to the catalog as its template. RowBase has already added the picture and
// the ID as children 0 and 1, so the heart and the hint come after them and leave those positions
// alone.
engine::SceneObject& CatalogRowTemplate(engine::Scene& scene, const UiArt& art) {
  engine::SceneObject& row = RowBase(scene, "CatalogRow", art);
  // Anchor and pivot are both the middle of the right edge, so -24 leaves 24 units between the
  // heart and the card's edge, and the heart stays centred in the row's height.
  engine::SceneObject& favourite =
      UiBuilder::Child(row, "Favourite", Placement::At({1, 0.5f}, {130, 130}, {-24, 0}, {1, 0.5f}));
  // The outline is the part that takes the press: it is the toggle's target graphic and, unlike
  // the filled heart laid over it, does not let presses through.
  engine::Image& outline = UiBuilder::Picture(favourite, art.heartOutline, theme::kAccent);
  engine::Toggle& toggle = favourite.AddComponent<engine::Toggle>();
  toggle.SetTargetGraphic(&outline);
  engine::SceneObject& filled = UiBuilder::Child(favourite, "On", Placement::Fill());
  UiBuilder::PassThrough(UiBuilder::Picture(filled, art.heartFilled, theme::kAccent));
  toggle.SetGraphicObject(&filled);
  // Sets the starting state once the filled heart is attached, and without notifying, so that
  // building the template does not count as a change of favourite.
  toggle.SetIsOnWithoutNotify(false);
  AddHint(row, "Tap to copy the ID");
  return row;
}

// Has the shape of a catalog row, with a delete button in the heart's place. The button gets no
// listener here, as the template stands for no particular favourite.
engine::SceneObject& FavouriteRowTemplate(engine::Scene& scene, const UiArt& art) {
  engine::SceneObject& row = RowBase(scene, "FavouriteRow", art);
  RoundButton(row, "Delete", Placement::At({1, 0.5f}, {110, 110}, {-34, 0}, {1, 0.5f}), art,
              art.close, theme::kIconSlot, theme::kInkSoft);
  AddHint(row, "Tap to copy the ID");
  return row;
}

// Pointers to the service components the screens are wired to. The scene's objects own the
// components, so copying this struct copies no service. A field is null until the step of
// BuildServices that fills it.
struct Services {
  engine::SceneObject* root = nullptr;
  app::Main* main = nullptr;
  app::Scenes* scenes = nullptr;
  app::AudioManager* audio = nullptr;
  app::SaveToFav* favourites = nullptr;
  app::VibrationController* vibration = nullptr;
  app::PanelAds* panelAds = nullptr;
};

// Both networks' components, side by side as the facade expects, with the
// ad units of the settings, and where the scene shows their ads.
void BuildAds(engine::SceneObject& root, const SceneContext& context, Services& services) {
  engine::SceneObject& ads = root.CreateChild("Ads");
  // The settings name the networks by role: `secondary` goes to the Yandex component and `primary`
  // to the AdMob one.
  const app::AdSettings& settings = context.settings.ads;
  // Each on an object of its own, so that a control (or a script) calling
  // an entry point by name reaches the network it means.
  app::YandexAd& secondary = ads.CreateChild("Secondary").AddComponent<app::YandexAd>();
  secondary.bannerAdUnitId = settings.secondary.bannerUnitId;
  secondary.interstitialAdUnitId = settings.secondary.interstitialUnitId;
  secondary.rewardedAdUnitId = settings.secondary.rewardedUnitId;
  app::AdMob& primary = ads.CreateChild("Primary").AddComponent<app::AdMob>();
  primary.bannerAdUnitId = settings.primary.bannerUnitId;
  primary.interstitialAdUnitId = settings.primary.interstitialUnitId;
  primary.rewardedAdUnitId = settings.primary.rewardedUnitId;
  // Sits on the parent of the two network objects and is added once both exist. Its `appPanel` is
  // set at the end of BuildMainScene, when there is a panel to point at.
  services.panelAds = &ads.AddComponent<app::PanelAds>();
}

// Creates the services under one root and returns pointers to them. Fields that refer to screens,
// such as Main's `intro` and `gameapp`, stay unset here because those screens do not exist yet.
Services BuildServices(engine::Scene& scene, const SceneContext& context) {
  Services services;
  engine::SceneObject& root = scene.CreateRoot("Services");
  services.root = &root;
  engine::SceneObject& audio = root.CreateChild("Audio");
  // Music and effects get a source each, so that looping applies to the music alone and an effect
  // does not take over the source the music plays on.
  engine::AudioSource& music = audio.CreateChild("Music").AddComponent<engine::AudioSource>();
  music.loop = true;
  engine::AudioSource& effects = audio.CreateChild("Effects").AddComponent<engine::AudioSource>();
  services.audio = &audio.AddComponent<app::AudioManager>();
  services.audio->musicSource = &music;
  services.audio->sfxSource = &effects;
  // LoadSound gives none for a file it cannot read, so a missing sound leaves its field empty and
  // the scene is still built.
  services.audio->clickSound = LoadSound(context, "click.wav");
  services.audio->MultSound = LoadSound(context, "mult.wav");
  services.audio->shutterSound = LoadSound(context, "shutter.wav");
  services.audio->backgroundMusic = LoadSound(context, "music.wav");

  engine::SceneObject& navigation = root.CreateChild("Navigation");
  services.main = &navigation.AddComponent<app::Main>();
  services.scenes = &navigation.AddComponent<app::Scenes>();
  // Back from the app panel goes to the intro; on the intro it does nothing.
  navigation.AddComponent<engine::BackKey>().OnBack().AddPersistentListener(*services.main,
                                                                            &app::Main::GoHome);
  services.favourites = &root.CreateChild("Favourites").AddComponent<app::SaveToFav>();
  // The reward tiles are given this same data directory.
  services.favourites->dataDirectory = context.dataDir;
  services.vibration = &root.CreateChild("Vibration").AddComponent<app::VibrationController>();
  BuildAds(root, context, services);
  root.CreateChild("Analytics").AddComponent<app::FirebaseSetup>();
  return services;
}

// A switch of two faces, one shown at a time: tapping the shown face turns
// the switch over.
void BuildSwitch(engine::SceneObject& parent, const char* name, float x, const char* caption,
                 const UiArt& art, engine::SpritePtr onIcon, engine::SpritePtr offIcon,
                 app::AudioManager& audio, void (app::AudioManager::*turnOff)(),
                 void (app::AudioManager::*turnOn)(), engine::Ref<engine::SceneObject>& onFace,
                 engine::Ref<engine::SceneObject>& offFace) {
  // The group is 240 high: the face takes the top 150 and the caption the bottom 70, which leaves
  // 20 between them.
  engine::SceneObject& group =
      UiBuilder::Child(parent, name, Placement::At({0.5f, 0.5f}, {220, 240}, {x, 0}));
  // Both faces use this one placement, so the switch does not move when one replaces the other.
  Placement face = Placement::At({0.5f, 1}, {150, 150}, {0, 0}, {0.5f, 1});
  engine::Button& on = RoundButton(group, std::string(name) + "On", face, art, std::move(onIcon),
                                   engine::Color(1, 1, 1, 0.22f), theme::kOnDark);
  // The face that stands for "on" is tapped to turn the thing off, hence `turnOff` here and
  // `turnOn` on the other face. Swapped, a tap would ask for the state that is already set.
  on.OnClick().AddPersistentListener(audio, turnOff);
  engine::Button& off = RoundButton(group, std::string(name) + "Off", face, art, std::move(offIcon),
                                    engine::Color(1, 1, 1, 0.08f), theme::kOnDarkSoft);
  off.OnClick().AddPersistentListener(audio, turnOn);
  // Writes the faces into the caller's references, which are fields of the audio manager, so that
  // it can tell the two apart. Neither face is hidden here.
  onFace = &on.Owner();
  offFace = &off.Owner();
  engine::SceneObject& label = UiBuilder::Child(group, "Caption", Placement::BottomBand(70));
  UiBuilder::Label(label, caption, theme::kSmallSize, theme::kOnDarkSoft,
                   engine::Alignment::kMiddleCenter);
}

// Lays the intro out by anchor height, from the logo at 0.75 down to the switches at 0.18.
// BuildMainScene adds the notice, the classic lists' button and the banners to the returned object
// afterwards.
engine::SceneObject& BuildIntro(engine::SceneObject& parent, const UiArt& art, Services& services) {
  engine::SceneObject& intro = UiBuilder::Child(parent, "Intro", Placement::Fill());
  engine::SceneObject& logo =
      UiBuilder::Child(intro, "Logo", Placement::At({0.5f, 0.75f}, {400, 400}));
  engine::Image& logoImage = UiBuilder::Picture(logo, art.logo);
  UiBuilder::PassThrough(logoImage);
  // The shirt comes in one of the app's colours each time.
  app::RandomImageDisplay& logoColours = logo.AddComponent<app::RandomImageDisplay>();
  logoColours.imageComponent = &logoImage;
  logoColours.imageSprites = art.logoVariants;
  engine::SceneObject& title =
      UiBuilder::Child(intro, "Title", Placement::At({0.5f, 0.62f}, {960, 160}));
  UiBuilder::Label(title, "Wardlux", theme::kTitleSize, theme::kOnDark,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
  engine::SceneObject& subtitle =
      UiBuilder::Child(intro, "Subtitle", Placement::At({0.5f, 0.565f}, {960, 80}));
  UiBuilder::Label(subtitle, "Outfit and item IDs for Roblox", theme::kBodySize, theme::kOnDarkSoft,
                   engine::Alignment::kMiddleCenter);

  engine::SceneObject& start =
      UiBuilder::Child(intro, "StartButton", Placement::At({0.5f, 0.40f}, {640, 170}));
  engine::Image& startFace = UiBuilder::Sliced(start, art.pill, UiArt::kPillBorder, theme::kCard);
  engine::Button& startButton = UiBuilder::Clickable(start, startFace);
  // Main does not know its two panels yet at this point. That does no harm, because the listener
  // runs on a tap and BuildMainScene sets them before it returns.
  startButton.OnClick().AddPersistentListener(*services.main, &app::Main::GotoApp);
  engine::SceneObject& startLabel = UiBuilder::Child(start, "Label", Placement::Fill());
  UiBuilder::Label(startLabel, "Start", theme::kHeadingSize, theme::kPrimary,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);

  engine::SceneObject& switches =
      UiBuilder::Child(intro, "Switches", Placement::At({0.5f, 0.18f}, {700, 260}));
  app::AudioManager& audio = *services.audio;
  // Groups 220 wide at -150 and 150 reach from -260 to -40 and from 40 to 260 around the middle,
  // so they stand 80 units apart inside the 700-wide parent.
  BuildSwitch(switches, "Music", -150, "Music", art, art.music, art.musicOff, audio,
              &app::AudioManager::DisableMusic, &app::AudioManager::EnableMusic,
              audio.musicOnButton, audio.musicOffButton);
  BuildSwitch(switches, "Sound", 150, "Sound", art, art.sound, art.soundOff, audio,
              &app::AudioManager::DisableSFX, &app::AudioManager::EnableSFX, audio.sfxOnButton,
              audio.sfxOffButton);
  return intro;
}

// Stands in a category's list, hidden until the catalog finds its feed could
// not be loaded: a line saying so and a button that loads it once more.
engine::SceneObject& LoadFailedNotice(engine::SceneObject& list, const UiArt& art,
                                      app::LoadItems& items, int index) {
  // `index` is the category's position in the settings, and the button passes it back so that this
  // category alone is reloaded. As a child of the list, the notice goes out of sight with it when
  // another tab is chosen.
  engine::SceneObject& notice =
      UiBuilder::Child(list, "LoadFailed", Placement::At({0.5f, 0.72f}, {900, 360}));
  engine::SceneObject& message = UiBuilder::Child(notice, "Message", Placement::TopBand(120));
  UiBuilder::Label(message, "Couldn't load this list", theme::kBodySize, theme::kOnDark,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
  // The button starts 20 units above the notice's lower edge and is 150 high, so it ends at 170.
  // The message fills the top 120 of 360 and starts at 240, leaving 70 between them.
  engine::SceneObject& retry = UiBuilder::Child(
      notice, "TryAgain", Placement::At({0.5f, 0}, {520, 150}, {0, 20}, {0.5f, 0}));
  engine::Image& face = UiBuilder::Sliced(retry, art.pill, UiArt::kPillBorder, theme::kCard);
  UiBuilder::Clickable(retry, face)
      .OnClick()
      .AddPersistentListener(items,
                             [index](app::LoadItems& loader) { loader.ReloadCategory(index); });
  engine::SceneObject& label = UiBuilder::Child(retry, "Label", Placement::Fill());
  UiBuilder::Label(label, "Try again", theme::kBodySize, theme::kPrimary,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
  notice.Hide();
  return notice;
}

// Builds the lists in a first pass and their tabs in a second, linked by the category's index:
// category i has content panel i, notice i and tab i. The tab bar must be empty on entry, because
// the tab listeners select by that index and the second pass writes to `tabs.tabs[i]`. With no
// categories both passes do nothing, and the next tab added becomes tab 0.
void BuildCatalog(engine::Scene& scene, engine::SceneObject& screens, const SceneContext& context,
                  const UiArt& art, Services& services, app::TabBar& tabs,
                  engine::SceneObject& tabRow) {
  engine::SceneObject& catalog = UiBuilder::Child(screens, "Catalog", Placement::Fill());
  app::LoadItems& items = catalog.AddComponent<app::LoadItems>();
  items.buttonTemplate = &CatalogRowTemplate(scene, art);
  items.defaultIcon = art.picture;
  items.vibrationController = services.vibration;
  // Comes from the services, so BuildServices has to run before the catalog is built.
  items.primaryHostName = context.settings.primaryHost;
  items.fallbackHostName = context.settings.fallbackHost;

  const auto& categories = context.settings.categories;
  for (std::size_t i = 0; i < categories.size(); ++i) {
    // The listeners capture this number by value, since they run long after the loop has ended.
    int index = static_cast<int>(i);
    ScrollList list = MakeScrollList(catalog, "List" + std::to_string(i));
    list.scroll->OnValueChanged().AddPersistentListener(
        items, [index](app::LoadItems& loader, engine::Vector2) { loader.OnScroll(index); });
    // Panels, notices and tabs each grow by one per turn, which keeps their indices equal. Leaving
    // out one push for some category would shift that list for the categories after it.
    items.categoryContentPanels.push_back({categories[i].url, list.content});
    items.loadFailedNotices.push_back(&LoadFailedNotice(*list.object, art, items, index));
    // The catalog itself, with its loading animation, is hidden behind
    // another screen's tab.
    tabs.tabs.push_back({nullptr, nullptr, list.object, &catalog});
  }
  // One spinner serves all the categories, so it belongs to the catalog and not to a list. It
  // shares the failure notices' anchor, 0.72 of the height, and so appears where a notice would.
  engine::SceneObject& loading =
      UiBuilder::Child(catalog, "Loading", Placement::At({0.5f, 0.72f}, {130, 130}));
  UiBuilder::PassThrough(UiBuilder::Picture(loading, art.spinner));
  loading.AddComponent<app::Spinner>();
  items.loadingAnimationObject = &loading;

  // A tab's width depends on the lengths of all the titles, so they are gathered before the first
  // tab is made. The 2 passed below is the number of icon tabs and has to grow if another one
  // joins the row.
  std::vector<std::string> titles;
  for (const auto& category : categories)
    titles.push_back(category.title);
  // The category tabs share the row left of the reward gallery's and the
  // favourites' tabs.
  const std::vector<TabSpan> spans = TitleTabSpans(titles, 2);
  for (std::size_t i = 0; i < categories.size(); ++i) {
    TabParts tab = TitleTab(tabRow, "Tab" + std::to_string(i), spans[i], art, categories[i].title);
    int index = static_cast<int>(i);
    tab.button->OnClick().AddPersistentListener(tabs,
                                                [index](app::TabBar& bar) { bar.Select(index); });
    // The first pass left these two null, as the tab objects did not exist yet.
    tabs.tabs[i].face = tab.face;
    tabs.tabs[i].label = tab.label;
  }
}

void BuildFavourites(engine::Scene& scene, engine::SceneObject& screens, const UiArt& art,
                     Services& services, app::TabBar& tabs, engine::SceneObject& tabRow) {
  engine::SceneObject& screen = UiBuilder::Child(screens, "Favourites", Placement::Fill());
  ScrollList list = MakeScrollList(screen, "List");
  app::SaveToFav& store = *services.favourites;
  // The store is a service made earlier; here it learns where its rows go and what they are made
  // from.
  store.savedItemsContentPanel = list.content;
  store.savedItemPrefab = &FavouriteRowTemplate(scene, art);
  list.scroll->OnValueChanged().AddPersistentListener(
      store, [](app::SaveToFav& s, engine::Vector2) { s.OnScroll(); });

  engine::SceneObject& hint =
      UiBuilder::Child(screen, "EmptyHint", Placement::At({0.5f, 0.7f}, {900, 220}));
  engine::Text& hintText =
      UiBuilder::Label(hint, "No favourites yet.\nTap the heart on an item to keep it here.",
                       theme::kBodySize, theme::kOnDarkSoft, engine::Alignment::kMiddleCenter);
  // Label switches wrapping off, so a text of whole sentences needs it back on.
  hintText.SetWrap(engine::TextWrap::kWrap);
  app::ShowWhenEmpty& empty = screen.AddComponent<app::ShowWhenEmpty>();
  // Rows are placed in the content, so it is this object, not the list around it, that tells
  // whether there are favourites.
  empty.container = &list.content->Owner();
  empty.hint = &hint;

  // The slot gives the place on screen, counted from the right, while the tab's index follows the
  // order of the calls. With three categories the lists are tabs 0 to 2, this is tab 3, and the
  // gallery, added next, is tab 4 although it stands to the left of this one.
  IconTab(tabRow, "TabFavourites", 0, art, art.heartFilled, tabs, screen);
}

engine::SceneObject& BuildAppPanel(engine::Scene& scene, engine::SceneObject& parent,
                                   const SceneContext& context, const UiArt& art,
                                   Services& services) {
  engine::SceneObject& app = UiBuilder::Child(parent, "GameApp", Placement::Fill());

  engine::SceneObject& topBar = UiBuilder::Child(app, "TopBar", Placement::TopBand(kTopBarHeight));
  engine::Button& home =
      RoundButton(topBar, "HomeButton", Placement::At({0, 0.5f}, {120, 120}, {28, 0}, {0, 0.5f}),
                  art, art.home, engine::Color(1, 1, 1, 0.18f), theme::kOnDark);
  home.OnClick().AddPersistentListener(*services.main, &app::Main::GoHome);
  // The home button reaches from 28 to 148 units, so 170 clears it by 22. The same 170 on the
  // right keeps the title centred and clears the design button added there later.
  engine::SceneObject& title = UiBuilder::Child(topBar, "Title", Placement::Fill({170, 170, 0, 0}));
  UiBuilder::Label(title, "Wardlux", theme::kHeadingSize, theme::kOnDark,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);

  engine::SceneObject& tabRow =
      UiBuilder::Child(app, "Tabs", Placement::TopBand(kTabsHeight, kTopBarHeight));
  app::TabBar& tabs = tabRow.AddComponent<app::TabBar>();
  tabs.selectedFace = theme::kTabSelected;
  tabs.idleFace = theme::kTabIdle;
  tabs.selectedLabel = theme::kPrimary;
  tabs.idleLabel = theme::kOnDark;

  // The top bar's 170, the tabs' 112 and a gap of 12 make 294: the screens start that far down and
  // run to the lower edge.
  engine::SceneObject& screens =
      UiBuilder::Child(app, "Screens", Placement::Between(kTopBarHeight + kTabsHeight + 12, 0));
  // Each category's list is a page of the catalog screen, which is shown
  // while one of them is; the favourites and the reward gallery follow.
  BuildCatalog(scene, screens, context, art, services, tabs, tabRow);
  // This call and the next append their tabs behind the categories'. Moved ahead of BuildCatalog,
  // they would take the indices its listeners select.
  BuildFavourites(scene, screens, art, services, tabs, tabRow);
  BuildRewardGallery(scene, screens, context, art, tabs, tabRow);
  // The popup is added after the screens because it has to show over them. The audio manager holds
  // the reference to it.
  services.audio->ImageSavedPopUpText = &BuildSavedPopup(app, art);
  return app;
}

// The way into the shirt editor, at the right of the app panel's top bar.
void AddDesignButton(engine::SceneObject& appPanel, const UiArt& art, const EditorScreen& editor) {
  // Finds the bar by the name BuildAppPanel gave it. If the two names differ, the function returns
  // without adding the button and the editor has no entry here.
  engine::SceneObject* topBar = appPanel.FindChild("TopBar");
  if (!topBar)
    return;
  // Mirrors the home button: same size, same height, 28 units in from the right edge instead of
  // the left.
  RoundButton(*topBar, "DesignButton", Placement::At({1, 0.5f}, {120, 120}, {-28, 0}, {1, 0.5f}),
              art, editor.entryIcon, engine::Color(1, 1, 1, 0.18f), theme::kOnDark)
      .OnClick()
      .AddPersistentListener(*editor.opener, &app::CoveringScreen::Open);
}

}  // namespace

// The screens need the services while they are built, and some services need the finished screens.
// So the services are made first, the screens are wired to them, and the pointers back to the
// screens are filled in at the end.
void BuildMainScene(engine::Scene& scene, const SceneContext& context) {
  const UiArt& art = context.art->Get();
  // The intro and the app panel are added into this frame's safe area later on, so they keep the
  // frame's place ahead of the services' root even though their contents are built afterwards.
  ScreenFrame frame = ScreenFrame::Build(scene, art);
  // The services come after the screens, so the screens' components start
  // first while the app panel is still shown, and Main's start step then
  // shows the intro.
  Services services = BuildServices(scene, context);
  engine::SceneObject& intro = BuildIntro(*frame.safeArea, art, services);
  BuildIntroNotice(intro, context);
  BuildClassicListsButton(intro, art, *services.scenes);
  BuildPromotionBanners(intro, *services.root, context, art);
  engine::SceneObject& app = BuildAppPanel(scene, *frame.safeArea, context, art, services);
  BuildRatePrompt(scene, *services.root, context, art);
  AddTaskRunner(scene);
  // Closes the circle: Main switches between these two panels, and the ads facade is told which
  // one is the app's.
  services.main->intro = &intro;
  services.main->gameapp = &app;
  services.panelAds->appPanel = &app;
  // The editor is built as an argument and its EditorScreen lasts just for this call.
  // AddDesignButton therefore takes the icon and the opener out of it and keeps no reference to
  // the struct itself.
  AddDesignButton(app, art, EditorScreen::Build(scene, frame, app, context, art));
}

}  // namespace wardlux::scenes
