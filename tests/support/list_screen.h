/*
 * Builds a scene tree straight into the caller's Runtime and hands back pointers to the two parts
 * a caller scrolls or measures. BuildListScreen makes the optional camera and model first, then
 * the canvas with its header and scroll view, and last the rows inside the content, placing each
 * rectangle with a local helper. IconTexture draws the pictures in memory, so no image files are
 * needed. The rows share one icon sprite and one check mark sprite, while each has its own objects
 * and components.
 */
#pragma once
// A catalog-like list screen for the allocation test and the frame
// benchmark: a screen-pixel canvas with a background, a title, and a
// vertical scroll view whose content holds `rows` rows, each with an icon,
// two lines of text and a toggle's check mark, most of them outside the
// viewport; with a camera and a box when asked, so the 3D pass runs too.

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/mesh_renderer.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"

namespace wardlux::testing {

enum class WithModel { kNo, kYes };

// Borrowed pointers into the scene that BuildListScreen fills; this struct owns neither.
struct ListScreen {
  engine::ScrollRect* scroll = nullptr;
  engine::LayoutRect* content = nullptr;
};

// Draws a colour ramp inside a transparent border 4 pixels wide, so a size of 8 or less comes out
// fully transparent. The product is taken before the division to keep the ramp in whole numbers: x
// = 75 at size 150 gives 127, where x / size alone would be 0. The result of Create is not checked
// here, so size must be one it accepts.
inline engine::TexturePtr IconTexture(int size) {
  engine::TexturePtr texture = engine::Texture::Create(size, size).Value();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool edge = x < 4 || y < 4 || x >= size - 4 || y >= size - 4;
      texture->SetPixel(x, y,
                        edge
                            ? engine::Color32{0, 0, 0, 0}
                            : engine::Color32{static_cast<std::uint8_t>(x * 255 / size),
                                              static_cast<std::uint8_t>(y * 255 / size), 160, 255});
    }
  }
  return texture;
}

// Only screen.x is used, as the width of the rows; the header, view and viewport stretch with the
// canvas through their anchors. The caller should therefore pass the size the canvas will really
// have. With zero rows the header and an empty content are still built.
inline ListScreen BuildListScreen(engine::Runtime& runtime, const engine::ShaderRegistry& shaders,
                                  engine::Vector2 screen, int rows, WithModel withModel) {
  ListScreen screenParts;
  if (withModel == WithModel::kYes) {
    engine::SceneObject& eye = runtime.CreateObject("Main Camera");
    eye.SetLocalPosition({0, 0, -6});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetRole(engine::CameraRole::kMain);
    engine::SceneObject& model = runtime.CreateObject("Torso");
    engine::MeshRenderer& renderer = model.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::Mesh::Box({1, 1.2f, 0.5f}));
    engine::MaterialPtr material = shaders.CreateMaterial(engine::kLitTextureShader);
    material->SetMainTexture(IconTexture(64));
    renderer.SetMaterial(material);
  }

  engine::SceneObject& root = runtime.CreateObject("Canvas");
  root.AddComponent<engine::LayoutRect>();
  root.AddComponent<engine::Canvas>();

  // The return type is spelled out because a lambda would otherwise deduce a plain LayoutRect and
  // return a copy, not the component in the scene.
  auto makeRect = [](engine::SceneObject& parent, std::string name, engine::Vector2 anchorMin,
                     engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 sizeDelta,
                     engine::Vector2 position) -> engine::LayoutRect& {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    engine::LayoutRect& rect = object.AddComponent<engine::LayoutRect>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return rect;
  };

  // The header band.
  engine::LayoutRect& header =
      makeRect(root, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0});
  header.Owner().AddComponent<engine::Image>().SetColor({0.15f, 0.2f, 0.3f, 1});
  engine::LayoutRect& title =
      makeRect(header.Owner(), "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0});
  engine::Text& titleText = title.Owner().AddComponent<engine::Text>();
  titleText.SetText("Каталог образов");
  titleText.SetFontSize(40);
  titleText.SetStyle(engine::FontStyle::kBold);
  titleText.SetAlignment(engine::Alignment::kMiddleCenter);

  // The scroll view fills the rest; the content grows with its rows.
  engine::LayoutRect& view =
      makeRect(root, "Scroll View", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -120}, {0, -60});
  // The view is stretched over the canvas, then made 120 shorter and moved down by 60, which
  // leaves the header's band free. On a canvas 1920 high it is 1800 high with its centre at 900,
  // so it covers 0 to 1800 from the bottom.
  screenParts.scroll = &view.Owner().AddComponent<engine::ScrollRect>();
  engine::LayoutRect& viewport =
      makeRect(view.Owner(), "Viewport", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  engine::LayoutRect& content =
      makeRect(viewport.Owner(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  content.Owner().AddComponent<engine::VerticalLayoutGroup>().SetChildWidth(
      engine::ChildWidth::kControl);
  // The content starts with no height and hangs from the viewport's top edge by its top pivot, so
  // the height fitted to the rows extends it downwards.
  content.Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
      engine::FitMode::kPreferredSize);
  screenParts.scroll->SetViewport(&viewport);
  screenParts.scroll->SetContent(&content);
  screenParts.content = &content;

  // Made once, outside the loop, so the number of rows does not change the number of textures.
  engine::TexturePtr icons = IconTexture(150);
  engine::SpritePtr icon = engine::Sprite::WholeTexture(icons, {0, 0});
  engine::TexturePtr check = IconTexture(48);
  engine::SpritePtr checkSprite = engine::Sprite::WholeTexture(check, {0.5f, 0.5f});
  for (int i = 0; i < rows; ++i) {
    engine::LayoutRect& row =
        makeRect(content.Owner(), "Row", {0, 1}, {0, 1}, {0.5f, 0.5f}, {screen.x, 120}, {0, 0});
    row.Owner().AddComponent<engine::Image>().SetColor(i % 2 ? engine::Color{0.95f, 0.95f, 0.97f, 1}
                                                             : engine::Color{1, 1, 1, 1});
    // Across a row, the icon covers 10 to 110 from the left, the texts start at 120, and the
    // toggle ends 20 before the right edge. The texts are 230 narrower than the row: at a width of
    // 1080 they run from 120 to 970, and the toggle from 1000 to 1060.
    engine::LayoutRect& iconRect =
        makeRect(row.Owner(), "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 100}, {10, 0});
    iconRect.Owner().AddComponent<engine::Image>().SetSprite(icon);
    engine::LayoutRect& name =
        makeRect(row.Owner(), "Name", {0, 0.5f}, {1, 1}, {0, 0.5f}, {-230, -10}, {120, 0});
    engine::Text& nameText = name.Owner().AddComponent<engine::Text>();
    // Gives each row a different string, so the rows cannot all share one text: row 0 reads
    // 100000, row 1 107919, row 2 115838. The sum fits a 32-bit int up to about 271,000 rows.
    nameText.SetText("Outfit " + std::to_string(100000 + i * 7919));
    nameText.SetFontSize(28);
    nameText.SetColor({0.1f, 0.1f, 0.1f, 1});
    nameText.SetOverflow(engine::TextOverflow::kEllipsis);
    nameText.SetWrap(engine::TextWrap::kNoWrap);
    engine::LayoutRect& detail =
        makeRect(row.Owner(), "Detail", {0, 0}, {1, 0.5f}, {0, 0.5f}, {-230, -10}, {120, 0});
    engine::Text& detailText = detail.Owner().AddComponent<engine::Text>();
    // The same on each row, unlike the name, and mixes Cyrillic with Latin letters.
    detailText.SetText("Нажмите, чтобы скопировать ID · tap to copy");
    detailText.SetFontSize(20);
    detailText.SetColor({0.4f, 0.4f, 0.45f, 1});
    detailText.SetOverflow(engine::TextOverflow::kEllipsis);
    engine::LayoutRect& toggleRect =
        makeRect(row.Owner(), "Toggle", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {60, 60}, {-20, 0});
    engine::Toggle& toggle = toggleRect.Owner().AddComponent<engine::Toggle>();
    toggleRect.Owner().AddComponent<engine::Image>().SetColor({0.8f, 0.8f, 0.8f, 1});
    engine::LayoutRect& mark = makeRect(toggleRect.Owner(), "Checkmark", {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {0.5f, 0.5f}, {48, 48}, {0, 0});
    mark.Owner().AddComponent<engine::Image>().SetSprite(checkSprite);
    // The mark is a child of the toggle's own object, so it can only be linked once both exist.
    toggle.SetGraphicObject(&mark.Owner());
  }
  return screenParts;
}

}  // namespace wardlux::testing
