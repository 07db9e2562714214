#pragma once
// The shirt template editor: the palettes of fill textures, fill colours
// and overlay pictures, choosing the body part to paint (by its button or
// by tapping it on the 3D model), the part materials, placing an overlay
// picture on a part, and baking the design into "SavedRobloxTemplate.png".
//
// A press anywhere on the screen is cast into the 3D scene as a tap on the
// model, under the editor's own buttons too, but not under a layer drawn
// over the whole app (an ad, the consent form), whose press is its own.
//
// Choosing a swatch never paints by itself: it deselects the part, and the
// fill is applied when a part is next selected, which builds that part a
// whole new material from the current choices (its fill, its tiling, the
// overlay picture chosen, if any, with the default placement) and copies
// the fill and tiling into the matching material of the 2D model. One
// selection marker shows at a time, over all three palettes.
//
// Choosing an overlay puts a copy of the central overlay template in the
// middle of the screen with its handles (overlay_*_handler.h); confirming
// writes its on-screen placement into the selected part's material and the
// matching 2D material and hides it; deleting destroys it. Choosing another
// overlay while a copy exists destroys the earlier copy, which nothing
// could reach any more.
//
// Saving bakes the last material of each part (shirt_template_bake.h),
// writes the PNG atomically into the data directory and tells the user in
// a toast whether it was saved.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "app/editor/body_part.h"
#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/media/texture.h"
#include "engine/render/material.h"
#include "engine/ui/camera.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/mesh_renderer.h"

namespace wardlux::app {

class RobloxTextureSaver : public engine::ComponentOf<RobloxTextureSaver> {
 public:
  static constexpr std::string_view kSavedTemplateFileName = "SavedRobloxTemplate.png";
  static constexpr std::string_view kSavedToast = "The template was saved";
  static constexpr std::string_view kSaveFailedToast = "The template could not be saved";
  // Repetitions of a fill across a part: a fabric shows its weave, a
  // colour is one colour whatever the count.
  static constexpr float kTextureTile = 5;
  static constexpr float kColorTile = 1;

  // Configured in the scene; the code never changes them.
  // Taps are cast into the 3D scene through it.
  engine::Ref<engine::Camera> mainCamera;
  std::vector<engine::TexturePtr> textures;
  // Shown and applied with alpha 1 whatever alpha they have.
  std::vector<engine::Color> colors;
  std::vector<engine::TexturePtr> overlayTextures;
  // Each palette button: a click action on its root, the selection marker
  // as its first child, the swatch image as its second.
  engine::Ref<engine::SceneObject> textureButtonPrefab;
  engine::Ref<engine::SceneObject> colorButtonPrefab;
  engine::Ref<engine::SceneObject> overlayButtonPrefab;
  engine::Ref<engine::LayoutRect> textureScrollViewContent;
  engine::Ref<engine::LayoutRect> colorScrollViewContent;
  engine::Ref<engine::LayoutRect> overlayScrollViewContent;
  // The blank template and its mask, of the same size.
  engine::TexturePtr robloxTemplate;
  engine::TexturePtr maskTexture;
  // The 2D model's materials: written into, never replaced.
  engine::MaterialPtr torsoMaterial2D;
  engine::MaterialPtr leftArmMaterial2D;
  engine::MaterialPtr rightArmMaterial2D;
  engine::Ref<engine::MeshRenderer> torsoRenderer;
  engine::Ref<engine::MeshRenderer> leftArmRenderer;
  engine::Ref<engine::MeshRenderer> rightArmRenderer;
  engine::Ref<engine::SceneObject> centralOverlayImagePrefab;
  engine::Ref<engine::LayoutRect> centralOverlayParent;
  // The app's persistent data directory, where the template is saved.
  std::filesystem::path dataDirectory;

  // State. Public so that tests and dumps of the scene can read it; only
  // this component's operations change it.
  // The part the next material or overlay operation addresses.
  engine::Ref<engine::MeshRenderer> selectedRenderer;
  // The fill texture last chosen; none after a colour is chosen.
  engine::TexturePtr selectedTexture;
  // The fill colour last chosen, alpha 1; transparent black at first and
  // after a texture is chosen.
  engine::Color selectedColor = engine::Color::Clear();
  // The overlay picture chosen and not yet confirmed or deleted.
  engine::TexturePtr selectedOverlayTexture;
  // The palette button whose selection marker shows.
  engine::Ref<engine::SceneObject> selectedButton;
  // The last material built for each part of the 3D model; the bake reads
  // them.
  engine::MaterialPtr torsoMaterial;
  engine::MaterialPtr leftArmMaterial;
  engine::MaterialPtr rightArmMaterial;
  // The copy of the central overlay template in use.
  engine::Ref<engine::SceneObject> centralOverlayImage;

  // Bound to the part buttons.
  void OnTorsoUIClick();
  void OnLeftArmUIClick();
  void OnRightArmUIClick();
  // Record the selected part's current material as that part's material
  // and set its main texture; nothing without a selected part.
  void ApplyTextureToTorso(engine::TexturePtr texture);
  void ApplyTextureToLeftArm(engine::TexturePtr texture);
  void ApplyTextureToRightArm(engine::TexturePtr texture);
  // Bound to the overlay's confirm and delete controls.
  void OnConfirmOverlay();
  void OnDeleteOverlay();
  // Bound to the save control.
  void SaveRobloxShirtTemplate();

  std::filesystem::path SavedTemplatePath() const { return dataDirectory / kSavedTemplateFileName; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void CreateTextureButtons();
  void CreateColorButtons();
  void CreateOverlayButtons();
  // A copy of `prefab` as the last child of `content`, or none (logged)
  // when either is not configured.
  engine::SceneObject* CreatePaletteButton(const engine::Ref<engine::SceneObject>& prefab,
                                           const engine::Ref<engine::LayoutRect>& content,
                                           std::string_view palette);
  // The texture and overlay palettes: each picture shown whole, a click
  // choosing it with `choose`.
  void CreatePictureButtons(const std::vector<engine::TexturePtr>& pictures,
                            const engine::Ref<engine::SceneObject>& prefab,
                            const engine::Ref<engine::LayoutRect>& content,
                            std::string_view palette,
                            void (RobloxTextureSaver::*choose)(engine::SceneObject&,
                                                               engine::TexturePtr));
  // Calls `choose` when the button is clicked, while this component lives.
  void OnPaletteClick(engine::SceneObject& button, std::string_view palette,
                      std::function<void(RobloxTextureSaver&, engine::SceneObject&)> choose);

  void SelectTexture(engine::SceneObject& button, engine::TexturePtr texture);
  void SelectColor(engine::SceneObject& button, engine::Color color);
  void SelectOverlay(engine::SceneObject& button, engine::TexturePtr overlayTexture);
  void HighlightButton(engine::SceneObject& button);
  void SelectBodyPart(std::string_view bodyPartName);
  void HandlePartTap();
  void ApplyMaterialToSelectedPart();
  engine::TexturePtr CreateSolidColorTexture(engine::Color color);
  // The material of the 3D part shader, or, when no shader of that name is
  // registered, a material that names it (logged as an error once), which
  // the renderer draws in plain colour and the bake still reads.
  engine::MaterialPtr CreatePartMaterial();
  engine::MaterialPtr& PartMaterial(BodyPart part);
  const engine::MaterialPtr& PartMaterial2D(BodyPart part) const;

  void ShowCentralOverlay(engine::TexturePtr overlayTexture);
  void ApplyOverlayToSelectedPart();

  // Configuration faults said once, not at every frame or click.
  bool reportedMissingShader_ = false;
  bool reportedMissingCamera_ = false;
};

}  // namespace wardlux::app
