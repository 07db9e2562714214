// The palettes, part selection and the part materials.

#include "app/editor/roblox_texture_saver.h"

#include <optional>
#include <string>
#include <utility>

#include "app/editor/part_shader_properties.h"
#include "app/editor/solid_color_texture.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/input.h"
#include "engine/media/sprite.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/collider_raycast.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace wardlux::app {

namespace {

// The marker and the swatch, found by their places among the button's
// children.
constexpr std::size_t kMarkerChild = 0;
constexpr std::size_t kSwatchChild = 1;

// Gives null when the button has too few children or the child there has no image; callers then
// leave the button's look as the template made it.
engine::Image* SwatchOf(engine::SceneObject& button) {
  engine::SceneObject* swatch = button.Child(kSwatchChild);
  return swatch ? swatch->GetComponent<engine::Image>() : nullptr;
}

void ShowMarker(engine::SceneObject& button, bool shown) {
  if (engine::SceneObject* marker = button.Child(kMarkerChild))
    marker->SetActive(shown);
}

void ShowWholeTexture(engine::SceneObject& button, const engine::TexturePtr& texture) {
  engine::Image* swatch = SwatchOf(button);
  if (swatch && texture)
    swatch->SetSprite(engine::Sprite::WholeTexture(texture, {0.5f, 0.5f}));
}

}  // namespace

void RobloxTextureSaver::OnStart() {
  CreateTextureButtons();
  CreateColorButtons();
  CreateOverlayButtons();
}

void RobloxTextureSaver::OnFrame() {
  HandlePartTap();
}

// Copies the template under the content's object. A null result means the palette is not set up,
// which holds for all its entries, so the callers stop at the first one and the error is logged
// once rather than once per entry.
engine::SceneObject* RobloxTextureSaver::CreatePaletteButton(
    const engine::Ref<engine::SceneObject>& prefab, const engine::Ref<engine::LayoutRect>& content,
    std::string_view palette) {
  if (!prefab || !content) {
    GetLog().Error("The " + std::string(palette) +
                   " palette has no button template or no content to put buttons in; it stays "
                   "empty");
    return nullptr;
  }
  return &GetRuntime().Instantiate(*prefab, &content->Owner());
}

// Connects a button's click to `choose`. A template without a click component still leaves its
// copy in the palette, but clicking it selects nothing.
void RobloxTextureSaver::OnPaletteClick(
    engine::SceneObject& button, std::string_view palette,
    std::function<void(RobloxTextureSaver&, engine::SceneObject&)> choose) {
  engine::Button* action = button.GetComponent<engine::Button>();
  if (!action) {
    GetLog().Error("A button of the " + std::string(palette) +
                   " palette has no click action on its root; it cannot be chosen");
    return;
  }
  // The listener keeps references and tests both when the click comes, rather than holding on to
  // the raw pointers from the time of creation.
  engine::Ref<RobloxTextureSaver> self(this);
  engine::Ref<engine::SceneObject> copy(&button);
  action->OnClick().AddListener([self, copy, choose = std::move(choose)] {
    if (self && copy)
      choose(*self, *copy);
  });
}

// Shared by the texture and overlay palettes, which differ only in their lists, templates and the
// method that `choose` points to. Each listener captures its own copy of the picture pointer, so
// it does not depend on the list staying unchanged after the buttons are made.
void RobloxTextureSaver::CreatePictureButtons(
    const std::vector<engine::TexturePtr>& pictures, const engine::Ref<engine::SceneObject>& prefab,
    const engine::Ref<engine::LayoutRect>& content, std::string_view palette,
    void (RobloxTextureSaver::*choose)(engine::SceneObject&, engine::TexturePtr)) {
  for (const engine::TexturePtr& picture : pictures) {
    engine::SceneObject* button = CreatePaletteButton(prefab, content, palette);
    if (!button)
      return;
    ShowWholeTexture(*button, picture);
    OnPaletteClick(*button, palette,
                   [picture, choose](RobloxTextureSaver& saver, engine::SceneObject& copy) {
                     (saver.*choose)(copy, picture);
                   });
  }
}

void RobloxTextureSaver::CreateTextureButtons() {
  CreatePictureButtons(textures, textureButtonPrefab, textureScrollViewContent, "texture",
                       &RobloxTextureSaver::SelectTexture);
}

void RobloxTextureSaver::CreateColorButtons() {
  for (engine::Color color : colors) {
    engine::SceneObject* button =
        CreatePaletteButton(colorButtonPrefab, colorScrollViewContent, "colour");
    if (!button)
      return;
    // The loop variable is a copy, so the configured colour stays as it is while both the swatch
    // and the colour handed to SelectColor are opaque: (1, 0, 0, 0) paints solid red.
    color.a = 1;
    if (engine::Image* swatch = SwatchOf(*button))
      swatch->SetColor(color);
    OnPaletteClick(*button, "colour",
                   [color](RobloxTextureSaver& saver, engine::SceneObject& copy) {
                     saver.SelectColor(copy, color);
                   });
  }
}

void RobloxTextureSaver::CreateOverlayButtons() {
  CreatePictureButtons(overlayTextures, overlayButtonPrefab, overlayScrollViewContent, "overlay",
                       &RobloxTextureSaver::SelectOverlay);
}

// Choosing a fill paints nothing by itself. It also drops the selected part, so the fill reaches a
// part only when one is next tapped or picked by its button.
void RobloxTextureSaver::SelectTexture(engine::SceneObject& button, engine::TexturePtr texture) {
  selectedTexture = std::move(texture);
  selectedColor = engine::Color::Clear();
  HighlightButton(button);
  selectedRenderer = nullptr;
}

void RobloxTextureSaver::SelectColor(engine::SceneObject& button, engine::Color color) {
  selectedColor = color;
  // ApplyMaterialToSelectedPart looks at the texture first, so one left here would win over the
  // new colour.
  selectedTexture = nullptr;
  HighlightButton(button);
  selectedRenderer = nullptr;
}

// One selected button serves both the texture and the colour palette, so choosing a colour also
// clears the marker on a texture. The old marker is hidden before the new one is shown; in the
// other order, choosing the same button twice would leave it unmarked.
void RobloxTextureSaver::HighlightButton(engine::SceneObject& button) {
  if (engine::SceneObject* previous = selectedButton.Get())
    ShowMarker(*previous, false);
  selectedButton = &button;
  ShowMarker(button, true);
}

void RobloxTextureSaver::OnTorsoUIClick() {
  SelectBodyPart(kTorsoName);
}

void RobloxTextureSaver::OnLeftArmUIClick() {
  SelectBodyPart(kLeftArmName);
}

void RobloxTextureSaver::OnRightArmUIClick() {
  SelectBodyPart(kRightArmName);
}

// Selects a part by name and paints it at once with the current fill. The selection is cleared
// first, so an unknown name or a part with no renderer configured leaves nothing selected instead
// of repainting the previous part.
void RobloxTextureSaver::SelectBodyPart(std::string_view bodyPartName) {
  selectedRenderer = nullptr;
  std::optional<BodyPart> part = BodyPartNamed(bodyPartName);
  if (!part)
    return;
  switch (*part) {
    case BodyPart::kTorso:
      selectedRenderer = torsoRenderer;
      break;
    case BodyPart::kLeftArm:
      selectedRenderer = leftArmRenderer;
      break;
    case BodyPart::kRightArm:
      selectedRenderer = rightArmRenderer;
      break;
  }
  if (selectedRenderer)
    ApplyMaterialToSelectedPart();
}

// Runs every frame but acts only in the one where the pointer goes down, so holding or dragging
// does not paint again. The layer test comes before the ray is cast, and a hit leads to the same
// painting step as the part buttons.
void RobloxTextureSaver::HandlePartTap() {
  engine::Runtime& runtime = GetRuntime();
  const engine::Input* input = runtime.Services().Find<engine::Input>();
  // Whatever of the editor's own interface lies over the model on screen,
  // a button included, the press is cast into the 3D scene too.
  if (!input || !input->PointerWentDown())
    return;
  // A press on a layer over the app (an ad, the consent form) is that
  // layer's: closing an ad must not paint the part behind its close button.
  if (engine::EventSystem* events = runtime.Services().Find<engine::EventSystem>()) {
    const engine::SceneObject* pressed = events->ObjectAt(input->PointerPosition());
    if (pressed && pressed->GetScene() == &runtime.PersistentScene())
      return;
  }
  engine::Camera* camera = mainCamera.Get();
  if (!camera) {
    // The flag keeps later taps from logging the same error again.
    if (!reportedMissingCamera_) {
      reportedMissingCamera_ = true;
      GetLog().Error("The editor has no main camera; taps on the model select nothing");
    }
    return;
  }
  std::optional<engine::RaycastHit> hit =
      engine::RaycastColliders(runtime, camera->ScreenPointToRay(input->PointerPosition()));
  if (!hit)
    return;
  // Assigned before it is tested, so hitting an object without a mesh renderer clears the
  // selection, while a press that hits nothing has already returned and keeps it.
  selectedRenderer = hit->object->GetComponent<engine::MeshRenderer>();
  if (!selectedRenderer)
    return;
  GetLog().Info("Selected part: " + selectedRenderer->Owner().Name());
  ApplyMaterialToSelectedPart();
}

// Never returns null: when the registry is absent or cannot make the material, a plain material
// carrying the shader's name takes its place. The caller can therefore set properties without a
// check. The error is logged only the first time.
engine::MaterialPtr RobloxTextureSaver::CreatePartMaterial() {
  const engine::ShaderRegistry* shaders = GetRuntime().Services().Find<engine::ShaderRegistry>();
  if (engine::MaterialPtr material =
          shaders ? shaders->CreateMaterial(kMaskedColorOrTextureShader) : nullptr) {
    return material;
  }
  if (!reportedMissingShader_) {
    reportedMissingShader_ = true;
    GetLog().Error("No shader named \"" + std::string(kMaskedColorOrTextureShader) +
                   "\" is registered; the painted parts are drawn in plain colour");
  }
  return std::make_shared<engine::Material>(std::string(kMaskedColorOrTextureShader));
}

// Returns the member itself by reference, so that assigning to the result replaces the stored
// material of that part.
engine::MaterialPtr& RobloxTextureSaver::PartMaterial(BodyPart part) {
  switch (part) {
    case BodyPart::kLeftArm:
      return leftArmMaterial;
    case BodyPart::kRightArm:
      return rightArmMaterial;
    case BodyPart::kTorso:
      break;
  }
  return torsoMaterial;
}

const engine::MaterialPtr& RobloxTextureSaver::PartMaterial2D(BodyPart part) const {
  switch (part) {
    case BodyPart::kLeftArm:
      return leftArmMaterial2D;
    case BodyPart::kRightArm:
      return rightArmMaterial2D;
    case BodyPart::kTorso:
      break;
  }
  return torsoMaterial2D;
}

// Builds a new material from the current choices, puts it on the selected renderer and records it
// for the part. Properties set on the part's earlier material are not carried over, and since each
// call makes its own material, painting one part leaves the others alone.
void RobloxTextureSaver::ApplyMaterialToSelectedPart() {
  engine::MeshRenderer* renderer = selectedRenderer.Get();
  if (!renderer)
    return;
  using namespace part_shader;
  engine::MaterialPtr material = CreatePartMaterial();
  material->SetTexture(kMaskTex, maskTexture);
  // A colour is passed as a texture too, so the shader always draws one.
  material->SetFloat(kUseTexture, 1);
  engine::TexturePtr fill;
  float tile = 0;
  // The texture decides the case: the colour counts only when no texture is chosen. Each case
  // brings its own tile count, used in both directions.
  if (selectedTexture) {
    fill = selectedTexture;
    tile = kTextureTile;
  } else {
    fill = CreateSolidColorTexture(selectedColor);
    tile = kColorTile;
  }
  material->SetTexture(kOverlayTex, fill);
  material->SetFloat(kTileX, tile);
  material->SetFloat(kTileY, tile);
  // With no overlay chosen, the property keeps the new material's default.
  if (selectedOverlayTexture)
    material->SetTexture(kAdditionalOverlayTex, selectedOverlayTexture);
  material->SetColor(kBaseColor, material->GetColor(kBaseColor));
  renderer->SetMaterial(material);

  const std::string& partName = renderer->Owner().Name();
  // An object whose name matches no part is still painted, but its material is not recorded and no
  // 2D material follows it.
  if (std::optional<BodyPart> part = BodyPartOfObjectName(partName)) {
    PartMaterial(*part) = material;
    // The 2D material is updated in place rather than replaced, and only its fill and tiling
    // change here; a part without one is skipped.
    if (const engine::MaterialPtr& flat = PartMaterial2D(*part)) {
      flat->SetTexture(kOverlayTex, material->GetTexture(kOverlayTex));
      flat->SetFloat(kTileX, material->GetFloat(kTileX));
      flat->SetFloat(kTileY, material->GetFloat(kTileY));
    }
  }
  GetLog().Info(std::string(selectedTexture ? "Texture" : "Color") + " applied to: " + partName);
}

engine::TexturePtr RobloxTextureSaver::CreateSolidColorTexture(engine::Color color) {
  return SolidColorTexture(color);
}

// Works on whichever renderer is selected, so the torso has to be the selected part beforehand. It
// takes over that renderer's material instead of building one. With nothing selected,
// torsoMaterial keeps its old value.
void RobloxTextureSaver::ApplyTextureToTorso(engine::TexturePtr texture) {
  if (engine::MeshRenderer* renderer = selectedRenderer.Get()) {
    torsoMaterial = renderer->GetMaterial();
    if (torsoMaterial)
      torsoMaterial->SetMainTexture(std::move(texture));
  }
}

void RobloxTextureSaver::ApplyTextureToLeftArm(engine::TexturePtr texture) {
  if (engine::MeshRenderer* renderer = selectedRenderer.Get()) {
    leftArmMaterial = renderer->GetMaterial();
    // A renderer without a material has by now set leftArmMaterial to null, and the texture is
    // dropped.
    if (leftArmMaterial)
      leftArmMaterial->SetMainTexture(std::move(texture));
  }
}

// Relies on the current selection as the torso's method does, storing the material before its main
// texture is set.
void RobloxTextureSaver::ApplyTextureToRightArm(engine::TexturePtr texture) {
  if (engine::MeshRenderer* renderer = selectedRenderer.Get()) {
    rightArmMaterial = renderer->GetMaterial();
    if (rightArmMaterial)
      rightArmMaterial->SetMainTexture(std::move(texture));
  }
}

}  // namespace wardlux::app
