// The overlay picture: its placement image, confirming its placement into
// the part materials, deleting it, and the faults of a badly authored
// screen.

#include <gtest/gtest.h>

#include "app/editor/part_shader_properties.h"
#include "app/editor/roblox_texture_saver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/app/editor/editor_scene.h"

namespace wardlux::testing {
namespace {

namespace ps = app::part_shader;

// Log texts the editor is expected to write, held here word for word because the tests count log
// lines by text. A changed wording in the editor turns these counts to zero. This one reports that
// no body part is selected to take the overlay.
constexpr const char* kNoPart = "Нет выбранной части тела для применения наложения.";
// Expected when a confirm finds no copy of the overlay picture on the screen.
constexpr const char* kNoImage = "Нет дублированного центрального изображения для применения.";
// Expected when a confirm has a copy on the screen but the overlay choice is already cleared.
constexpr const char* kNoOverlay = "Текстура наложения не выбрана.";
// The same text serves for a missing template and for a missing parent, so it cannot tell which of
// the two is absent.
constexpr const char* kNotConfigured =
    "CentralOverlayImagePrefab или CentralOverlayParent не назначены в Inspector!";
constexpr const char* kNoImageComponent =
    "Префаб CentralOverlayImagePrefab не содержит компонента Image!";
constexpr const char* kNotInCanvas = "Центральное наложение не находится внутри Canvas!";

// Placements use only x and y, so z and w must be exactly zero. A failure is reported at the lines
// in here, not at the caller's line.
void ExpectVector(const engine::Vector4& got, float x, float y) {
  EXPECT_FLOAT_EQ(got.x, x);
  EXPECT_FLOAT_EQ(got.y, y);
  EXPECT_EQ(got.z, 0);
  EXPECT_EQ(got.w, 0);
}

// Opens the whole editor scene before each test. The tests drive it through button clicks and the
// editor's own handlers, then read the result from the editor's fields, the part and flat
// materials and the captured log.
class EditorOverlay : public ::testing::Test {
 protected:
  void SetUp() override { scene.Open(); }
  app::RobloxTextureSaver& Editor() { return *scene.editor; }
  // Dereferences the current copy, so call it only after an overlay click has made one and before
  // a delete clears the field. It looks the copy up anew each time, which matters because another
  // overlay click replaces the object.
  engine::SceneObject& Copy() { return *Editor().centralOverlayImage; }
  engine::LayoutRect& CopyRect() { return *Copy().GetComponent<engine::LayoutRect>(); }
  std::size_t Lines(engine::LogLevel level, std::string_view text) const {
    return scene.t.capture->Count(level, text);
  }

  EditorScene scene;
};

// The torso is clicked first on purpose, to show that choosing an overlay drops the selected part.
// Tests that want a placement applied therefore click the overlay first and the part second.
TEST_F(EditorOverlay, ChoosingAnOverlayShowsItAtTheCentreWithItsHandles) {
  Editor().OnTorsoUIClick();
  EditorScene::Click(scene.OverlayButton(0));
  EXPECT_FALSE(Editor().selectedRenderer);
  EXPECT_EQ(Editor().selectedOverlayTexture, scene.overlays[0]);
  EXPECT_TRUE(EditorScene::MarkerShown(scene.OverlayButton(0)));
  ASSERT_TRUE(Editor().centralOverlayImage);
  EXPECT_EQ(Copy().Parent(), &scene.overlayArea->Owner());
  EXPECT_EQ(CopyRect().LocalPosition(), (engine::Vector3{0, 0, 0}));
  // Local zero is the middle of the parent area, here (500, 1000). That fits a screen of 1000 by
  // 2000 units, which the share calculations further down also rest on.
  const engine::Vector3 centre = CopyRect().WorldPosition();
  EXPECT_FLOAT_EQ(centre.x, 500);
  EXPECT_FLOAT_EQ(centre.y, 1000);
  const engine::Image* image = Copy().GetComponent<engine::Image>();
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->GetTexture(), scene.overlays[0]);
  EXPECT_EQ(image->GetSprite()->GetRect(), (engine::Rect{0, 0, 8, 4}));
  EXPECT_EQ(image->GetSprite()->Pivot(), (engine::Vector2{0.5f, 0.5f}));
  // The handles must be active on the copy, or the user could not turn or resize it.
  EXPECT_TRUE(Copy().FindChild("Rotate")->ActiveSelf());
  EXPECT_TRUE(Copy().FindChild("Resize")->ActiveSelf());
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Overlay image duplicated to center."), 1u);
}

TEST_F(EditorOverlay, AnotherOverlayTakesThePlaceOfTheEarlierCopy) {
  EditorScene::Click(scene.OverlayButton(0));
  // This reference goes false once the object is destroyed, which is how the test sees that the
  // first copy is really gone and not just hidden.
  engine::Ref<engine::SceneObject> first = Editor().centralOverlayImage;
  EditorScene::Click(scene.OverlayButton(1));
  // Runs a frame before counting, so the checks hold even if destruction takes effect only at the
  // end of a frame.
  scene.t.Frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(scene.OverlayCopies(), 1u);
  EXPECT_EQ(Copy().GetComponent<engine::Image>()->GetSprite()->GetTexture(), scene.overlays[1]);
  // And after a confirm has hidden it, the hidden copy goes as well.
  Editor().OnConfirmOverlay();
  // The hidden copy still exists at this point. The click must replace it with an active one,
  // leaving one copy in all.
  EditorScene::Click(scene.OverlayButton(0));
  scene.t.Frames(1);
  EXPECT_EQ(scene.OverlayCopies(), 1u);
  EXPECT_TRUE(Copy().ActiveSelf());
}

// The overlay click has dropped the torso, so the confirm has no target. It warns and writes no
// placement, yet still hides the copy and clears the choice as a successful confirm does.
TEST_F(EditorOverlay, ConfirmingWithNoPartSelectedStillHidesTheImageAndClearsTheChoice) {
  Editor().OnTorsoUIClick();
  const engine::MaterialPtr torso = Editor().torsoMaterial;
  EditorScene::Click(scene.OverlayButton(0));
  Editor().OnConfirmOverlay();
  EXPECT_EQ(Lines(engine::LogLevel::kWarning, kNoPart), 1u);
  EXPECT_FALSE(Copy().ActiveSelf());
  EXPECT_FALSE(Editor().selectedOverlayTexture);
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Overlay confirmed and central overlay image hidden."),
            1u);
  // The same pointer as before means no new material was built, and the scale of (0, 0) is the
  // default placement, left unwritten.
  EXPECT_EQ(Editor().torsoMaterial, torso);
  ExpectVector(torso->GetVector(ps::kOverlayScale), 0, 0);
  EXPECT_EQ(scene.torso2D->GetTexture(ps::kOverlayTex), torso->GetTexture(ps::kOverlayTex));
  ExpectVector(scene.torso2D->GetVector(ps::kOverlayScale), 0, 0);
}

// The opposite gap to the test above: a part is selected but there is no copy to read a placement
// from, so the scale stays at its default.
TEST_F(EditorOverlay, ConfirmingWithoutAnImageSaysSo) {
  Editor().OnTorsoUIClick();
  Editor().OnConfirmOverlay();
  EXPECT_EQ(Lines(engine::LogLevel::kWarning, kNoImage), 1u);
  ExpectVector(Editor().torsoMaterial->GetVector(ps::kOverlayScale), 0, 0);
}

TEST_F(EditorOverlay, ACentredOverlayIsPlacedAtTheMiddleWithItsSizeAsAShareOfTheScreen) {
  EditorScene::Click(scene.OverlayButton(0));
  // Clicking the part after the overlay does two things: it rebuilds the torso material with the
  // overlay in it and leaves the torso selected for the confirm.
  Editor().OnTorsoUIClick();
  // The rebuilt material carries the overlay with the default placement.
  EXPECT_EQ(Editor().torsoMaterial->GetTexture(ps::kAdditionalOverlayTex), scene.overlays[0]);
  ExpectVector(Editor().torsoMaterial->GetVector(ps::kOverlayScale), 0, 0);
  // The rectangle's own scale is not part of the size.
  CopyRect().SetLocalScale({2, 3, 1});
  // Position is the copy's centre as a share of the screen: 500 / 1000 and 1000 / 2000 give (0.5,
  // 0.5). A size of 200 by 100 gives 200 / 1000 = 0.2 and 100 / 2000 = 0.05. Had the local scale
  // of (2, 3) counted, the result would be (0.4, 0.15).
  Editor().OnConfirmOverlay();
  const engine::MaterialPtr& torso = Editor().torsoMaterial;
  // The placement goes to two materials, the one on the body part and the flat one, and they must
  // agree.
  for (const engine::MaterialPtr& material : {torso, scene.torso2D}) {
    ExpectVector(material->GetVector(ps::kOverlayPosition), 0.5f, 0.5f);
    ExpectVector(material->GetVector(ps::kOverlayScale), 0.2f, 0.05f);
    EXPECT_EQ(material->GetFloat(ps::kOverlayRotation), 0);
  }
  // The two materials hold the picture under different properties: the part's under
  // kAdditionalOverlayTex, the flat one's under kOverlayTex.
  EXPECT_EQ(torso->GetTexture(ps::kAdditionalOverlayTex), scene.overlays[0]);
  EXPECT_EQ(scene.torso2D->GetTexture(ps::kOverlayTex), scene.overlays[0]);
  // Only the selected part may change, so the left arm's flat material keeps no picture and a zero
  // scale.
  EXPECT_FALSE(scene.leftArm2D->GetTexture(ps::kOverlayTex));
  ExpectVector(scene.leftArm2D->GetVector(ps::kOverlayScale), 0, 0);
  EXPECT_EQ(Lines(engine::LogLevel::kInfo,
                  "Overlay applied to Avatar_Torso with Position: (0.50, 0.50), Scale: (0.20, "
                  "0.05), Rotation: 0"),
            1u);
}

// Offsets are from the centre: 0.5 + 250 / 1000 = 0.75 and 0.5 - 500 / 2000 = 0.25. The size gives
// 400 / 1000 = 0.4 and 200 / 2000 = 0.1. The rotation is passed on in the unit it was set in, and
// turning the copy does not alter its measured size.
TEST_F(EditorOverlay, AMovedAndTurnedOverlayGivesItsPlaceAndTurn) {
  EditorScene::Click(scene.OverlayButton(1));
  Editor().OnLeftArmUIClick();
  CopyRect().SetLocalPosition({250, -500, 0});
  CopyRect().SetLocalRotationZ(30);
  CopyRect().SetSize({400, 200});
  Editor().OnConfirmOverlay();
  const engine::MaterialPtr& arm = Editor().leftArmMaterial;
  ExpectVector(arm->GetVector(ps::kOverlayPosition), 0.75f, 0.25f);
  ExpectVector(arm->GetVector(ps::kOverlayScale), 0.4f, 0.1f);
  EXPECT_NEAR(arm->GetFloat(ps::kOverlayRotation), 30, 1e-3f);
  EXPECT_EQ(scene.leftArm2D->GetTexture(ps::kOverlayTex), scene.overlays[1]);
  ExpectVector(scene.leftArm2D->GetVector(ps::kOverlayPosition), 0.75f, 0.25f);
  EXPECT_FALSE(scene.torso2D->GetTexture(ps::kOverlayTex));
}

TEST_F(EditorOverlay, ConfirmingAgainWritesThePlacementAgainWithNoOverlayChosen) {
  EditorScene::Click(scene.OverlayButton(0));
  Editor().OnTorsoUIClick();
  Editor().OnConfirmOverlay();
  CopyRect().SetLocalPosition({-250, 0, 0});
  Editor().OnConfirmOverlay();
  EXPECT_EQ(Lines(engine::LogLevel::kWarning, kNoOverlay), 1u);
  ExpectVector(Editor().torsoMaterial->GetVector(ps::kOverlayPosition), 0.25f, 0.5f);
  // The part keeps the overlay it had; the flat material has no picture left.
  EXPECT_EQ(Editor().torsoMaterial->GetTexture(ps::kAdditionalOverlayTex), scene.overlays[0]);
  // The property is still there but holds null, so the second confirm wrote the cleared choice
  // over the earlier picture.
  EXPECT_TRUE(scene.torso2D->HasProperty(ps::kOverlayTex));
  EXPECT_FALSE(scene.torso2D->GetTexture(ps::kOverlayTex));
  ExpectVector(scene.torso2D->GetVector(ps::kOverlayPosition), 0.25f, 0.5f);
}

// Delete works on the copy and the choice alone. The part keeps the same material object and the
// overlay built into it.
TEST_F(EditorOverlay, DeletingDestroysTheImageAndLeavesTheMaterials) {
  EditorScene::Click(scene.OverlayButton(0));
  Editor().OnTorsoUIClick();
  const engine::MaterialPtr torso = Editor().torsoMaterial;
  Editor().OnDeleteOverlay();
  EXPECT_FALSE(Editor().centralOverlayImage);
  EXPECT_FALSE(Editor().selectedOverlayTexture);
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Overlay deleted and central overlay image destroyed."),
            1u);
  scene.t.Frames(1);
  EXPECT_EQ(scene.OverlayCopies(), 0u);
  EXPECT_EQ(Editor().torsoMaterial, torso);
  EXPECT_EQ(torso->GetTexture(ps::kAdditionalOverlayTex), scene.overlays[0]);
  // Deleting with nothing shown only clears the choice.
  Editor().OnDeleteOverlay();
  // The message is logged on the second call too, although there was no image left to destroy.
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Overlay deleted and central overlay image destroyed."),
            2u);
}

// Each pass removes one of the two references through configure, which has to be set before Open.
// The click logs the error and makes no copy, but the chosen texture is still recorded.
TEST(EditorOverlayAuthoring, WithoutTheTemplateOrItsParentNothingIsShown) {
  for (bool withoutTemplate : {true, false}) {
    SCOPED_TRACE(withoutTemplate);
    EditorScene scene;
    scene.configure = [withoutTemplate](app::RobloxTextureSaver& editor) {
      if (withoutTemplate) {
        editor.centralOverlayImagePrefab = nullptr;
      } else {
        editor.centralOverlayParent = nullptr;
      }
    };
    scene.Open();
    EditorScene::Click(scene.OverlayButton(0));
    EXPECT_EQ(scene.t.capture->Count(engine::LogLevel::kError, kNotConfigured), 1u);
    EXPECT_FALSE(scene.editor->centralOverlayImage);
    EXPECT_EQ(scene.editor->selectedOverlayTexture, scene.overlays[0]);
    EXPECT_EQ(scene.OverlayCopies(), 0u);
  }
}

// A missing Image component is logged as an error but does not stop the copying. The hidden child
// of the template must come out active in the copy, as the handles of a complete template do.
TEST(EditorOverlayAuthoring, ATemplateWithoutAnImageIsStillShownWithItsHandles) {
  EditorScene scene;
  scene.configure = [](app::RobloxTextureSaver& editor) {
    engine::SceneObject& bare = editor.Owner().GetScene()->CreateTemplate("BareOverlay");
    bare.AddComponent<engine::LayoutRect>();
    bare.CreateChild("Handle").Hide();
    editor.centralOverlayImagePrefab = &bare;
  };
  scene.Open();
  EditorScene::Click(scene.OverlayButton(0));
  EXPECT_EQ(scene.t.capture->Count(engine::LogLevel::kError, kNoImageComponent), 1u);
  ASSERT_TRUE(scene.editor->centralOverlayImage);
  EXPECT_TRUE(scene.editor->centralOverlayImage->FindChild("Handle")->ActiveSelf());
  EXPECT_EQ(scene.t.capture->Count(engine::LogLevel::kInfo, "Overlay image duplicated to center."),
            1u);
}

// The parent sits under a root object with no Canvas above it, so there is no screen to take
// shares of. The confirm logs the error and leaves the scale at zero, but still hides the copy.
TEST(EditorOverlayAuthoring, AnOverlayOutsideAnyCanvasIsNotApplied) {
  EditorScene scene;
  scene.configure = [](app::RobloxTextureSaver& editor) {
    engine::SceneObject& loose = editor.Owner().GetScene()->CreateRoot("Loose");
    editor.centralOverlayParent = &loose.AddComponent<engine::LayoutRect>();
  };
  scene.Open();
  EditorScene::Click(scene.OverlayButton(0));
  scene.editor->OnTorsoUIClick();
  scene.editor->OnConfirmOverlay();
  EXPECT_EQ(scene.t.capture->Count(engine::LogLevel::kError, kNotInCanvas), 1u);
  ExpectVector(scene.editor->torsoMaterial->GetVector(app::part_shader::kOverlayScale), 0, 0);
  EXPECT_FALSE(scene.editor->centralOverlayImage->ActiveSelf());
}

// With the canvas drawn by a camera, the placement must match what the same offsets give without
// one: 0.5 - 250 / 1000 = 0.25 and 0.5 + 500 / 2000 = 0.75. The position is compared within 1e-4
// here, not by float equality.
TEST(EditorOverlayAuthoring, OnACanvasDrawnThroughACameraTheShareIsOfTheScreenToo) {
  EditorScene scene;
  scene.configure = [](app::RobloxTextureSaver& editor) {
    engine::Scene& own = *editor.Owner().GetScene();
    engine::SceneObject& uiCamera = own.CreateRoot("UiCamera");
    uiCamera.SetLocalPosition({0, 0, -500});
    engine::Camera& camera = uiCamera.AddComponent<engine::Camera>();
    engine::Canvas& canvas = *own.Find("Canvas")->GetComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::kCamera);
    canvas.SetWorldCamera(&camera);
  };
  scene.Open();
  EditorScene::Click(scene.OverlayButton(0));
  scene.editor->OnTorsoUIClick();
  scene.editor->centralOverlayImage->GetComponent<engine::LayoutRect>()->SetLocalPosition(
      {-250, 500, 0});
  scene.editor->OnConfirmOverlay();
  const engine::MaterialPtr& torso = scene.editor->torsoMaterial;
  const engine::Vector4 position = torso->GetVector(app::part_shader::kOverlayPosition);
  EXPECT_NEAR(position.x, 0.25f, 1e-4f);
  EXPECT_NEAR(position.y, 0.75f, 1e-4f);
  ExpectVector(torso->GetVector(app::part_shader::kOverlayScale), 0.2f, 0.05f);
}

}  // namespace
}  // namespace wardlux::testing
