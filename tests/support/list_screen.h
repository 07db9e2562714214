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

struct ListScreen {
  ScrollRect* scroll = nullptr;
  LayoutRect* content = nullptr;
};

inline TexturePtr IconTexture(int size) {
  TexturePtr texture = Texture::Create(size, size).Value();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool edge = x < 4 || y < 4 || x >= size - 4 || y >= size - 4;
      texture->SetPixel(x, y,
                        edge ? Color32{0, 0, 0, 0}
                             : Color32{static_cast<std::uint8_t>(x * 255 / size),
                                       static_cast<std::uint8_t>(y * 255 / size), 160, 255});
    }
  }
  return texture;
}

inline ListScreen BuildListScreen(Runtime& runtime, const ShaderRegistry& shaders, Vector2 screen,
                                  int rows, WithModel withModel) {
  ListScreen screenParts;
  if (withModel == WithModel::kYes) {
    SceneObject& eye = runtime.CreateObject("Main Camera");
    eye.SetLocalPosition({0, 0, -6});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetRole(CameraRole::kMain);
    SceneObject& model = runtime.CreateObject("Torso");
    MeshRenderer& renderer = model.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Box({1, 1.2f, 0.5f}));
    MaterialPtr material = shaders.CreateMaterial(kLitTextureShader);
    material->SetMainTexture(IconTexture(64));
    renderer.SetMaterial(material);
  }

  SceneObject& root = runtime.CreateObject("Canvas");
  root.AddComponent<LayoutRect>();
  root.AddComponent<Canvas>();

  auto makeRect = [](SceneObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 pivot, Vector2 sizeDelta, Vector2 position) -> LayoutRect& {
    SceneObject& object = parent.CreateChild(std::move(name));
    LayoutRect& rect = object.AddComponent<LayoutRect>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return rect;
  };

  // The header band.
  LayoutRect& header = makeRect(root, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0});
  header.Owner().AddComponent<Image>().SetColor({0.15f, 0.2f, 0.3f, 1});
  LayoutRect& title =
      makeRect(header.Owner(), "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0});
  Text& titleText = title.Owner().AddComponent<Text>();
  titleText.SetText("Каталог образов");
  titleText.SetFontSize(40);
  titleText.SetStyle(FontStyle::kBold);
  titleText.SetAlignment(Alignment::kMiddleCenter);

  // The scroll view fills the rest; the content grows with its rows.
  LayoutRect& view =
      makeRect(root, "Scroll View", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -120}, {0, -60});
  screenParts.scroll = &view.Owner().AddComponent<ScrollRect>();
  LayoutRect& viewport =
      makeRect(view.Owner(), "Viewport", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  LayoutRect& content =
      makeRect(viewport.Owner(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  content.Owner().AddComponent<VerticalLayoutGroup>().SetChildWidth(ChildWidth::kControl);
  content.Owner().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::kPreferredSize);
  screenParts.scroll->SetViewport(&viewport);
  screenParts.scroll->SetContent(&content);
  screenParts.content = &content;

  TexturePtr icons = IconTexture(150);
  SpritePtr icon = Sprite::WholeTexture(icons, {0, 0});
  TexturePtr check = IconTexture(48);
  SpritePtr checkSprite = Sprite::WholeTexture(check, {0.5f, 0.5f});
  for (int i = 0; i < rows; ++i) {
    LayoutRect& row =
        makeRect(content.Owner(), "Row", {0, 1}, {0, 1}, {0.5f, 0.5f}, {screen.x, 120}, {0, 0});
    row.Owner().AddComponent<Image>().SetColor(i % 2 ? Color{0.95f, 0.95f, 0.97f, 1}
                                                     : Color{1, 1, 1, 1});
    LayoutRect& iconRect =
        makeRect(row.Owner(), "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 100}, {10, 0});
    iconRect.Owner().AddComponent<Image>().SetSprite(icon);
    LayoutRect& name =
        makeRect(row.Owner(), "Name", {0, 0.5f}, {1, 1}, {0, 0.5f}, {-230, -10}, {120, 0});
    Text& nameText = name.Owner().AddComponent<Text>();
    nameText.SetText("Outfit " + std::to_string(100000 + i * 7919));
    nameText.SetFontSize(28);
    nameText.SetColor({0.1f, 0.1f, 0.1f, 1});
    nameText.SetOverflow(TextOverflow::kEllipsis);
    nameText.SetWrap(TextWrap::kNoWrap);
    LayoutRect& detail =
        makeRect(row.Owner(), "Detail", {0, 0}, {1, 0.5f}, {0, 0.5f}, {-230, -10}, {120, 0});
    Text& detailText = detail.Owner().AddComponent<Text>();
    detailText.SetText("Нажмите, чтобы скопировать ID · tap to copy");
    detailText.SetFontSize(20);
    detailText.SetColor({0.4f, 0.4f, 0.45f, 1});
    detailText.SetOverflow(TextOverflow::kEllipsis);
    LayoutRect& toggleRect =
        makeRect(row.Owner(), "Toggle", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {60, 60}, {-20, 0});
    Toggle& toggle = toggleRect.Owner().AddComponent<Toggle>();
    toggleRect.Owner().AddComponent<Image>().SetColor({0.8f, 0.8f, 0.8f, 1});
    LayoutRect& mark = makeRect(toggleRect.Owner(), "Checkmark", {0.5f, 0.5f}, {0.5f, 0.5f},
                                {0.5f, 0.5f}, {48, 48}, {0, 0});
    mark.Owner().AddComponent<Image>().SetSprite(checkSprite);
    toggle.SetGraphicObject(&mark.Owner());
  }
  return screenParts;
}

}  // namespace wardlux::testing
