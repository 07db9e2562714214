// The shirt editor's screen in the real main scene: reached from the app
// panel's top bar and left by its back control or the back key; its part
// buttons, palettes, sticker controls and save control reaching the
// editor; the preview's switch showing the 3D avatar, then the flat shirt;
// and the avatar drawn through the screen where the preview is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/editor/editor_shaders.h"
#include "app/editor/part_shader_properties.h"
#include "app/editor/roblox_texture_saver.h"
#include "app/shell/main.h"
#include "app/shell/tab_bar.h"
#include "engine/render/framebuffer_png.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_renderer.h"
#include "platform/toasts/recording_toasts.h"
#include "tests/scenes/scene_fixture.h"
#include "tests/support/test_renderer.h"

namespace wardlux::testing {
namespace {

namespace ps = app::part_shader;

const std::string kPanel = "Canvas/SafeArea/GameApp";
const std::string kEditor = kPanel + "/Editor";
const std::string kSheet = kEditor + "/Sheet";
const std::string kStage = "EditorStage";
const std::string kAvatar = kStage + "/Avatar3D/Turntable";

std::string Swatch(const std::string& palette, int index) {
  return kSheet + "/" + palette + "/Row/Viewport/Content/" + palette.substr(0, palette.size() - 1) +
         "Swatch[" + std::to_string(index) + "]";
}

class EditorScreenTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure())
      return;
    app::RegisterEditorShaders(drawing->shaders);
    t->runtime->Services().Provide<engine::ShaderRegistry>(drawing->shaders);
    t->runtime->Services().Provide<platform::Toasts>(toasts);
  }

  // Into the app panel, then into the editor by its button.
  void OpenEditor() {
    Open(1);
    t->Frames(2);
    Tap("Canvas/SafeArea/Intro/StartButton");
    Tap(kPanel + "/TopBar/DesignButton");
    t->Frames(1);
  }
  app::RobloxTextureSaver& Editor() {
    return *Find(kEditor)->GetComponent<app::RobloxTextureSaver>();
  }
  bool Shown(const std::string& path) { return Find(path)->ActiveInHierarchy(); }
  engine::MeshRenderer* Renderer(const std::string& part) {
    return Find(kAvatar + "/" + part)->GetComponent<engine::MeshRenderer>();
  }
  // Where a part of the avatar is on the screen, through the preview's
  // camera.
  engine::Vector2 ScreenPointOf(const std::string& part) {
    const engine::Camera* camera = Editor().mainCamera.Get();
    const engine::Vector3 p =
        camera->WorldToScreenPoint(Find(kAvatar + "/" + part)->WorldPosition());
    return {p.x, p.y};
  }
  // The frame's pixel at a screen point (y up), as drawn at scale 1.
  engine::Color32 PixelAt(engine::Vector2 point) {
    Render();
    return framebuffer->GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
  }
  // Keeps a screenshot drawn at `scale`: 2 gives the 1080 x 2400 phone's
  // pixels, 0.9 the window's 45 % of them.
  void KeepAt(const std::string& name, float scale) {
    const char* dir = std::getenv("WARDLUX_SCREENSHOT_DIR");
    if (!dir)
      return;
    engine::SceneRenderer& renderer = *drawing->renderer;
    renderer.SetRenderScale(scale);
    const engine::FrameSize size = renderer.TargetSize(
        {static_cast<float>(framebuffer->Width()), static_cast<float>(framebuffer->Height())});
    engine::Framebuffer frame(size.width, size.height);
    renderer.Render(*t->runtime, frame);
    renderer.SetRenderScale(1);
    EXPECT_TRUE(
        engine::SaveFramebufferPng(frame, std::filesystem::path(dir) / (name + ".png")).Ok());
  }

  platform::RecordingToasts toasts;
};

TEST_F(EditorScreenTest, TheDesignButtonOpensTheEditorOverThePanelAndBackClosesIt) {
  Open(1);
  t->Frames(2);
  Tap("Canvas/SafeArea/Intro/StartButton");
  EXPECT_FALSE(Shown(kEditor));
  EXPECT_FALSE(Shown(kStage));
  Tap(kPanel + "/TopBar/DesignButton");
  EXPECT_TRUE(Shown(kEditor));
  EXPECT_TRUE(Shown(kStage));
  // What would hide the 3D view, or show through around it, is put away.
  for (const char* covered : {"/TopBar", "/Tabs", "/Screens"})
    EXPECT_FALSE(Shown(kPanel + covered)) << covered;
  EXPECT_FALSE(Shown("Canvas/Background"));
  EXPECT_EQ(t->capture->CountStartingWith(engine::LogLevel::kError, "The shirt editor"), 0u)
      << "every asset loaded";

  Tap(kEditor + "/TopBar/BackButton");
  EXPECT_FALSE(Shown(kEditor));
  EXPECT_FALSE(Shown(kStage));
  EXPECT_TRUE(Shown(kPanel + "/Screens/Catalog"));
  EXPECT_TRUE(Shown(kPanel + "/TopBar"));
  EXPECT_TRUE(Shown("Canvas/Background"));
}

// Its parts start with the scene, so the frame in which it first opens
// already shows the palettes and the avatar where the preview frames it.
TEST_F(EditorScreenTest, TheEditorIsWholeInTheFrameItFirstOpens) {
  Open(1);
  t->Frames(2);
  EXPECT_FALSE(Shown(kEditor)) << "authored shown, and hidden before any frame showed it";
  Tap("Canvas/SafeArea/Intro/StartButton");
  Tap(kPanel + "/TopBar/DesignButton");
  ASSERT_TRUE(Shown(kEditor));
  EXPECT_EQ(Find(kSheet + "/Colours/Row/Viewport/Content")->ChildCount(), Editor().colors.size());
  const engine::Color32 torso = PixelAt(ScreenPointOf("Torso"));
  const engine::Color32 background = PixelAt({4, 4});
  EXPECT_NE(torso, background) << "the avatar is drawn";
  EXPECT_NEAR(ScreenPointOf("Torso").x, framebuffer->Width() * 0.5f, 2);
}

TEST_F(EditorScreenTest, TheBackKeyClosesTheEditorAndGoesNoFurther) {
  OpenEditor();
  ASSERT_TRUE(Shown(kEditor));
  driver->GetInput().BackKey();
  t->Frames(1);
  EXPECT_FALSE(Shown(kEditor));
  EXPECT_FALSE(Shown(kStage));
  EXPECT_TRUE(Shown(kPanel)) << "the key closed the editor only";
  EXPECT_FALSE(Shown("Canvas/SafeArea/Intro"));
  EXPECT_TRUE(Shown(kPanel + "/Tabs"));
  driver->GetInput().BackKey();
  t->Frames(1);
  EXPECT_TRUE(Shown("Canvas/SafeArea/Intro")) << "the next press goes home";
}

TEST_F(EditorScreenTest, LeavingThePanelAnotherWayPutsTheBackdropBackAndTheStageAway) {
  OpenEditor();
  Find("Services/Navigation")->GetComponent<app::Main>()->GoHome();
  t->Frames(1);
  EXPECT_TRUE(Shown("Canvas/SafeArea/Intro"));
  EXPECT_TRUE(Shown("Canvas/Background"));
  EXPECT_FALSE(Shown(kStage));
  // Back in the app, the editor is where the user left it.
  Find("Services/Navigation")->GetComponent<app::Main>()->GotoApp();
  t->Frames(1);
  EXPECT_TRUE(Shown(kEditor));
  EXPECT_TRUE(Shown(kStage));
  EXPECT_FALSE(Shown("Canvas/Background"));
}

TEST_F(EditorScreenTest, ThePalettesAndPartButtonsPaintTheParts) {
  OpenEditor();
  app::RobloxTextureSaver& editor = Editor();
  ASSERT_EQ(Find(kSheet + "/Fabrics/Row/Viewport/Content")->ChildCount(), editor.textures.size());
  ASSERT_EQ(Find(kSheet + "/Colours/Row/Viewport/Content")->ChildCount(), editor.colors.size());
  ASSERT_EQ(Find(kSheet + "/Stickers/Row/Viewport/Content")->ChildCount(),
            editor.overlayTextures.size());
  ASSERT_GE(editor.textures.size(), 2u);
  ASSERT_GE(editor.colors.size(), 3u);
  Keep("editor-open");

  struct Case {
    std::string swatch;
    std::string button;
    std::string part;
    float tile;
  };
  const Case cases[] = {
      {Swatch("Colours", 2), "TorsoButton", "Torso", app::RobloxTextureSaver::kColorTile},
      {Swatch("Fabrics", 1), "LeftArmButton", "Left_Arm", app::RobloxTextureSaver::kTextureTile},
      {Swatch("Colours", 0), "RightArmButton", "Right_Arm", app::RobloxTextureSaver::kColorTile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    Tap(c.swatch);
    EXPECT_TRUE(Find(c.swatch + "/Marker")->ActiveSelf());
    EXPECT_FALSE(editor.selectedRenderer) << "a swatch paints nothing by itself";
    Tap(kEditor + "/Parts/" + c.button);
    engine::MeshRenderer* renderer = Renderer(c.part);
    EXPECT_EQ(editor.selectedRenderer.Get(), renderer);
    const engine::MaterialPtr& material = renderer->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->ShaderName(), app::kMaskedColorOrTextureShader);
    EXPECT_EQ(material->GetFloat(ps::kTileX), c.tile);
  }
  // One marker over the palettes: the last swatch tapped.
  EXPECT_FALSE(Find(Swatch("Colours", 2) + "/Marker")->ActiveSelf());
  EXPECT_FALSE(Find(Swatch("Fabrics", 1) + "/Marker")->ActiveSelf());
  EXPECT_EQ(editor.torsoMaterial->GetTexture(ps::kOverlayTex)->GetPixel(0, 0),
            engine::Color32::FromColor(editor.colors[2]));
  EXPECT_EQ(editor.leftArmMaterial->GetTexture(ps::kOverlayTex), editor.textures[1]);
  // The flat shirt's parts follow the 3D ones.
  EXPECT_EQ(editor.torsoMaterial2D->GetTexture(ps::kOverlayTex),
            editor.torsoMaterial->GetTexture(ps::kOverlayTex));
  EXPECT_EQ(editor.leftArmMaterial2D->GetFloat(ps::kTileX), app::RobloxTextureSaver::kTextureTile);
  KeepAt("editor-painted-phone", 2);
  KeepAt("editor-painted-window", 0.9f);
}

TEST_F(EditorScreenTest, ATapOnTheAvatarPicksThePartAndOnItsHeadNothing) {
  OpenEditor();
  Tap(Swatch("Colours", 2));
  driver->TapAt(ScreenPointOf("Left_Arm"));
  EXPECT_EQ(Editor().selectedRenderer.Get(), Renderer("Left_Arm"));
  EXPECT_TRUE(Editor().leftArmMaterial);
  driver->TapAt(ScreenPointOf("Head"));
  EXPECT_EQ(Editor().selectedRenderer.Get(), Renderer("Left_Arm")) << "the head is no part";
  EXPECT_EQ(Renderer("Head")->GetMaterial()->ShaderName(), "Lit/Texture");
}

TEST_F(EditorScreenTest, TheAvatarShowsThroughTheScreenWhereThePreviewIs) {
  Open(1);
  t->Frames(2);
  Tap("Canvas/SafeArea/Intro/StartButton");
  Tap(kPanel + "/TopBar/DesignButton");
  t->Frames(1);
  const engine::Vector2 torso = ScreenPointOf("Torso");
  // The torso stands in the preview, clear of the palettes and the bars.
  const engine::SceneObject* preview = Find(kEditor + "/Preview");
  ASSERT_NE(preview, nullptr);
  EXPECT_GT(torso.y, framebuffer->Height() * 0.5f);
  EXPECT_NEAR(torso.x, framebuffer->Width() * 0.5f, 2);
  // Painted red, the torso's front is red on the screen.
  Tap(Swatch("Colours", 2));
  Tap(kEditor + "/Parts/TorsoButton");
  const engine::Color32 front = PixelAt(torso + engine::Vector2{-20, -20});
  EXPECT_GT(front.r, 120);
  EXPECT_LT(front.g, 60);
  EXPECT_LT(front.b, 80);
}

TEST_F(EditorScreenTest, TheSwitchShowsThe3DAvatarThenTheFlatShirt) {
  OpenEditor();
  const std::string toggle = kEditor + "/Preview/ModelSwitch";
  EXPECT_TRUE(Shown(kStage + "/Avatar3D"));
  EXPECT_FALSE(Shown(kStage + "/Avatar2D"));
  app::TabBar& faces = *Find(toggle)->GetComponent<app::TabBar>();
  EXPECT_EQ(faces.Selected(), 0);
  Tap(Swatch("Colours", 2));
  Tap(kEditor + "/Parts/TorsoButton");
  const engine::Vector2 torso = ScreenPointOf("Torso");
  const engine::Color32 lit = PixelAt(torso);

  Tap(toggle + "/Show2D");
  EXPECT_FALSE(Shown(kStage + "/Avatar3D"));
  EXPECT_TRUE(Shown(kStage + "/Avatar2D"));
  EXPECT_EQ(faces.Selected(), 1);
  // The flat shirt is unlit: its red torso is brighter than the lit one.
  const engine::Color32 flat = PixelAt(torso);
  EXPECT_GT(flat.r, lit.r);
  EXPECT_LT(flat.g, 80);
  KeepAt("editor-2d-phone", 2);

  Tap(toggle + "/Show3D");
  EXPECT_TRUE(Shown(kStage + "/Avatar3D"));
  EXPECT_FALSE(Shown(kStage + "/Avatar2D"));
  EXPECT_EQ(faces.Selected(), 0);
  EXPECT_EQ(PixelAt(torso), lit);
}

// The avatar turns on its stand: by a sideways drag on a phone without a
// gyroscope, and with the phone's heading alone, drags or not, on one with.
class EditorTurningTest : public EditorScreenTest {
 protected:
  // The turntable's angles after a drag of 100 pixels to the right across
  // the empty top of the preview, clear of every control, a frame a step.
  engine::Vector3 AnglesAfterADrag(bool gyroscope) {
    services->profile.hasGyroscope = gyroscope;
    OpenEditor();
    engine::SceneObject* turntable = Find(kStage + "/Avatar3D/Turntable");
    EXPECT_NE(turntable, nullptr);
    if (!turntable)
      return {};
    if (gyroscope)
      driver->GetInput().SetGyroAttitude(engine::Quaternion::Euler(20, 70, 10));
    const engine::Vector2 from{framebuffer->Width() * 0.3f, framebuffer->Height() * 0.75f};
    driver->Press(from);
    for (int i = 1; i <= 10; ++i) {
      driver->Move(from + engine::Vector2{10.0f * static_cast<float>(i), 0});
      t->Frames(1);
    }
    driver->Release(from + engine::Vector2{100, 0});
    t->Frames(1);
    return turntable->WorldRotation().EulerAngles();
  }
};

TEST_F(EditorTurningTest, WithoutAGyroscopeADragTurnsTheAvatar) {
  const engine::Vector3 angles = AnglesAfterADrag(false);
  // 100 pixels at 10 degrees a pixel a second, frames of 1/60 s.
  const float turned = angles.y > 180 ? angles.y - 360 : angles.y;
  EXPECT_NEAR(std::fabs(turned), 100 * 10 / 60.0f, 1);
}

TEST_F(EditorTurningTest, WithAGyroscopeTheAvatarTakesThePhonesHeadingAlone) {
  const engine::Vector3 angles = AnglesAfterADrag(true);
  EXPECT_NEAR(angles.y, 70, 0.1f);
  EXPECT_NEAR(angles.x, 0, 0.1f);
  EXPECT_NEAR(angles.z, 0, 0.1f);
}

TEST_F(EditorScreenTest, AStickerIsPlacedWithItsControlsAndConfirmedOnThePart) {
  OpenEditor();
  app::RobloxTextureSaver& editor = Editor();
  const std::string area = kEditor + "/OverlayArea";
  Tap(Swatch("Stickers", 0));
  ASSERT_EQ(Find(area)->ChildCount(), 1u);
  const std::string sticker = area + "/Sticker";
  for (const char* handle : {"/Rotate", "/Resize"})
    EXPECT_TRUE(Shown(sticker + handle)) << handle;
  // Its tick and bin stand in for the hint meanwhile.
  const std::string bar = kEditor + "/Preview/PlacingBar";
  EXPECT_TRUE(Shown(bar));
  EXPECT_FALSE(Shown(kEditor + "/Preview/Hint"));
  EXPECT_EQ(Find(sticker)->GetComponent<engine::Image>()->GetSprite()->GetTexture(),
            editor.overlayTextures[0]);
  KeepAt("editor-sticker-phone", 2);

  Tap(kEditor + "/Parts/TorsoButton");
  Tap(bar + "/Apply");
  EXPECT_FALSE(Find(sticker)->ActiveSelf());
  t->Frames(1);
  EXPECT_FALSE(Shown(bar));
  EXPECT_TRUE(Shown(kEditor + "/Preview/Hint"));
  EXPECT_FALSE(editor.selectedOverlayTexture);
  const engine::Vector4 placed = editor.torsoMaterial->GetVector(ps::kOverlayPosition);
  // A sticker left where it appeared sits on the torso's front in the
  // template's layout.
  EXPECT_NEAR(placed.x, 0.5f, 0.01f);
  EXPECT_GT(placed.y, 0.64f);
  EXPECT_LT(placed.y, 0.87f);
  EXPECT_EQ(editor.torsoMaterial->GetTexture(ps::kAdditionalOverlayTex), editor.overlayTextures[0]);

  // Another sticker, then the bin.
  Tap(Swatch("Stickers", 1));
  // The earlier copy, which no control could reach any more, is gone.
  t->Frames(1);
  ASSERT_EQ(Find(area)->ChildCount(), 1u);
  Tap(bar + "/Delete");
  t->Frames(1);
  EXPECT_FALSE(editor.centralOverlayImage);
  EXPECT_FALSE(editor.selectedOverlayTexture);
}

// The renderer paints again only the rows that changed since its last
// frame into the same framebuffer. Through taps on the palettes and the
// parts, a drag that turns the avatar, a sticker, the switch to the flat
// shirt and back and a palette scrolled, every frame drawn over the last
// is the frame painted whole by a renderer of its own.
TEST_F(EditorScreenTest, EveryFrameDrawnOverTheLastIsTheFramePaintedWhole) {
  OpenEditor();
  TestRenderer whole;
  ASSERT_TRUE(whole.renderer);
  app::RegisterEditorShaders(whole.shaders);
  std::size_t partial = 0;
  const auto check = [&](const std::string& step) {
    Render();
    if (drawing->renderer->LastFrame().rowsRepainted <
        static_cast<std::size_t>(framebuffer->Height())) {
      ++partial;
    }
    engine::Framebuffer fresh(framebuffer->Width(), framebuffer->Height(), {255, 0, 255, 255});
    whole.renderer->Render(*t->runtime, fresh);
    EXPECT_TRUE(std::equal(framebuffer->Pixels().begin(), framebuffer->Pixels().end(),
                           fresh.Pixels().begin()))
        << step;
  };
  check("opened");
  check("nothing changed");
  Tap(Swatch("Colours", 2));
  check("a colour picked");
  Tap(kEditor + "/Parts/TorsoButton");
  check("the torso painted");
  Tap(Swatch("Fabrics", 1));
  Tap(kEditor + "/Parts/LeftArmButton");
  check("a fabric on the left arm");
  const engine::Vector2 from{framebuffer->Width() * 0.3f, framebuffer->Height() * 0.75f};
  driver->Press(from);
  for (int i = 1; i <= 4; ++i) {
    driver->Move(from + engine::Vector2{15.0f * static_cast<float>(i), 0});
    t->Frames(1);
    check("turning, step " + std::to_string(i));
  }
  driver->Release(from + engine::Vector2{60, 0});
  t->Frames(1);
  check("let go");
  Tap(Swatch("Stickers", 0));
  check("a sticker placed");
  Tap(kEditor + "/Parts/TorsoButton");
  Tap(kEditor + "/Preview/PlacingBar/Apply");
  t->Frames(1);
  check("the sticker confirmed");
  const std::string toggle = kEditor + "/Preview/ModelSwitch";
  Tap(toggle + "/Show2D");
  check("the flat shirt");
  Tap(toggle + "/Show3D");
  check("the avatar again");
  const engine::SceneObject* colours = Find(kSheet + "/Colours/Row/Viewport");
  ASSERT_NE(colours, nullptr);
  const std::optional<engine::Vector2> centre = driver->CentreOf(*colours);
  ASSERT_TRUE(centre);
  const engine::Vector2 swatchRow = *centre;
  const float scrolledFrom = Find(Swatch("Colours", 0))->WorldPosition().x;
  driver->Press(swatchRow);
  for (int i = 1; i <= 3; ++i) {
    driver->Move(swatchRow - engine::Vector2{40.0f * static_cast<float>(i), 0});
    t->Frames(1);
    check("a palette scrolled, step " + std::to_string(i));
  }
  driver->Release(swatchRow - engine::Vector2{120, 0});
  t->Frames(30);
  check("the palette settled");
  EXPECT_LT(Find(Swatch("Colours", 0))->WorldPosition().x, scrolledFrom) << "the palette scrolled";
  EXPECT_GT(partial, 8u) << "most frames were drawn over the last";
}

TEST_F(EditorScreenTest, TheSaveControlSavesTheTemplateAndSaysSo) {
  OpenEditor();
  Tap(Swatch("Colours", 2));
  Tap(kEditor + "/Parts/TorsoButton");
  Tap(kEditor + "/TopBar/SaveButton");
  EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "SavedRobloxTemplate.png"));
  ASSERT_EQ(toasts.Messages().size(), 1u);
  EXPECT_EQ(toasts.Messages()[0], app::RobloxTextureSaver::kSavedToast);
}

}  // namespace
}  // namespace wardlux::testing
