#pragma once
// A small editor screen for the editor's tests, on a 1000 x 2000 screen
// with the UI, the editor's shaders, recording toasts and a data directory
// of its own:
//
//   - a perspective main camera at (0, 0, -10) looking along +z at a blocky
//     avatar: "Avatar_Torso" (2 x 2 x 1) at the origin, "Avatar_Left_Arm"
//     and "Avatar_Right_Arm" (1 x 2 x 1) two units to its sides, each with
//     a box collider and a mesh renderer, and "Avatar_Head" above the
//     torso with a collider but no renderer;
//   - a screen-pixel canvas with the three palette contents, a "Cover"
//     button lying over the torso, and over it a full-screen overlay area
//     whose pivot is the screen's centre;
//   - palette button templates (root: image and button; child 0 "Marker",
//     hidden; child 1 "Swatch") and the central overlay template (a
//     200 x 100 image with a move handler, and its hidden "Rotate" and
//     "Resize" handles at its upper-right and lower-left corners);
//   - the three 2D materials of the flat part shader;
//   - a 585 x 559 template whose every pixel is its own colour, and a mask
//     whose red is 255 but for seams of 0 and pixels of 127 and 128 (the two
//     bytes either side of 0.5).
//
// Tests change the editor's configured fields in `configure` before Open.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/editor/roblox_texture_saver.h"
#include "engine/core/math/color32.h"
#include "engine/media/texture.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "platform/toasts/recording_toasts.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_runtime.h"

namespace wardlux::testing {

// The template pixel (x, y) and the mask's red there, as the fixture draws
// them.
engine::Color32 TemplatePixel(int x, int y);
std::uint8_t MaskRed(int x, int y);
engine::TexturePtr MakeShirtTemplate();
engine::TexturePtr MakeShirtMask();

enum class EditorShaders { kRegistered, kMissing };

class EditorScene : public UiRuntime {
 public:
  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 2000;

  explicit EditorScene(EditorShaders shaders = EditorShaders::kRegistered);
  ~EditorScene();

  // Builds and opens the scene, then runs one frame so the editor starts.
  void Open();

  // Palette buttons, in palette order.
  engine::SceneObject& TextureButton(std::size_t index) const;
  engine::SceneObject& ColorButton(std::size_t index) const;
  engine::SceneObject& OverlayButton(std::size_t index) const;
  // Clicks a palette button the way a tap would.
  static void Click(engine::SceneObject& button);
  // Whether the button's selection marker shows.
  static bool MarkerShown(const engine::SceneObject& button);

  // Where a part's centre is on the screen.
  engine::Vector2 ScreenPointOf(const engine::SceneObject& part) const;

  // The central overlay copies under the overlay area.
  std::size_t OverlayCopies() const;

  engine::ShaderRegistry shaders;
  platform::RecordingToasts toasts;
  TempDir dataDir;
  std::function<void(app::RobloxTextureSaver&)> configure;
  int coverClicks = 0;

  // Set by Open.
  app::RobloxTextureSaver* editor = nullptr;
  engine::Camera* camera = nullptr;
  engine::SceneObject* torso = nullptr;
  engine::SceneObject* leftArm = nullptr;
  engine::SceneObject* rightArm = nullptr;
  engine::SceneObject* head = nullptr;
  engine::LayoutRect* textureContent = nullptr;
  engine::LayoutRect* colorContent = nullptr;
  engine::LayoutRect* overlayContent = nullptr;
  engine::LayoutRect* overlayArea = nullptr;
  engine::SceneObject* overlayTemplate = nullptr;

  // The editor's lists, kept here so tests can compare against them.
  std::vector<engine::TexturePtr> fabrics;
  std::vector<engine::Color> colours;
  std::vector<engine::TexturePtr> overlays;
  engine::MaterialPtr torso2D;
  engine::MaterialPtr leftArm2D;
  engine::MaterialPtr rightArm2D;
  engine::TexturePtr shirtTemplate;
  engine::TexturePtr shirtMask;
};

}  // namespace wardlux::testing
