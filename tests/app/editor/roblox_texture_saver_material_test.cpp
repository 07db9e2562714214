// The editor's palettes, choosing a fill, selecting a part by its button
// or by a tap on the model, and the materials a selection builds.

#include <gtest/gtest.h>

#include "app/editor/editor_shaders.h"
#include "app/editor/part_shader_properties.h"
#include "app/editor/roblox_texture_saver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/app/editor/editor_scene.h"
#include "tests/support/test_renderer.h"

namespace wardlux::testing {
namespace {

namespace ps = app::part_shader;

// Null stands both for a missing material and for a material without a fill, so a test that must
// tell them apart checks the material first. The pointer is borrowed and is good only while
// something still holds the texture.
const engine::Texture* FillOf(const engine::MaterialPtr& material) {
  return material ? material->GetTexture(ps::kOverlayTex).get() : nullptr;
}

// A plain colour reaches the shader as a 1 x 1 texture in the fill's slot. Since the helper
// returns a value it can only expect, not assert: a larger fill is reported and its first texel
// still returned, and a missing one gives a default colour.
engine::Color32 SoleTexel(const engine::MaterialPtr& material) {
  const engine::Texture* fill = FillOf(material);
  EXPECT_TRUE(fill && fill->Width() == 1 && fill->Height() == 1);
  return fill ? fill->GetPixel(0, 0) : engine::Color32{};
}

// The part must carry a MeshRenderer, as the result of the look-up is used unchecked; the head,
// for one, has none.
engine::MaterialPtr MaterialOf(const engine::SceneObject& part) {
  return part.GetComponent<engine::MeshRenderer>()->GetMaterial();
}

// A fresh scene is opened for each test, so no selection or painted material carries over. These
// tests mostly call the part buttons' handlers directly, which leaves the pointer and the ray out
// of them.
class EditorMaterials : public ::testing::Test {
 protected:
  void SetUp() override { scene.Open(); }

  app::RobloxTextureSaver& Editor() { return *scene.editor; }
  std::size_t InfoLines(std::string_view text) const {
    return scene.t.capture->Count(engine::LogLevel::kInfo, text);
  }

  EditorScene scene;
};

TEST_F(EditorMaterials, ThePalettesShowEveryEntryInListOrderWithColoursOpaque) {
  // The counts are asserted, not expected, because the loops below use list positions to index the
  // buttons.
  ASSERT_EQ(scene.textureContent->Owner().ChildCount(), scene.fabrics.size());
  ASSERT_EQ(scene.colorContent->Owner().ChildCount(), scene.colours.size());
  ASSERT_EQ(scene.overlayContent->Owner().ChildCount(), scene.overlays.size());
  for (std::size_t i = 0; i < scene.fabrics.size(); ++i) {
    // The swatch's picture is the button's second child, so reordering a button's children breaks
    // these look-ups.
    const engine::Image* swatch = scene.TextureButton(i).Child(1)->GetComponent<engine::Image>();
    ASSERT_TRUE(swatch->GetSprite());
    EXPECT_EQ(swatch->GetSprite()->GetTexture(), scene.fabrics[i]);
    const engine::Texture& texture = *scene.fabrics[i];
    // The sprite must span the whole texture, so the swatch shows the full fabric and not a
    // cut-out of it.
    EXPECT_EQ(swatch->GetSprite()->GetRect(),
              (engine::Rect{0, 0, static_cast<float>(texture.Width()),
                            static_cast<float>(texture.Height())}));
    EXPECT_FALSE(EditorScene::MarkerShown(scene.TextureButton(i)));
  }
  for (std::size_t i = 0; i < scene.overlays.size(); ++i) {
    const engine::Image* swatch = scene.OverlayButton(i).Child(1)->GetComponent<engine::Image>();
    EXPECT_EQ(swatch->GetSprite()->GetTexture(), scene.overlays[i]);
  }
  // The second colour has alpha 0.3 in the list.
  const engine::Image* blue = scene.ColorButton(1).Child(1)->GetComponent<engine::Image>();
  EXPECT_EQ(blue->GetColor(), (engine::Color{0, 0, 1, 1}));
  // The same colour is followed to the end: the list's alpha of 0.3 becomes 1 in the selection,
  // and the texel built from it is (0, 0, 255, 255). Were the alpha kept, the fill would let the
  // base through.
  EditorScene::Click(scene.ColorButton(1));
  EXPECT_EQ(Editor().selectedColor, (engine::Color{0, 0, 1, 1}));
  Editor().OnTorsoUIClick();
  EXPECT_EQ(SoleTexel(Editor().torsoMaterial), (engine::Color32{0, 0, 255, 255}));
}

// With nothing chosen, the part still gets a full material. The fill stays switched on, and it is
// the alpha of 0 in its one texel that leaves the base showing.
TEST_F(EditorMaterials, APartSelectedBeforeAnySwatchGetsTransparentBlackTiledOnce) {
  Editor().OnTorsoUIClick();
  engine::MaterialPtr material = MaterialOf(*scene.torso);
  ASSERT_TRUE(material);
  EXPECT_EQ(material->ShaderName(), app::kMaskedColorOrTextureShader);
  // The renderer and the editor's own field hold the same material object, so a later write
  // through either shows on the model.
  EXPECT_EQ(material, Editor().torsoMaterial);
  EXPECT_EQ(SoleTexel(material), (engine::Color32{0, 0, 0, 0}));
  EXPECT_EQ(material->GetFloat(ps::kTileX), 1);
  EXPECT_EQ(material->GetFloat(ps::kTileY), 1);
  EXPECT_EQ(material->GetFloat(ps::kUseTexture), 1);
  EXPECT_EQ(material->GetTexture(ps::kMaskTex), scene.shirtMask);
  EXPECT_EQ(material->GetTexture(ps::kAdditionalOverlayTex), nullptr);
  // The base colour keeps the shader's default.
  EXPECT_EQ(material->GetColor(ps::kBaseColor), engine::Color::White());
  // An empty selection counts as a colour, not as a texture, in the log as in the tiling.
  EXPECT_EQ(InfoLines("Color applied to: Avatar_Torso"), 1u);
}

// A texture repeats 5 times each way and a colour once. The flat material is one object used
// through both rounds, so the colour's round also proves that the 5 left by the texture is put
// back to 1.
TEST_F(EditorMaterials, TheTilingFollowsTheKindOfFillOnThePartAndItsFlatMaterial) {
  struct Case {
    const char* name;
    bool texture;
    float tile;
    const char* line;
  };
  const Case cases[] = {
      {"texture", true, 5, "Texture applied to: Avatar_Torso"},
      {"colour", false, 1, "Color applied to: Avatar_Torso"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorScene::Click(c.texture ? scene.TextureButton(0) : scene.ColorButton(0));
    Editor().OnTorsoUIClick();
    for (const engine::MaterialPtr& material : {Editor().torsoMaterial, scene.torso2D}) {
      EXPECT_EQ(material->GetFloat(ps::kTileX), c.tile);
      EXPECT_EQ(material->GetFloat(ps::kTileY), c.tile);
      // The part and its flat material share one fill texture; it is not built twice.
      EXPECT_EQ(material->GetTexture(ps::kOverlayTex),
                Editor().torsoMaterial->GetTexture(ps::kOverlayTex));
    }
    if (c.texture) {
      EXPECT_EQ(FillOf(Editor().torsoMaterial), scene.fabrics[0].get());
    } else {
      EXPECT_EQ(SoleTexel(Editor().torsoMaterial), (engine::Color32{255, 0, 0, 255}));
    }
    // The log keeps growing over both rounds, but each round looks for its own text, so each count
    // is 1.
    EXPECT_EQ(InfoLines(c.line), 1u);
  }
  // The arms' flat materials were never written.
  EXPECT_FALSE(scene.leftArm2D->GetTexture(ps::kOverlayTex));
  EXPECT_FALSE(scene.rightArm2D->GetTexture(ps::kOverlayTex));
}

// Choosing a swatch only changes what the next selection will paint. It clears the selected
// renderer but leaves the part's material in place, so the left arm must keep the very same object
// while the right arm turns green.
TEST_F(EditorMaterials, ChoosingAFillDeselectsThePartAndAButtonPaintsOnlyItsPart) {
  Editor().OnLeftArmUIClick();
  EXPECT_EQ(Editor().selectedRenderer.Get(), scene.leftArm->GetComponent<engine::MeshRenderer>());
  const engine::MaterialPtr leftBefore = MaterialOf(*scene.leftArm);

  EditorScene::Click(scene.ColorButton(2));
  EXPECT_FALSE(Editor().selectedRenderer);
  EXPECT_EQ(MaterialOf(*scene.leftArm), leftBefore);

  Editor().OnRightArmUIClick();
  EXPECT_EQ(SoleTexel(Editor().rightArmMaterial), (engine::Color32{0, 255, 0, 255}));
  EXPECT_EQ(MaterialOf(*scene.leftArm), leftBefore);
  // A part's material field stays empty until that part is selected.
  EXPECT_FALSE(Editor().torsoMaterial);
  EXPECT_EQ(scene.rightArm2D->GetTexture(ps::kOverlayTex),
            Editor().rightArmMaterial->GetTexture(ps::kOverlayTex));
}

// A null texture and the clear colour are the two values for nothing chosen. Going from colour to
// texture and back to colour checks that each choice resets the other.
TEST_F(EditorMaterials, ATextureAndAColourExcludeEachOther) {
  EditorScene::Click(scene.ColorButton(0));
  EditorScene::Click(scene.TextureButton(1));
  EXPECT_EQ(Editor().selectedTexture, scene.fabrics[1]);
  EXPECT_EQ(Editor().selectedColor, engine::Color::Clear());
  EditorScene::Click(scene.ColorButton(2));
  EXPECT_FALSE(Editor().selectedTexture);
  EXPECT_EQ(Editor().selectedColor, (engine::Color{0, 1, 0, 1}));
}

TEST_F(EditorMaterials, OneMarkerShowsOverTheThreePalettes) {
  std::vector<engine::SceneObject*> all;
  for (std::size_t i = 0; i < scene.fabrics.size(); ++i)
    all.push_back(&scene.TextureButton(i));
  for (std::size_t i = 0; i < scene.colours.size(); ++i)
    all.push_back(&scene.ColorButton(i));
  for (std::size_t i = 0; i < scene.overlays.size(); ++i)
    all.push_back(&scene.OverlayButton(i));
  // Neighbours in this order lie in different palettes, so each click has to clear a marker
  // outside its own palette. The first colour comes twice, to show that a cleared marker can be
  // shown again.
  engine::SceneObject* const order[] = {&scene.TextureButton(2), &scene.ColorButton(0),
                                        &scene.OverlayButton(1), &scene.ColorButton(0),
                                        &scene.TextureButton(0)};
  for (engine::SceneObject* chosen : order) {
    EditorScene::Click(*chosen);
    for (engine::SceneObject* button : all) {
      EXPECT_EQ(EditorScene::MarkerShown(*button), button == chosen)
          << chosen->Path() << " chosen, " << button->Path();
    }
    EXPECT_EQ(Editor().selectedButton.Get(), chosen);
  }
}

// Holding the first material keeps it alive, so the second cannot take its address and the
// comparison means what it says.
TEST_F(EditorMaterials, SelectingThePartAgainBuildsAnotherMaterialThatReplacesTheFirst) {
  Editor().OnTorsoUIClick();
  const engine::MaterialPtr first = Editor().torsoMaterial;
  Editor().OnTorsoUIClick();
  EXPECT_NE(Editor().torsoMaterial, first);
  EXPECT_EQ(MaterialOf(*scene.torso), Editor().torsoMaterial);
  EXPECT_EQ(InfoLines("Color applied to: Avatar_Torso"), 2u);
}

// The name in the method says only which field records the material; the material itself comes
// from the current selection. The picture goes into the main texture, not into the fill's slot.
TEST_F(EditorMaterials, ApplyTextureRecordsTheSelectedPartsMaterialUnderTheNamedPart) {
  const engine::TexturePtr picture = scene.fabrics[2];
  Editor().ApplyTextureToTorso(picture);
  // With no part selected there is no material to take, and the field stays empty.
  EXPECT_FALSE(Editor().torsoMaterial);

  // Whichever part is selected is the one recorded.
  Editor().OnLeftArmUIClick();
  const engine::MaterialPtr leftArm = MaterialOf(*scene.leftArm);
  Editor().ApplyTextureToTorso(picture);
  EXPECT_EQ(Editor().torsoMaterial, leftArm);
  EXPECT_EQ(leftArm->MainTexture(), picture);
  Editor().ApplyTextureToRightArm(scene.fabrics[0]);
  EXPECT_EQ(Editor().rightArmMaterial, leftArm);
  // The left arm's material is now recorded for the torso and the right arm too, so this last
  // picture replaces the one set through the torso.
  EXPECT_EQ(leftArm->MainTexture(), scene.fabrics[0]);
}

// The same scene, driven by presses on the screen, so that the way from the pointer through the
// ray to the part is tested as well.
class EditorTaps : public EditorMaterials {};

TEST_F(EditorTaps, ATapOnAPartSelectsItAndPaintsIt) {
  EditorScene::Click(scene.ColorButton(0));
  scene.driver->TapAt(scene.ScreenPointOf(*scene.leftArm));
  EXPECT_EQ(Editor().selectedRenderer.Get(), scene.leftArm->GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(InfoLines("Selected part: Avatar_Left_Arm"), 1u);
  EXPECT_EQ(InfoLines("Color applied to: Avatar_Left_Arm"), 1u);
  EXPECT_EQ(SoleTexel(Editor().leftArmMaterial), (engine::Color32{255, 0, 0, 255}));
}

// A miss keeps the earlier selection, unlike a hit on a collider without a renderer, which clears
// it.
TEST_F(EditorTaps, ATapThatHitsNothingChangesNothing) {
  Editor().OnRightArmUIClick();
  const engine::MaterialPtr before = MaterialOf(*scene.rightArm);
  scene.driver->TapAt({30, 1970});
  EXPECT_EQ(Editor().selectedRenderer.Get(), scene.rightArm->GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(MaterialOf(*scene.rightArm), before);
  // Selecting by a button does not write this line, so even the right arm's selection above leaves
  // the count at 0.
  EXPECT_EQ(scene.t.capture->CountStartingWith(engine::LogLevel::kInfo, "Selected part: "), 0u);
}

TEST_F(EditorTaps, ATapOnAColliderWithoutARendererOnlyDeselects) {
  Editor().OnRightArmUIClick();
  scene.driver->TapAt(scene.ScreenPointOf(*scene.head));
  EXPECT_FALSE(Editor().selectedRenderer);
  EXPECT_EQ(scene.t.capture->CountStartingWith(engine::LogLevel::kInfo, "Selected part: "), 0u);
  // The one line comes from the button; the tap on the head painted nothing more.
  EXPECT_EQ(InfoLines("Color applied to: Avatar_Right_Arm"), 1u);
}

TEST_F(EditorTaps, APressOnAButtonOverTheModelAlsoSelectsThePartUnderIt) {
  const engine::Vector2 centre = scene.ScreenPointOf(*scene.torso);
  // Asserted first, because the test proves nothing unless the button really is what the press
  // meets on the screen.
  ASSERT_EQ(scene.driver->ObjectAt(centre), scene.t.runtime->FindObject("Canvas/Cover"));
  scene.driver->TapAt(centre);
  EXPECT_EQ(scene.coverClicks, 1);
  EXPECT_EQ(Editor().selectedRenderer.Get(), scene.torso->GetComponent<engine::MeshRenderer>());
  EXPECT_TRUE(Editor().torsoMaterial);
}

// An ad's layer or the consent form lies over the whole app and survives
// scene changes; its close button lying over the torso must not paint it.
TEST_F(EditorTaps, APressOnALayerOverTheAppIsThatLayersAlone) {
  // The counterpart of the cover button's test: there the press goes on to the model, here it must
  // stop at the layer.
  engine::Runtime& runtime = scene.GetRuntime();
  engine::SceneObject& layer = runtime.CreateObject("AdLayer");
  layer.AddComponent<engine::LayoutRect>();
  layer.AddComponent<engine::Canvas>().SetSortingOrder(30000);
  runtime.MarkSurvivesSceneChanges(layer);
  engine::LayoutRect& close = scene.MakeRect(layer, "Close", {300, 300});
  close.Owner().AddComponent<engine::Image>();
  int closed = 0;
  close.Owner().AddComponent<engine::Button>().OnClick().AddListener([&closed] { ++closed; });
  const engine::Vector2 centre = scene.ScreenPointOf(*scene.torso);
  ASSERT_EQ(scene.driver->ObjectAt(centre), &close.Owner());

  scene.driver->TapAt(centre);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Editor().selectedRenderer);
  EXPECT_FALSE(Editor().torsoMaterial);
  // The layer keeps the press from the editor's own button as well as from the model behind it.
  EXPECT_EQ(scene.coverClicks, 0);

  // Once the layer has gone, the same press reaches the torso again,
  // through the editor's own button over it.
  layer.Hide();
  scene.driver->TapAt(centre);
  EXPECT_EQ(scene.coverClicks, 1);
  EXPECT_EQ(Editor().selectedRenderer.Get(), scene.torso->GetComponent<engine::MeshRenderer>());
}

// The pointer stays down over several steps while still near the arm's centre. A ray cast for as
// long as it is held would select the arm again and write the line more than once.
TEST_F(EditorTaps, TheRayIsCastOnlyInTheFrameThePointerWentDown) {
  const engine::Vector2 centre = scene.ScreenPointOf(*scene.leftArm);
  scene.driver->Press(centre);
  scene.driver->Move(centre + engine::Vector2{0, 3});
  scene.driver->Move(centre + engine::Vector2{0, 6});
  scene.driver->Release(centre + engine::Vector2{0, 6});
  EXPECT_EQ(InfoLines("Selected part: Avatar_Left_Arm"), 1u);
}

// The scene is built here and not in the fixture, since the camera must be taken away before the
// scene is opened. Two taps with one error show that the complaint is not repeated.
TEST(EditorWithoutCamera, SaysSoOnceAndSelectsNothing) {
  EditorScene scene;
  scene.configure = [](app::RobloxTextureSaver& editor) { editor.mainCamera = nullptr; };
  scene.Open();
  scene.driver->TapAt(scene.ScreenPointOf(*scene.leftArm));
  scene.driver->TapAt(scene.ScreenPointOf(*scene.leftArm));
  EXPECT_FALSE(scene.editor->selectedRenderer);
  EXPECT_EQ(scene.t.capture->CountStartingWith(engine::LogLevel::kError,
                                               "The editor has no main "
                                               "camera"),
            1u);
}

// A missing shader must not stop the painting: the material keeps the shader's name and its
// properties, and only the drawing falls back. The fill is transparent in both cases, so the white
// base is what is measured: lit, 0.35 + 0.65 * 0.808 is about 0.875, or 223 of 255; unlit, it
// stays at 255.
TEST(EditorShaderLookUp, WithoutThePartShaderThePartIsStillPaintedAndDrawnInPlainColour) {
  struct Case {
    EditorShaders shaders;
    std::uint8_t torsoRed;
    std::size_t errors;
  };
  // Lit by the part shader, the unpainted white base is a shade darker.
  for (const Case& c :
       {Case{EditorShaders::kRegistered, 223, 0}, Case{EditorShaders::kMissing, 255, 2}}) {
    SCOPED_TRACE(c.errors);
    EditorScene scene(c.shaders);
    scene.Open();
    scene.editor->OnTorsoUIClick();
    scene.editor->OnTorsoUIClick();
    const engine::MaterialPtr& torso = scene.editor->torsoMaterial;
    ASSERT_TRUE(torso);
    EXPECT_EQ(torso->ShaderName(), app::kMaskedColorOrTextureShader);
    EXPECT_EQ(torso->GetTexture(ps::kMaskTex), scene.shirtMask);
    EXPECT_EQ(torso->GetFloat(ps::kTileX), 1);

    TestRenderer drawing;
    ASSERT_TRUE(drawing.renderer);
    // The renderer looks shaders up in its own registry, apart from the scene's, so the registered
    // case has to fill this one too.
    if (c.shaders == EditorShaders::kRegistered)
      app::RegisterEditorShaders(drawing.shaders);
    engine::Framebuffer frame(EditorScene::kWidth, EditorScene::kHeight);
    drawing.renderer->Render(*scene.t.runtime, frame);
    // Selecting twice and drawing twice must still give no more than the two errors expected in
    // all.
    drawing.renderer->Render(*scene.t.runtime, frame);
    // Beside the cover, on the torso's front.
    const engine::Color32 front = frame.GetPixel(620, 1000);
    EXPECT_EQ(front.r, c.torsoRed);
    EXPECT_EQ(front.g, c.torsoRed);
    EXPECT_EQ(scene.t.capture->CountStartingWith(engine::LogLevel::kError,
                                                 "No shader named \"Custom/"
                                                 "MaskedColorOrTextureShader\" is registered;"),
              c.errors);
  }
}

}  // namespace
}  // namespace wardlux::testing
