// The reward gallery: a header with the featured banner and a random pick,
// a two-column grid of reward tiles in a scroll view that its loader fills
// batch by batch, and the popup a tile shows once its picture is saved.

#include "scenes/reward_gallery_screen.h"

#include <string>
#include <utility>

#include "app/rewards/girl_loader.h"
#include "app/rewards/image_reward.h"
#include "app/rewards/image_reward_loader.h"
#include "app/rewards/random_image_loader.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "scenes/art/theme.h"
#include "scenes/kit/screen_parts.h"
#include "scenes/kit/ui_builder.h"

namespace wardlux::scenes {

namespace {

// The grid below starts 8 units after this, at 308.
constexpr float kGalleryHeaderHeight = 300;
// Two tiles fill the 1080-unit width exactly: 28 + 498 + 28 + 498 + 28, with the grid's side
// padding and spacing. Changing the width means changing those too.
constexpr engine::Vector2 kTileSize{498, 720};
// Leaves 26 units free on both sides of a 498-wide tile. The preview frame uses the same width, so
// picture and button line up.
constexpr float kTileButtonWidth = 446;

// A pill button with an icon and a caption, in `face`.
engine::Button& IconPillButton(engine::SceneObject& parent, std::string name,
                               const Placement& placement, const UiArt& art, engine::SpritePtr icon,
                               const char* caption, engine::Color face) {
  // The icon starts at 44 and is 52 wide, so it ends at 96, which is where the label's left
  // padding lets the caption begin. A wider icon needs a larger padding.
  engine::SceneObject& object = UiBuilder::Child(parent, std::move(name), placement);
  engine::Image& background = UiBuilder::Sliced(object, art.pill, UiArt::kPillBorder, face);
  engine::Button& button = UiBuilder::Clickable(object, background);
  engine::SceneObject& iconObject =
      UiBuilder::Child(object, "Icon", Placement::At({0, 0.5f}, {52, 52}, {44, 0}, {0, 0.5f}));
  UiBuilder::PassThrough(UiBuilder::Picture(iconObject, std::move(icon), theme::kOnDark));
  engine::SceneObject& label = UiBuilder::Child(object, "Label", Placement::Fill({96, 24, 0, 0}));
  UiBuilder::Label(label, caption, 40, theme::kOnDark, engine::Alignment::kMiddleCenter,
                   engine::FontStyle::kBold);
  return button;
}

// A reward tile: a card with the picture's preview, and under it either
// the views still needed with the watch-ad button, or the download button.
engine::SceneObject& RewardTileTemplate(engine::Scene& scene, const SceneContext& context,
                                        const UiArt& art) {
  engine::SceneObject& tile = scene.CreateTemplate("RewardTile");
  UiBuilder::Place(tile, Placement::At({0.5f, 1}, kTileSize));
  UiBuilder::Sliced(tile, art.card, UiArt::kCardBorder, theme::kCard);
  app::ImageReward& reward = tile.AddComponent<app::ImageReward>();
  reward.dataDirectory = context.dataDir;

  // A square of 446 set 26 below the tile's top edge, so it ends 472 down and leaves 248 of the
  // 720 units for the count and the buttons.
  engine::SceneObject& frame = UiBuilder::Child(
      tile, "PreviewFrame",
      Placement::At({0.5f, 1}, {kTileButtonWidth, kTileButtonWidth}, {0, -26}, {0.5f, 1}));
  UiBuilder::PassThrough(UiBuilder::Sliced(frame, art.card, UiArt::kCardBorder, theme::kIconSlot));
  engine::SceneObject& preview = UiBuilder::Child(frame, "Preview", Placement::Fill({8, 8, 8, 8}));
  engine::Image& previewImage = UiBuilder::Picture(preview, art.picture);
  previewImage.SetAspectMode(engine::AspectMode::kPreserve);
  UiBuilder::PassThrough(previewImage);
  reward.previewImage = &previewImage;

  // The count and its caption show and hide together.
  engine::SceneObject& remaining =
      UiBuilder::Child(tile, "Remaining", Placement::At({0, 0}, {96, 70}, {24, 164}, {0, 0}));
  // Starts empty, as the template has no count of its own. The box reaches from 164 to 234 above
  // the tile's lower edge, between the button's top at 150 and the preview frame at 248.
  reward.textRemaining =
      &UiBuilder::Label(remaining, "", theme::kHeadingSize, theme::kPrimary,
                        engine::Alignment::kMiddleRight, engine::FontStyle::kBold);
  // Hangs on the right edge of the count's box with a gap of 16. It therefore starts at 24 + 96 +
  // 16 = 136 and ends at 476, inside the tile's 498.
  engine::SceneObject& caption = UiBuilder::Child(
      remaining, "Caption", Placement::At({1, 0.5f}, {340, 60}, {16, -2}, {0, 0.5f}));
  UiBuilder::Label(caption, "left to unlock", theme::kSmallSize, theme::kInkSoft,
                   engine::Alignment::kMiddleLeft);

  // Both buttons use this placement, because a tile offers one or the other and never needs room
  // for two.
  const Placement button = Placement::At({0.5f, 0}, {kTileButtonWidth, 120}, {0, 30}, {0.5f, 0});
  reward.buttonWatchAd =
      &IconPillButton(tile, "WatchAd", button, art, art.play, "Watch ad", theme::kPrimary);
  engine::Button& download =
      IconPillButton(tile, "Download", button, art, art.download, "Download", theme::kAccent);
  reward.buttonDownload = &download;
  // A child of the download button, so it shows and hides with it. Its pivot is its lower edge, 8
  // above the button's top, which puts it at 158 to 228 in the tile: the band the count takes
  // while the tile is locked.
  engine::SceneObject& unlocked =
      UiBuilder::Child(download.Owner(), "Unlocked",
                       Placement::At({0.5f, 1}, {kTileButtonWidth, 70}, {0, 8}, {0.5f, 0}));
  UiBuilder::Label(unlocked, "Unlocked", theme::kSmallSize, theme::kInkSoft,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
  return tile;
}

// The gallery's header: the banner picture of the settings behind a
// picture picked from the random-picture list, and what the screen is for.
void BuildGalleryHeader(engine::SceneObject& screen, const SceneContext& context,
                        const UiArt& art) {
  engine::SceneObject& header =
      UiBuilder::Child(screen, "Header", Placement::TopBand(kGalleryHeaderHeight));
  engine::SceneObject& banner = UiBuilder::Child(header, "Banner", Placement::Fill({28, 28, 0, 0}));
  engine::RawImage& bannerImage = banner.AddComponent<engine::RawImage>();
  // The texture is the one the loader has as its default, so the banner shows a picture from the
  // start.
  bannerImage.SetTexture(art.background->GetTexture());
  bannerImage.SetPointerTarget(engine::PointerTarget::kPassesThrough);
  app::GirlLoader& bannerLoader = banner.AddComponent<app::GirlLoader>();
  bannerLoader.imageUrl = context.settings.galleryBannerUrl;
  bannerLoader.defaultTexture = art.background->GetTexture();

  // The frame is 236 high in a header of 300, with 32 free above and below. It ends at 60 + 236 =
  // 296, which is 34 short of where the title and the hint begin.
  engine::SceneObject& pickFrame = UiBuilder::Child(
      header, "PickFrame", Placement::At({0, 0.5f}, {236, 236}, {60, 0}, {0, 0.5f}));
  UiBuilder::PassThrough(UiBuilder::Sliced(pickFrame, art.card, UiArt::kCardBorder, theme::kCard));
  engine::SceneObject& pick =
      UiBuilder::Child(pickFrame, "Pick", Placement::Fill({10, 10, 10, 10}));
  engine::Image& pickImage = UiBuilder::Picture(pick, art.picture);
  pickImage.SetAspectMode(engine::AspectMode::kPreserve);
  UiBuilder::PassThrough(pickImage);
  app::RandomImageLoader& pickLoader = pick.AddComponent<app::RandomImageLoader>();
  pickLoader.txtUrl = context.settings.randomPictureListUrl;
  pickLoader.uiImage = &pickImage;
  pickLoader.backupSprite = art.picture;

  // The paddings are left, right, top and bottom. The title takes 50 to 140 from the header's top
  // and the hint 140 to 260, so the two meet without overlapping.
  engine::SceneObject& title =
      UiBuilder::Child(header, "Title", Placement::Fill({330, 60, 50, 160}));
  UiBuilder::Label(title, "Unlock outfits", theme::kHeadingSize, theme::kOnDark,
                   engine::Alignment::kMiddleLeft, engine::FontStyle::kBold);
  engine::SceneObject& hint = UiBuilder::Child(header, "Hint", Placement::Fill({330, 60, 140, 40}));
  engine::Text& hintText =
      UiBuilder::Label(hint, "Watch ads to unlock a picture, then save it to your gallery.",
                       theme::kSmallSize, theme::kOnDarkSoft, engine::Alignment::kUpperLeft);
  hintText.SetWrap(engine::TextWrap::kWrap);
}

}  // namespace

// Builds the screen, then connects the loader to the grid it fills. Has to be called after the
// categories' tabs are in the bar, since IconTab appends the next one.
void BuildRewardGallery(engine::Scene& scene, engine::SceneObject& screens,
                        const SceneContext& context, const UiArt& art, app::TabBar& tabs,
                        engine::SceneObject& tabRow) {
  engine::SceneObject& screen = UiBuilder::Child(screens, "Rewards", Placement::Fill());
  BuildGalleryHeader(screen, context, art);
  ScrollList grid =
      MakeScrollGrid(screen, "Grid", kTileSize, 2, Placement::Between(kGalleryHeaderHeight + 8, 0));
  // Relies on MakeScrollGrid having put a GridLayoutGroup on the content: the pointer is used
  // without a check.
  engine::GridLayoutGroup& layout = *grid.content->Owner().GetComponent<engine::GridLayoutGroup>();
  layout.SetPadding({28, 28, 16, 48});
  layout.SetSpacing({28, 28});

  app::ImageRewardLoader& loader = screen.AddComponent<app::ImageRewardLoader>();
  loader.jsonUrl = context.settings.rewardCatalogUrl;
  loader.primaryHostName = context.settings.primaryHost;
  loader.fallbackHostName = context.settings.fallbackHost;
  // The template is built once here, and the loader is given it together with the content its
  // tiles go into.
  loader.prefab = &RewardTileTemplate(scene, context, art);
  loader.contentParent = grid.content;
  // The loader fills the grid in batches, so it gets the scroll view as well as the content.
  loader.scrollRect = grid.scroll;

  // Slot 1 is one in from the right end, as the favourites' tab holds slot 0.
  IconTab(tabRow, "TabRewards", 1, art, art.gift, tabs, screen);
}

// Shown by a reward tile for a moment after its picture was saved, over
// whatever screen is up.
engine::SceneObject& BuildSavedPopup(engine::SceneObject& app, const UiArt& art) {
  engine::SceneObject& popup =
      UiBuilder::Child(app, "ImageSavedPopUp", Placement::At({0.5f, 0.5f}, {760, 150}));
  // Lets presses through, so the screen underneath can still be used while the message is up.
  UiBuilder::PassThrough(UiBuilder::Sliced(popup, art.pill, UiArt::kPillBorder, theme::kInk));
  engine::SceneObject& label = UiBuilder::Child(popup, "Label", Placement::Fill({40, 40, 0, 0}));
  UiBuilder::Label(label, "Saved to My Outfits", theme::kBodySize, theme::kOnDark,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
  popup.Hide();
  return popup;
}

}  // namespace wardlux::scenes
