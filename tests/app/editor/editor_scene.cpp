/*
 * Draws the test pictures by formula and assembles them, with a camera, an avatar and a canvas,
 * into a scene the editor component can run in. The constructor registers the shaders, provides
 * the services and makes the pictures and materials; Open then builds the scene objects and wires
 * them into the editor's fields. A test may set configure between the two, and its changes win
 * because it is called after the fields are filled. The scene pointers are null until Open has
 * run, and the accessors at the end follow them. The template and mask can be drawn without any
 * scene.
 */
#include "tests/app/editor/editor_scene.h"

#include <utility>

#include "app/editor/editor_shaders.h"
#include "app/editor/overlay_move_handler.h"
#include "app/editor/overlay_resize_handler.h"
#include "app/editor/overlay_rotate_handler.h"
#include "app/editor/part_shader_properties.h"
#include "app/editor/shirt_template_bake.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/mesh.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_renderer.h"
#include "platform/toasts/toasts.h"

namespace wardlux::testing {

// Pixels that share their red and green still differ in blue, because the steps of 251 columns and
// 241 rows shift the sum by 51 and 41 modulo 200. For example (0, 0) is (0, 0, 50) and (251, 0) is
// (0, 0, 101). A misplaced pixel therefore shows up in a comparison.
engine::Color32 TemplatePixel(int x, int y) {
  // Never opaque red, green or blue, so a painted pixel always shows.
  return {static_cast<std::uint8_t>(x % 251), static_cast<std::uint8_t>(y % 241),
          static_cast<std::uint8_t>(50 + (x + y) % 200), 255};
}

// The order of the tests decides where patterns meet: a seam wins over the two middle values, and
// 127 wins over 128. So (1, 22), with a sum of 23, gives 127 and (1, 28), with a sum of 29, gives
// 128, but (17, 6) lies on a seam and gives 0 although its sum is 23.
std::uint8_t MaskRed(int x, int y) {
  if (x % 17 == 0 || y % 19 == 0)
    return 0;
  if ((x + y) % 23 == 0)
    return 127;
  if ((x + y) % 29 == 0)
    return 128;
  return 255;
}

// Makes a new picture on each call, so a test can alter or compare one without touching the
// scene's own. The size comes from the bake's constants.
engine::TexturePtr MakeShirtTemplate() {
  engine::TexturePtr picture =
      engine::Texture::Create(app::kShirtTemplateWidth, app::kShirtTemplateHeight).Value();
  for (int y = 0; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x)
      picture->SetPixel(x, y, TemplatePixel(x, y));
  }
  return picture;
}

engine::TexturePtr MakeShirtMask() {
  engine::TexturePtr mask =
      engine::Texture::Create(app::kShirtTemplateWidth, app::kShirtTemplateHeight).Value();
  for (int y = 0; y < mask->Height(); ++y) {
    for (int x = 0; x < mask->Width(); ++x) {
      // The other channels are never looked at: they say the opposite.
      const std::uint8_t red = MaskRed(x, y);
      mask->SetPixel(x, y, {red, static_cast<std::uint8_t>(255 - red), 9, 255});
    }
  }
  return mask;
}

namespace {

// A fabric whose texel (x, y) is (x, y, 77), so a baked pixel names the
// texel it came from.
engine::TexturePtr Fabric(engine::TextureWrap wrap) {
  // At 256 texels a side each coordinate fits a byte exactly, so no two texels share a colour:
  // texel (200, 3) is (200, 3, 77).
  engine::TexturePtr fabric = engine::Texture::Create(256, 256).Value();
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x)
      fabric->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 77, 255});
  }
  fabric->SetWrap(wrap);
  return fabric;
}

engine::TexturePtr Picture(int width, int height, engine::Color32 colour) {
  return engine::Texture::Create(width, height, colour).Value();
}

// The order of the children matters: MarkerShown reads child 0, so the marker has to be created
// before the swatch. It starts hidden, and a button reads as not selected until something shows
// it.
void BuildPaletteButton(engine::SceneObject& root) {
  root.AddComponent<engine::LayoutRect>().SetSizeDelta({80, 80});
  root.AddComponent<engine::Image>();
  root.AddComponent<engine::Button>();
  engine::SceneObject& marker = root.CreateChild("Marker");
  marker.AddComponent<engine::LayoutRect>().SetSizeDelta({90, 90});
  marker.AddComponent<engine::Image>();
  marker.Hide();
  engine::SceneObject& swatch = root.CreateChild("Swatch");
  swatch.AddComponent<engine::LayoutRect>().SetSizeDelta({70, 70});
  swatch.AddComponent<engine::Image>();
}

void BuildCentralOverlay(engine::SceneObject& root) {
  engine::LayoutRect& rect = root.AddComponent<engine::LayoutRect>();
  rect.SetSizeDelta({200, 100});
  root.AddComponent<engine::Image>();
  root.AddComponent<app::OverlayMoveHandler>();
  engine::SceneObject& rotate = root.CreateChild("Rotate");
  engine::LayoutRect& rotateRect = rotate.AddComponent<engine::LayoutRect>();
  rotateRect.SetAnchors({1, 1}, {1, 1});
  rotateRect.SetSizeDelta({30, 30});
  rotate.AddComponent<engine::Image>();
  // The handler sits on the small handle but is given the rect of the whole overlay, so it has to
  // be set here, where both are at hand.
  rotate.AddComponent<app::OverlayRotateHandler>().overlayContainerRectTransform = &rect;
  rotate.Hide();
  engine::SceneObject& resize = root.CreateChild("Resize");
  engine::LayoutRect& resizeRect = resize.AddComponent<engine::LayoutRect>();
  resizeRect.SetAnchors({0, 0}, {0, 0});
  resizeRect.SetSizeDelta({30, 30});
  resize.AddComponent<engine::Image>();
  resize.AddComponent<app::OverlayResizeHandler>();
  resize.Hide();
}

// The size goes in as the object's scale, with the box mesh and the collider left at their own
// dimensions. Without a renderer the part can still be hit through its collider but has no
// material to paint, which is the case the head stands for.
engine::SceneObject& MakePart(engine::Scene& scene, std::string name, engine::Vector3 position,
                              engine::Vector3 size, bool withRenderer) {
  engine::SceneObject& part = scene.CreateRoot(std::move(name));
  part.SetLocalPosition(position);
  part.SetLocalScale(size);
  part.AddComponent<engine::BoxCollider>();
  if (withRenderer) {
    engine::MeshRenderer& renderer = part.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::Mesh::Box());
  }
  return part;
}

}  // namespace

// The shaders must be registered before the flat part shader is looked up for the materials, and
// the services provided before Open starts the editor.
EditorScene::EditorScene(EditorShaders editorShaders) : UiRuntime(kWidth, kHeight) {
  engine::RegisterBuiltinShaders(shaders);
  if (editorShaders == EditorShaders::kRegistered)
    app::RegisterEditorShaders(shaders);
  engine::ServiceRegistry& services = t.runtime->Services();
  services.Provide<engine::ShaderRegistry>(shaders);
  services.Provide<platform::Toasts>(toasts);

  fabrics = {Fabric(engine::TextureWrap::kRepeat), Fabric(engine::TextureWrap::kClamp),
             Picture(4, 4, {10, 200, 30, 255})};
  colours = {{1, 0, 0, 1}, {0, 0, 1, 0.3f}, {0, 1, 0, 1}};
  overlays = {Picture(8, 4, {250, 250, 0, 255}), Picture(4, 4, {0, 250, 250, 128})};
  const engine::Shader* flat = shaders.Find(app::kFlatShirtPartShader);
  // With kMissing the lookup finds nothing, and the material is made from the shader's name alone,
  // so the editor still gets materials to work with. It is called once for each part, so that
  // painting one part leaves the others as they are.
  auto flatMaterial = [&] {
    return flat ? engine::CreateMaterial(*flat)
                : std::make_shared<engine::Material>(std::string(app::kFlatShirtPartShader));
  };
  torso2D = flatMaterial();
  leftArm2D = flatMaterial();
  rightArm2D = flatMaterial();
  shirtTemplate = MakeShirtTemplate();
  shirtMask = MakeShirtMask();
}

// This body runs before the members are destroyed. The runtime has to stop here, while the toasts,
// the shaders and the data directory still exist; left to the base class, it would stop after they
// were gone.
EditorScene::~EditorScene() {
  t.runtime->Shutdown();
  ui.reset();
}

void EditorScene::Open() {
  t.OpenSceneBuiltBy([this](engine::Scene& scene) {
    engine::SceneObject& cameraObject = scene.CreateRoot("Main Camera");
    cameraObject.SetLocalPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();
    camera->SetRole(engine::CameraRole::kMain);

    // The parts don't touch. The torso spans x from -1 to 1 and the left arm from 1.5 to 2.5, so a
    // point between them hits neither, and the same half unit separates torso and head.
    torso = &MakePart(scene, "Avatar_Torso", {0, 0, 0}, {2, 2, 1}, true);
    leftArm = &MakePart(scene, "Avatar_Left_Arm", {2, 0, 0}, {1, 2, 1}, true);
    rightArm = &MakePart(scene, "Avatar_Right_Arm", {-2, 0, 0}, {1, 2, 1}, true);
    head = &MakePart(scene, "Avatar_Head", {0, 2, 0}, {1, 1, 1}, false);

    engine::SceneObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::LayoutRect>();
    canvas.AddComponent<engine::Canvas>();
    // The strips are 100 tall and their y values 100 apart, so the three palettes meet without
    // overlapping and a point belongs to one of them at most.
    auto content = [&](std::string name, float y) {
      engine::LayoutRect& rect = MakeRect(canvas, std::move(name), {900, 100}, {0, y});
      return &rect;
    };
    textureContent = content("Textures", -950);
    colorContent = content("Colours", -850);
    overlayContent = content("Overlays", -750);
    engine::LayoutRect& cover = MakeRect(canvas, "Cover", {100, 100});
    cover.Owner().AddComponent<engine::Image>();
    // Counting the clicks lets a test tell whether a tap went through the overlay area to what
    // lies below it.
    cover.Owner().AddComponent<engine::Button>().OnClick().AddListener([this] { ++coverClicks; });
    // Over the cover, as the overlay lies over the rest of the screen.
    overlayArea = &MakeRect(canvas, "OverlayArea", {0, 0});
    overlayArea->SetAnchors({0, 0}, {1, 1});

    engine::SceneObject& textureButton = scene.CreateTemplate("TextureButton");
    BuildPaletteButton(textureButton);
    engine::SceneObject& colorButton = scene.CreateTemplate("ColorButton");
    BuildPaletteButton(colorButton);
    engine::SceneObject& overlayButton = scene.CreateTemplate("OverlayButton");
    BuildPaletteButton(overlayButton);
    overlayTemplate = &scene.CreateTemplate("CentralOverlay");
    BuildCentralOverlay(*overlayTemplate);

    engine::SceneObject& editorObject = scene.CreateRoot("Editor");
    editor = &editorObject.AddComponent<app::RobloxTextureSaver>();
    editor->mainCamera = camera;
    editor->textures = fabrics;
    editor->colors = colours;
    editor->overlayTextures = overlays;
    editor->textureButtonPrefab = &textureButton;
    editor->colorButtonPrefab = &colorButton;
    editor->overlayButtonPrefab = &overlayButton;
    editor->textureScrollViewContent = textureContent;
    editor->colorScrollViewContent = colorContent;
    editor->overlayScrollViewContent = overlayContent;
    editor->robloxTemplate = shirtTemplate;
    editor->maskTexture = shirtMask;
    editor->torsoMaterial2D = torso2D;
    editor->leftArmMaterial2D = leftArm2D;
    editor->rightArmMaterial2D = rightArm2D;
    editor->torsoRenderer = torso->GetComponent<engine::MeshRenderer>();
    editor->leftArmRenderer = leftArm->GetComponent<engine::MeshRenderer>();
    editor->rightArmRenderer = rightArm->GetComponent<engine::MeshRenderer>();
    editor->centralOverlayImagePrefab = overlayTemplate;
    editor->centralOverlayParent = overlayArea;
    editor->dataDirectory = dataDir.Path();
    // Called last, so a test can replace or clear any field set above, and still before the first
    // frame, in which the editor starts.
    if (configure)
      configure(*editor);
  });
  t.Frames(1);
}

engine::SceneObject& EditorScene::TextureButton(std::size_t index) const {
  return *textureContent->Owner().Child(index);
}

engine::SceneObject& EditorScene::ColorButton(std::size_t index) const {
  return *colorContent->Owner().Child(index);
}

engine::SceneObject& EditorScene::OverlayButton(std::size_t index) const {
  return *overlayContent->Owner().Child(index);
}

// Runs the button's listeners at once, with no pointer event and no frame, so whatever lies over
// the button on the screen has no say.
void EditorScene::Click(engine::SceneObject& button) {
  button.GetComponent<engine::Button>()->OnClick().Invoke();
}

bool EditorScene::MarkerShown(const engine::SceneObject& button) {
  return button.Child(0)->ActiveSelf();
}

engine::Vector2 EditorScene::ScreenPointOf(const engine::SceneObject& part) const {
  const engine::Vector3 screen = camera->WorldToScreenPoint(part.WorldPosition());
  return {screen.x, screen.y};
}

// Counts every child of the area, which is right because Open puts nothing of its own there.
std::size_t EditorScene::OverlayCopies() const {
  return overlayArea->Owner().ChildCount();
}

}  // namespace wardlux::testing
