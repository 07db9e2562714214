// The frame's layout passes: a tree is laid out only when something in it
// changed (so a step's read and the late pass do not lay out a tree that
// nothing changed in, this frame or since an earlier one), and every kind
// of change made after a step's read is still in the layout the late pass
// leaves for drawing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/media/sprite.h"
#include "engine/ui/camera.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

// Counts the layout passes over its tree, each of which arranges it once.
class PassCounter final : public engine::ComponentOf<PassCounter, engine::LayoutGroup> {
 public:
  int passes = 0;
  void Arrange(engine::LayoutRect&) override { ++passes; }
  float PreferredSize(engine::LayoutRect&, int) override { return 0; }
};

// Reads a size in its step, as a scroll view reads its content's, and then
// does what the test asks once.
class Reader final : public engine::ComponentOf<Reader> {
 public:
  engine::LayoutRect* watched = nullptr;
  std::function<void()> afterRead;

 protected:
  void OnFrame() override {
    if (watched)
      (void)watched->Size();
    if (afterRead) {
      std::function<void()> once = std::move(afterRead);
      afterRead = nullptr;
      once();
    }
  }
};

class LayoutPassTest : public ::testing::Test {
 protected:
  LayoutPassTest() {
    canvas = &ui.MakeCanvas();
    content = &ui.MakeRect(canvas->Owner(), "Content", {400, 0});
    content->SetPivot({0.5f, 1});
    content->Owner().AddComponent<engine::VerticalLayoutGroup>();
    content->Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::FitMode::kPreferredSize);
    for (int i = 0; i < 3; ++i)
      rows[i] = &ui.MakeRect(content->Owner(), "Row" + std::to_string(i), {400, 100});
    counter = &ui.MakeRect(canvas->Owner(), "Counter", {1, 1}).Owner().AddComponent<PassCounter>();
    reader = &ui.t.runtime->CreateObject("Reader").AddComponent<Reader>();
    reader->watched = content;
    ui.Frame();
    ui.Frame();
  }

  // How far below the content's top edge `rect` begins, as the layout
  // last left it.
  float Offset(const engine::LayoutRect& rect) const {
    return content->WorldCorners()[1].y - rect.WorldCorners()[1].y;
  }

  // Runs one frame in which `change` is made after the step's read, and
  // returns what `look` sees in a late hook after the UI's, where the
  // renderer draws.
  float SeenWhenDrawn(std::function<void()> change, std::function<float()> look) {
    float seen = -1;
    const int hook = ui.t.runtime->AddFrameHook(engine::FramePhase::kLate, [&] { seen = look(); });
    reader->afterRead = std::move(change);
    ui.Frame();
    ui.t.runtime->RemoveFrameHook(hook);
    return seen;
  }

  UiFixture ui;
  engine::Canvas* canvas = nullptr;
  engine::LayoutRect* content = nullptr;
  engine::LayoutRect* rows[3] = {};
  PassCounter* counter = nullptr;
  Reader* reader = nullptr;
};

TEST_F(LayoutPassTest, ATreeNothingChangedInIsNotLaidOutAgain) {
  // Frames in which the step reads the tree and nothing changes: no pass,
  // neither for the read nor late.
  const int before = counter->passes;
  for (int i = 0; i < 5; ++i)
    ui.Frame();
  EXPECT_EQ(counter->passes - before, 0);
  // Moving the content, as scrolling does, needs none either.
  content->SetAnchoredPosition({0, 250});
  ui.Frame();
  EXPECT_EQ(counter->passes - before, 0);

  // A setter after the read brings the late pass back, once.
  const int then = counter->passes;
  SeenWhenDrawn([&] { rows[0]->SetSizeDelta({400, 150}); }, [] { return 0.0f; });
  EXPECT_EQ(counter->passes - then, 1);
  EXPECT_FLOAT_EQ(content->Height(), 350);
}

TEST_F(LayoutPassTest, ChangesOfTheTreeAfterTheReadAreDrawnInTheSameFrame) {
  EXPECT_FLOAT_EQ(Offset(*rows[1]), 100);
  EXPECT_FLOAT_EQ(SeenWhenDrawn([&] { rows[0]->Owner().Hide(); }, [&] { return Offset(*rows[1]); }),
                  0);
  EXPECT_FLOAT_EQ(SeenWhenDrawn([&] { rows[0]->Owner().Show(); }, [&] { return Offset(*rows[1]); }),
                  100);
  EXPECT_FLOAT_EQ(SeenWhenDrawn([&] { rows[2]->Owner().SetAsFirstSibling(); },
                                [&] { return Offset(*rows[1]); }),
                  200);
  EXPECT_FLOAT_EQ(SeenWhenDrawn([&] { rows[2]->Owner().SetParent(&canvas->Owner()); },
                                [&] { return Offset(*rows[1]); }),
                  100);
  EXPECT_FLOAT_EQ(
      SeenWhenDrawn([&] { ui.t.runtime->Instantiate(rows[0]->Owner(), &content->Owner()); },
                    [&] { return content->Height(); }),
      300);
}

TEST_F(LayoutPassTest, APictureOfAnotherSizeIsFittedInTheSameFrame) {
  engine::LayoutRect& icon = ui.MakeImage(canvas->Owner(), "Icon", {10, 10});
  engine::ContentSizeFitter& fitter = icon.Owner().AddComponent<engine::ContentSizeFitter>();
  fitter.SetHorizontalFit(engine::FitMode::kPreferredSize);
  fitter.SetVerticalFit(engine::FitMode::kPreferredSize);
  engine::Image& image = *icon.Owner().GetComponent<engine::Image>();
  image.SetSprite(
      engine::Sprite::WholeTexture(engine::Texture::Create(40, 30).Value(), {0.5f, 0.5f}));
  ui.Frame();
  reader->watched = &icon;
  ui.Frame();
  EXPECT_FLOAT_EQ(icon.Width(), 40);
  engine::SpritePtr wider =
      engine::Sprite::WholeTexture(engine::Texture::Create(64, 30).Value(), {0.5f, 0.5f});
  EXPECT_FLOAT_EQ(SeenWhenDrawn([&] { image.SetSprite(wider); }, [&] { return icon.Width(); }), 64);
}

TEST_F(LayoutPassTest, ACameraCanvasFollowsItsCameraInTheSameFrame) {
  engine::SceneObject& eye = ui.t.runtime->CreateObject("Camera");
  eye.SetLocalPosition({0, 0, -10});
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.SetProjection(engine::Projection::kOrthographic);
  canvas->SetRenderMode(engine::CanvasRenderMode::kCamera);
  canvas->SetWorldCamera(&camera);
  canvas->SetPlaneDistance(5);
  ui.Frame();
  engine::LayoutRect& root = *canvas->Owner().GetComponent<engine::LayoutRect>();
  EXPECT_FLOAT_EQ(root.WorldPosition().x, 0);
  EXPECT_FLOAT_EQ(SeenWhenDrawn(
                      [&] {
                        eye.SetLocalPosition({3, 0, -10});
                      },
                      [&] { return root.WorldPosition().x; }),
                  3);
}

}  // namespace
}  // namespace wardlux::testing
