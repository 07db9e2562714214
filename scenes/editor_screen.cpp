// The shirt editor's screen: its controls, palettes and sticker template,
// wired to the editor's components and to its 3D stage.

#include "scenes/editor_screen.h"

#include <string>
#include <utility>

#include "app/editor/central_overlay_controller.h"
#include "app/editor/overlay_move_handler.h"
#include "app/editor/overlay_resize_handler.h"
#include "app/editor/overlay_rotate_handler.h"
#include "app/editor/preview_framing.h"
#include "app/editor/roblox_texture_saver.h"
#include "app/editor/switch_model.h"
#include "app/editor/while_overlay_placed.h"
#include "app/shell/scene_problems.h"
#include "app/shell/tab_bar.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/art/editor_art.h"
#include "scenes/art/theme.h"
#include "scenes/editor_assets.h"
#include "scenes/editor_stage.h"
#include "scenes/kit/ui_builder.h"

namespace wardlux::scenes {

namespace {

// Heights from the top of the screen, in interface units. The preview is
// tall enough for the avatar on its stand, and its centre, where the torso
// stands and a new sticker appears, lies a quarter of the way down a
// phone's screen: there a sticker's place on the screen is its place on
// the torso's front in the template's layout, which is how the part
// shaders read it.
constexpr float kTopBarHeight = 170;
constexpr float kPreviewHeight = 860;
constexpr float kPartsHeight = 130;
constexpr float kSheetTop = kTopBarHeight + kPreviewHeight + kPartsHeight + 16;

constexpr float kSwatch = 180;
constexpr float kSwatchGap = 22;
constexpr float kRowPadding = 14;
constexpr float kPaletteTitle = 58;
constexpr float kPaletteHeight = kPaletteTitle + kSwatch + 2 * kRowPadding;
constexpr float kPaletteGap = 12;

constexpr float kSticker = 180;
constexpr float kHandle = 92;

// The avatar's half width (arms and stand) and the height above and below
// the torso's centre (the head's top, the feet and the stand's front) in
// studs.
constexpr engine::Vector2 kFramedHalfExtent{2.7f, 3.35f};
constexpr float kPreviewPitch = 12;

constexpr engine::Color kWhiteGlass{1, 1, 1, 0.16f};
constexpr engine::Color kConfirmGreen{0.16f, 0.68f, 0.42f, 1};

struct Look {
  const UiArt& art;
  const EditorArt& editorArt;
};

// A round control: a face and an icon on it.
engine::Button& RoundControl(engine::SceneObject& parent, std::string name,
                             const Placement& placement, const Look& look, engine::SpritePtr icon,
                             engine::Color face, engine::Color iconColor, float iconInset) {
  engine::SceneObject& object = UiBuilder::Child(parent, std::move(name), placement);
  engine::Button& button =
      UiBuilder::Clickable(object, UiBuilder::Picture(object, look.art.circle, face));
  engine::SceneObject& iconObject = UiBuilder::Child(
      object, "Icon", Placement::Fill({iconInset, iconInset, iconInset, iconInset}));
  UiBuilder::PassThrough(UiBuilder::Picture(iconObject, std::move(icon), iconColor));
  return button;
}

// A pill with a caption, and an icon before it when one is given.
engine::Button& PillControl(engine::SceneObject& parent, std::string name,
                            const Placement& placement, const Look& look, std::string caption,
                            engine::Color face, engine::Color ink, engine::SpritePtr icon = {}) {
  engine::SceneObject& object = UiBuilder::Child(parent, std::move(name), placement);
  engine::Image& background = UiBuilder::Sliced(object, look.art.pill, UiArt::kPillBorder, face);
  engine::Button& button = UiBuilder::Clickable(object, background);
  float textLeft = 0;
  if (icon) {
    const float side = placement.sizeDelta.y - 44;
    engine::SceneObject& iconObject = UiBuilder::Child(
        object, "Icon", Placement::At({0, 0.5f}, {side, side}, {30, 0}, {0, 0.5f}));
    UiBuilder::PassThrough(UiBuilder::Picture(iconObject, std::move(icon), ink));
    textLeft = side + 20;
  }
  engine::SceneObject& label =
      UiBuilder::Child(object, "Label", Placement::Fill({textLeft, 0, 0, 0}));
  UiBuilder::Label(label, std::move(caption), theme::kSmallSize + 4, ink,
                   engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
  return button;
}

// A palette button: a card that is the button, the selection ring as its
// first child (hidden) and the swatch as its second.
// A fabric is its own tile, so its button's face is clear.
enum class Tile { kCard, kNone };

engine::SceneObject& SwatchTemplate(engine::Scene& scene, std::string name, const Look& look,
                                    engine::SpritePtr swatch, float inset, bool keepAspect,
                                    Tile tile) {
  engine::SceneObject& button = scene.CreateTemplate(std::move(name));
  UiBuilder::Place(button, Placement::At({0, 1}, {kSwatch, kSwatch}));
  UiBuilder::Clickable(
      button, tile == Tile::kCard
                  ? UiBuilder::Sliced(button, look.art.card, UiArt::kCardBorder, theme::kIconSlot)
                  : UiBuilder::Picture(button, nullptr, engine::Color::Clear()));
  engine::SceneObject& marker =
      UiBuilder::Child(button, "Marker", Placement::Fill({-10, -10, -10, -10}));
  UiBuilder::PassThrough(
      UiBuilder::Sliced(marker, look.editorArt.marker, EditorArt::kMarkerBorder, theme::kPrimary));
  marker.Hide();
  engine::SceneObject& picture =
      UiBuilder::Child(button, "Swatch", Placement::Fill({inset, inset, inset, inset}));
  engine::Image& image = UiBuilder::Picture(picture, std::move(swatch));
  if (keepAspect)
    image.SetAspectMode(engine::AspectMode::kPreserve);
  UiBuilder::PassThrough(image);
  return button;
}

// A titled row of swatches that scrolls sideways, `top` below the top of
// the sheet; the row's content, which the editor fills, is returned.
engine::LayoutRect& Palette(engine::SceneObject& sheet, std::string name, std::string title,
                            float top, std::size_t swatches) {
  engine::SceneObject& palette =
      UiBuilder::Child(sheet, std::move(name), Placement::TopBand(kPaletteHeight, top));
  engine::SceneObject& heading =
      UiBuilder::Child(palette, "Title", Placement::Fill({40, 40, 0, kSwatch + 2 * kRowPadding}));
  UiBuilder::Label(heading, std::move(title), theme::kSmallSize, theme::kInkSoft,
                   engine::Alignment::kMiddleLeft, engine::FontStyle::kBold);

  engine::SceneObject& row =
      UiBuilder::Child(palette, "Row", Placement::BottomBand(kSwatch + 2 * kRowPadding));
  engine::SceneObject& viewport = UiBuilder::Child(row, "Viewport", Placement::Fill());
  viewport.AddComponent<engine::RectMask>();
  // A clear picture over the whole row catches drags between swatches.
  UiBuilder::Picture(viewport, nullptr, engine::Color::Clear());
  Placement leftBand;
  leftBand.anchorMin = {0, 0};
  leftBand.anchorMax = {0, 1};
  leftBand.pivot = {0, 0.5f};
  leftBand.sizeDelta = {0, 0};
  engine::SceneObject& content = UiBuilder::Child(viewport, "Content", leftBand);
  engine::GridLayoutGroup& grid = content.AddComponent<engine::GridLayoutGroup>();
  grid.SetCellSize({kSwatch, kSwatch});
  grid.SetSpacing({kSwatchGap, 0});
  grid.SetPadding({28, 28, kRowPadding, kRowPadding});
  // One row: as many columns as the palette has swatches.
  grid.SetConstraint(engine::GridConstraint::kFixedColumnCount,
                     static_cast<int>(swatches > 0 ? swatches : 1));
  content.AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
      engine::FitMode::kPreferredSize);
  engine::ScrollRect& scroll = row.AddComponent<engine::ScrollRect>();
  scroll.SetContent(content.GetComponent<engine::LayoutRect>());
  scroll.SetViewport(viewport.GetComponent<engine::LayoutRect>());
  scroll.SetAxes(engine::ScrollAxes::kHorizontal);
  scroll.SetMovement(engine::MovementType::kElastic);
  scroll.SetScrollSensitivity(140);
  return *content.GetComponent<engine::LayoutRect>();
}

// The sticker being placed: the picture, which moves with the finger, in a
// thin frame, with the turning handle at its upper right and the resizing
// one at its lower left (dragging it out grows the sticker). The handles
// start hidden; the editor shows them on its copy.
engine::SceneObject& StickerTemplate(engine::Scene& scene, const Look& look,
                                     app::RobloxTextureSaver& editor) {
  engine::SceneObject& sticker = scene.CreateTemplate("Sticker");
  engine::LayoutRect& rect =
      UiBuilder::Place(sticker, Placement::At({0.5f, 0.5f}, {kSticker, kSticker}));
  engine::Image& picture = UiBuilder::Picture(sticker, nullptr);
  picture.SetAspectMode(engine::AspectMode::kPreserve);
  sticker.AddComponent<app::OverlayMoveHandler>();
  app::CentralOverlayController& controller = sticker.AddComponent<app::CentralOverlayController>();
  controller.textureSaver = &editor;
  controller.overlayImage = &picture;

  engine::SceneObject& frame =
      UiBuilder::Child(sticker, "Frame", Placement::Fill({-8, -8, -8, -8}));
  UiBuilder::PassThrough(UiBuilder::Sliced(frame, look.editorArt.frame, EditorArt::kFrameBorder,
                                           engine::Color(1, 1, 1, 0.85f)));
  auto corner = [&](engine::Vector2 at) {
    return Placement::At(at, {kHandle, kHandle}, {}, {0.5f, 0.5f});
  };
  engine::Button& rotate = RoundControl(sticker, "Rotate", corner({1, 1}), look,
                                        look.editorArt.rotate, theme::kCard, theme::kPrimary, 18);
  rotate.Owner().AddComponent<app::OverlayRotateHandler>().overlayContainerRectTransform = &rect;
  engine::Button& resize = RoundControl(sticker, "Resize", corner({0, 0}), look,
                                        look.editorArt.resize, theme::kCard, theme::kPrimary, 20);
  resize.Owner().AddComponent<app::OverlayResizeHandler>().overlayRectTransform = &rect;
  for (std::size_t i = 0; i < sticker.ChildCount(); ++i)
    sticker.Child(i)->Hide();
  return sticker;
}

// While a sticker is being placed, its tick and bin stand at the top of
// the preview, where nothing of the avatar lies under them: a press on a
// control over the model is cast into it too and would pick (and paint)
// the part under the control, so a tick on the sticker's corner, over an
// arm, would put a torso's sticker on that arm.
engine::SceneObject& PlacingBar(engine::SceneObject& preview, const Look& look,
                                app::RobloxTextureSaver& editor) {
  engine::SceneObject& bar =
      UiBuilder::Child(preview, "PlacingBar", Placement::At({0, 1}, {740, 100}, {28, -26}, {0, 1}));
  PillControl(bar, "Apply", Placement::At({0, 0.5f}, {230, 96}, {0, 0}, {0, 0.5f}), look, "Apply",
              kConfirmGreen, theme::kOnDark, look.editorArt.confirm)
      .OnClick()
      .AddPersistentListener(editor, &app::RobloxTextureSaver::OnConfirmOverlay);
  RoundControl(bar, "Delete", Placement::At({0, 0.5f}, {96, 96}, {250, 0}, {0, 0.5f}), look,
               look.editorArt.remove, theme::kAccent, theme::kOnDark, 22)
      .OnClick()
      .AddPersistentListener(editor, &app::RobloxTextureSaver::OnDeleteOverlay);
  engine::SceneObject& hint = UiBuilder::Child(bar, "Hint", Placement::Fill({370, 0, 0, 0}));
  UiBuilder::Label(hint, "Pick a part, then Apply", theme::kSmallSize - 4, theme::kOnDarkSoft,
                   engine::Alignment::kMiddleLeft);
  bar.Hide();
  return bar;
}

void BuildTopBar(engine::SceneObject& screen, const Look& look, app::CoveringScreen& opener,
                 app::RobloxTextureSaver& editor) {
  engine::SceneObject& bar = UiBuilder::Child(screen, "TopBar", Placement::TopBand(kTopBarHeight));
  RoundControl(bar, "BackButton", Placement::At({0, 0.5f}, {120, 120}, {28, 0}, {0, 0.5f}), look,
               look.editorArt.back, engine::Color(1, 1, 1, 0.18f), theme::kOnDark, 28)
      .OnClick()
      .AddPersistentListener(opener, &app::CoveringScreen::Close);
  engine::SceneObject& title = UiBuilder::Child(bar, "Title", Placement::Fill({170, 290, 0, 0}));
  UiBuilder::Label(title, "Shirt designer", theme::kHeadingSize - 8, theme::kOnDark,
                   engine::Alignment::kMiddleLeft, engine::FontStyle::kBold);
  PillControl(bar, "SaveButton", Placement::At({1, 0.5f}, {240, 110}, {-28, 0}, {1, 0.5f}), look,
              "Save", theme::kCard, theme::kPrimary, look.editorArt.save)
      .OnClick()
      .AddPersistentListener(editor, &app::RobloxTextureSaver::SaveRobloxShirtTemplate);
}

// The 3D and 2D faces of the preview's switch, the shown one lit.
void BuildModelSwitch(engine::SceneObject& preview, const Look& look, app::SwitchModel& models) {
  engine::SceneObject& toggle = UiBuilder::Child(
      preview, "ModelSwitch", Placement::At({1, 1}, {260, 104}, {-28, -24}, {1, 1}));
  UiBuilder::Sliced(toggle, look.art.pill, UiArt::kPillBorder, engine::Color(0, 0, 0, 0.22f));
  app::TabBar& faces = toggle.AddComponent<app::TabBar>();
  faces.selectedFace = theme::kCard;
  faces.idleFace = engine::Color::Clear();
  faces.selectedLabel = theme::kPrimary;
  faces.idleLabel = theme::kOnDark;
  struct Face {
    const char* name;
    const char* caption;
    engine::Vector2 anchor;
    float offset;
    void (app::SwitchModel::*show)();
  };
  const Face shown[] = {{"Show3D", "3D", {0, 0.5f}, 8, &app::SwitchModel::Show3DModel},
                        {"Show2D", "2D", {1, 0.5f}, -8, &app::SwitchModel::Show2DModel}};
  for (int i = 0; i < 2; ++i) {
    const Face& face = shown[i];
    engine::SceneObject& object = UiBuilder::Child(
        toggle, face.name, Placement::At(face.anchor, {122, 88}, {face.offset, 0}));
    engine::Image& background =
        UiBuilder::Sliced(object, look.art.pill, UiArt::kPillBorder, faces.idleFace);
    engine::Button& button = UiBuilder::Clickable(object, background);
    button.OnClick().AddPersistentListener(models, face.show);
    button.OnClick().AddPersistentListener(faces, [i](app::TabBar& bar) { bar.Select(i); });
    engine::SceneObject& label = UiBuilder::Child(object, "Label", Placement::Fill());
    engine::Text& text =
        UiBuilder::Label(label, face.caption, theme::kSmallSize, faces.idleLabel,
                         engine::Alignment::kMiddleCenter, engine::FontStyle::kBold);
    faces.tabs.push_back({&background, &text, nullptr, nullptr});
  }
}

// The part buttons, in the order the parts stand on the screen: the
// avatar faces the user, so its right arm is on the left.
void BuildPartButtons(engine::SceneObject& screen, const Look& look,
                      app::RobloxTextureSaver& editor) {
  engine::SceneObject& row = UiBuilder::Child(
      screen, "Parts", Placement::TopBand(kPartsHeight, kTopBarHeight + kPreviewHeight));
  struct Part {
    const char* name;
    const char* caption;
    float x;
    void (app::RobloxTextureSaver::*select)();
  };
  for (const Part& part :
       {Part{"RightArmButton", "Right arm", -340, &app::RobloxTextureSaver::OnRightArmUIClick},
        Part{"TorsoButton", "Torso", 0, &app::RobloxTextureSaver::OnTorsoUIClick},
        Part{"LeftArmButton", "Left arm", 340, &app::RobloxTextureSaver::OnLeftArmUIClick}}) {
    PillControl(row, part.name, Placement::At({0.5f, 0.5f}, {310, 108}, {part.x, 0}), look,
                part.caption, kWhiteGlass, theme::kOnDark)
        .OnClick()
        .AddPersistentListener(editor, part.select);
  }
}

void BuildPalettes(engine::Scene& scene, engine::SceneObject& screen, const Look& look,
                   const EditorAssets& assets, app::RobloxTextureSaver& editor) {
  // A card whose bottom lies below the screen, so only its top corners are
  // round: a short rounded band for them and plain white under it, which
  // costs a fraction of a picture's drawing over a third of the screen.
  engine::SceneObject& sheet =
      UiBuilder::Child(screen, "Sheet", Placement::Fill({0, 0, kSheetTop, -80}));
  engine::SceneObject& rounded = UiBuilder::Child(sheet, "Top", Placement::TopBand(100));
  UiBuilder::PassThrough(
      UiBuilder::Sliced(rounded, look.art.card, UiArt::kCardBorder, theme::kCard));
  engine::SceneObject& body = UiBuilder::Child(sheet, "Body", Placement::Fill({0, 0, 60, 0}));
  UiBuilder::Picture(body, nullptr, theme::kCard);
  float top = 26;
  auto next = [&top] {
    const float at = top;
    top += kPaletteHeight + kPaletteGap;
    return at;
  };
  editor.textureScrollViewContent =
      &Palette(sheet, "Fabrics", "Fabrics", next(), assets.textures.size());
  editor.colorScrollViewContent =
      &Palette(sheet, "Colours", "Colours", next(), assets.colors.size());
  editor.overlayScrollViewContent =
      &Palette(sheet, "Stickers", "Stickers", next(), assets.overlays.size());
  editor.textureButtonPrefab =
      &SwatchTemplate(scene, "FabricSwatch", look, nullptr, 4, false, Tile::kNone);
  editor.colorButtonPrefab =
      &SwatchTemplate(scene, "ColourSwatch", look, look.art.circle, 26, true, Tile::kCard);
  editor.overlayButtonPrefab =
      &SwatchTemplate(scene, "StickerSwatch", look, nullptr, 18, true, Tile::kCard);
}

}  // namespace

EditorScreen EditorScreen::Build(engine::Scene& scene, const ScreenFrame& frame,
                                 engine::SceneObject& appPanel, const SceneContext& context,
                                 const UiArt& art) {
  const EditorArt& editorArt = context.art->Editor();
  const Look look{art, editorArt};
  const EditorAssets assets = EditorAssets::Load(context.assetRoot);
  EditorStage stage = EditorStage::Build(scene, assets);

  app::CoveringScreen& opener = frame.canvasObject->AddComponent<app::CoveringScreen>();
  for (std::size_t i = 0; i < appPanel.ChildCount(); ++i)
    opener.covered.push_back(appPanel.Child(i));
  if (engine::SceneObject* backdrop = frame.canvasObject->FindChild("Background"))
    opener.covered.push_back(backdrop);
  opener.shownWith.push_back(stage.root);

  engine::SceneObject& screen = UiBuilder::Child(appPanel, "Editor", Placement::Fill());
  opener.screen = &screen;
  if (!assets.problems.empty())
    screen.AddComponent<app::SceneProblems>().problems = assets.problems;
  app::RobloxTextureSaver& editor = screen.AddComponent<app::RobloxTextureSaver>();
  app::SwitchModel& models = screen.AddComponent<app::SwitchModel>();
  models.model3D = stage.model3D;
  models.model2D = stage.model2D;

  BuildTopBar(screen, look, opener, editor);
  engine::SceneObject& preview =
      UiBuilder::Child(screen, "Preview", Placement::TopBand(kPreviewHeight, kTopBarHeight));
  engine::SceneObject& hint =
      UiBuilder::Child(preview, "Hint", Placement::At({0, 1}, {680, 80}, {40, -36}, {0, 1}));
  UiBuilder::Label(hint, "Pick a swatch, then a part", theme::kSmallSize, theme::kOnDarkSoft,
                   engine::Alignment::kMiddleLeft);
  app::WhileOverlayPlaced& placing = preview.AddComponent<app::WhileOverlayPlaced>();
  placing.editor = &editor;
  placing.shown.push_back(&PlacingBar(preview, look, editor));
  placing.hidden.push_back(&hint);
  BuildModelSwitch(preview, look, models);
  BuildPartButtons(screen, look, editor);
  BuildPalettes(scene, screen, look, assets, editor);
  // Last, so the sticker and its handles lie over everything else; its
  // centre is the preview's, where the torso stands.
  Placement overPreview = Placement::TopBand(kPreviewHeight, kTopBarHeight);
  overPreview.pivot = {0.5f, 0.5f};
  overPreview.position.y -= kPreviewHeight / 2;
  engine::SceneObject& overlays = UiBuilder::Child(screen, "OverlayArea", overPreview);

  app::PreviewFraming& framing = screen.AddComponent<app::PreviewFraming>();
  framing.camera = stage.camera;
  framing.previewArea = preview.GetComponent<engine::LayoutRect>();
  framing.interfaceCamera = frame.camera;
  framing.target = stage.torsoCentre;
  framing.halfExtent = kFramedHalfExtent;
  framing.pitch = kPreviewPitch;

  editor.mainCamera = stage.camera;
  editor.textures = assets.textures;
  editor.colors = assets.colors;
  editor.overlayTextures = assets.overlays;
  editor.robloxTemplate = assets.shirtTemplate;
  editor.maskTexture = assets.mask;
  editor.torsoMaterial2D = stage.torso2D;
  editor.leftArmMaterial2D = stage.leftArm2D;
  editor.rightArmMaterial2D = stage.rightArm2D;
  editor.torsoRenderer = stage.torso;
  editor.leftArmRenderer = stage.leftArm;
  editor.rightArmRenderer = stage.rightArm;
  editor.centralOverlayImagePrefab = &StickerTemplate(scene, look, editor);
  editor.centralOverlayParent = overlays.GetComponent<engine::LayoutRect>();
  editor.dataDirectory = context.dataDir;

  // Shown as the scene opens, so that its components start with the scene
  // (the palettes are built, the switch lit) and the screen is whole in
  // the frame it first opens; the opener hides it before any frame shows
  // it.
  return {&opener, editorArt.design};
}

}  // namespace wardlux::scenes
