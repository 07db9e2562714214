// The overlay picture: choosing it, showing its placement image, and
// turning the image's place on the screen into the part materials'
// placement.

#include <optional>
#include <string>
#include <utility>

#include "app/editor/log_text.h"
#include "app/editor/part_shader_properties.h"
#include "app/editor/roblox_texture_saver.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_conversions.h"

namespace wardlux::app {

void RobloxTextureSaver::SelectOverlay(engine::SceneObject& button,
                                       engine::TexturePtr overlayTexture) {
  // Copied here, not moved, because the same pointer is still needed for the call to
  // ShowCentralOverlay below.
  selectedOverlayTexture = overlayTexture;
  HighlightButton(button);
  // Confirming straight after this finds no part, so it logs a warning and writes no placement; a
  // part has to be selected between choosing the picture and confirming it.
  selectedRenderer = nullptr;
  ShowCentralOverlay(std::move(overlayTexture));
}

void RobloxTextureSaver::ShowCentralOverlay(engine::TexturePtr overlayTexture) {
  // Returning here leaves the picture chosen in selectedOverlayTexture although no new image
  // appears, and an earlier copy stays as it was.
  if (!centralOverlayImagePrefab || !centralOverlayParent) {
    GetLog().Error("CentralOverlayImagePrefab или CentralOverlayParent не назначены в Inspector!");
    return;
  }
  engine::Runtime& runtime = GetRuntime();
  // The earlier copy would stay on screen with live handles that no
  // operation reaches any more.
  if (engine::SceneObject* earlier = centralOverlayImage.Get())
    runtime.Destroy(*earlier);
  engine::SceneObject& copy =
      runtime.Instantiate(*centralOverlayImagePrefab, &centralOverlayParent->Owner());
  // A copy laid out by a LayoutRect is placed through it, any other through the object itself;
  // either way it starts at its parent's origin, unscaled, whatever the template's own placement.
  if (engine::LayoutRect* rect = copy.GetComponent<engine::LayoutRect>()) {
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalScale({1, 1, 1});
  } else {
    copy.SetLocalPosition({0, 0, 0});
    copy.SetLocalScale({1, 1, 1});
  }
  copy.SetLocalRotation(engine::Quaternion::Identity());
  if (engine::Image* image = copy.GetComponent<engine::Image>()) {
    // A null texture clears the sprite, so the template's own picture doesn't show in its place.
    image->SetSprite(overlayTexture ? engine::Sprite::WholeTexture(overlayTexture, {0.5f, 0.5f})
                                    : nullptr);
  } else {
    GetLog().Error("Префаб CentralOverlayImagePrefab не содержит компонента Image!");
  }
  for (std::size_t i = 0; i < copy.ChildCount(); ++i)
    copy.Child(i)->Show();
  // ApplyOverlayToSelectedPart, OnConfirmOverlay and OnDeleteOverlay reach the image only through
  // this reference.
  centralOverlayImage = &copy;
  GetLog().Info("Overlay image duplicated to center.");
}

// Turns the image's place into fractions of the root canvas, so the result doesn't depend on the
// canvas size. Needs a selected part, a live copy and a root canvas with a LayoutRect; lacking
// one, it logs and leaves all materials untouched.
void RobloxTextureSaver::ApplyOverlayToSelectedPart() {
  engine::MeshRenderer* renderer = selectedRenderer.Get();
  if (!renderer) {
    GetLog().Warning("Нет выбранной части тела для применения наложения.");
    return;
  }
  engine::SceneObject* image = centralOverlayImage.Get();
  if (!image) {
    GetLog().Warning("Нет дублированного центрального изображения для применения.");
    return;
  }
  engine::LayoutRect* overlayRect = image->GetComponent<engine::LayoutRect>();
  engine::Canvas* root = engine::Canvas::FindRoot(*image);
  engine::LayoutRect* rootRect = root ? root->Owner().GetComponent<engine::LayoutRect>() : nullptr;
  if (!overlayRect || !rootRect) {
    GetLog().Error("Центральное наложение не находится внутри Canvas!");
    return;
  }
  const engine::Camera* camera = root->EventCamera();
  // The point goes to the screen and back into the root's rectangle through the same camera, which
  // gives the image's position in the root's own coordinates however deeply it is nested.
  const engine::Vector2 screen = engine::WorldToScreenPoint(camera, overlayRect->WorldPosition());
  // If the point can't be converted, the local point falls back to (0, 0), which becomes position
  // (0.5, 0.5) below.
  const engine::Vector2 local =
      engine::ScreenPointToLocalPointInRect(*rootRect, screen, camera).value_or(engine::Vector2{});
  const engine::Vector2 rootSize = rootRect->Size();
  const engine::Vector2 overlaySize = overlayRect->Size();
  // Local coordinates count from the root's pivot; adding 0.5 moves the origin to the corner when
  // that pivot is the centre. With a root of 1000 x 2000, a local point (250, -500) gives position
  // (0.75, 0.25), and an image of 200 x 200 gives scale (0.2, 0.1).
  const engine::Vector2 position{local.x / rootSize.x + 0.5f, local.y / rootSize.y + 0.5f};
  const engine::Vector2 scale{overlaySize.x / rootSize.x, overlaySize.y / rootSize.y};
  const float rotation = overlayRect->WorldRotationZ();

  using namespace part_shader;
  const engine::Vector4 positionValue{position.x, position.y, 0, 0};
  const engine::Vector4 scaleValue{scale.x, scale.y, 0, 0};
  if (const engine::MaterialPtr& material = renderer->GetMaterial()) {
    material->SetVector(kOverlayPosition, positionValue);
    material->SetVector(kOverlayScale, scaleValue);
    material->SetFloat(kOverlayRotation, rotation);
    // In the 3D part's material the picture has a slot of its own, because kOverlayTex there holds
    // the fill that FillOf reads for the bake. With no picture chosen, the one already in the
    // material stays and only its placement changes.
    if (selectedOverlayTexture)
      material->SetTexture(kAdditionalOverlayTex, selectedOverlayTexture);
  }
  if (!selectedOverlayTexture)
    GetLog().Warning("Текстура наложения не выбрана.");

  const std::string& partName = renderer->Owner().Name();
  // The part is recognised by its scene object's name. Under a name that matches no part, the 3D
  // material has still been updated but no 2D material is.
  if (std::optional<BodyPart> part = BodyPartOfObjectName(partName)) {
    if (const engine::MaterialPtr& flat = PartMaterial2D(*part)) {
      flat->SetTexture(kOverlayTex, selectedOverlayTexture);
      flat->SetVector(kOverlayPosition, positionValue);
      flat->SetVector(kOverlayScale, scaleValue);
      flat->SetFloat(kOverlayRotation, rotation);
    }
  }
  GetLog().Info("Overlay applied to " + partName + " with Position: " + Vector2Text(position) +
                ", Scale: " + Vector2Text(scale) + ", Rotation: " + FloatText(rotation));
}

// The placement must be applied first, since it reads the image's rectangle and the chosen
// picture. The image is hidden and the choice cleared even when nothing could be applied. The
// hidden copy stays referenced until another overlay replaces it or it is deleted.
void RobloxTextureSaver::OnConfirmOverlay() {
  ApplyOverlayToSelectedPart();
  if (engine::SceneObject* image = centralOverlayImage.Get())
    image->Hide();
  selectedOverlayTexture = nullptr;
  GetLog().Info("Overlay confirmed and central overlay image hidden.");
}

// Touches no material, so a placement confirmed earlier stays on its part. Without a copy it still
// clears the choice.
void RobloxTextureSaver::OnDeleteOverlay() {
  if (engine::SceneObject* image = centralOverlayImage.Get()) {
    GetRuntime().Destroy(*image);
    centralOverlayImage = nullptr;
  }
  selectedOverlayTexture = nullptr;
  GetLog().Info("Overlay deleted and central overlay image destroyed.");
}

}  // namespace wardlux::app
