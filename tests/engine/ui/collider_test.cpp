// Box colliders: a ray from the camera hits the nearest box, boxes move,
// turn and scale with their objects, hidden ones are not hit; and the event
// system's per-object press and release on colliders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/box_collider.h"
#include "engine/ui/camera.h"
#include "engine/ui/collider_pointer_handler.h"
#include "engine/ui/collider_raycast.h"
#include "tests/engine/ui/pointer_probe.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

using ::testing::ElementsAre;

class ColliderProbe : public engine::ComponentOf<ColliderProbe>,
                      public engine::ColliderPointerHandler {
 public:
  ColliderProbe(EventJournal journal, std::string label)
      : journal_(std::move(journal)), label_(std::move(label)) {}
  void OnColliderPointerDown(const engine::ColliderPointerEvent& event) override {
    journal_->push_back(label_ + ".down");
    last = event;
  }
  void OnColliderPointerUp(const engine::ColliderPointerEvent& event) override {
    journal_->push_back(label_ + ".up");
    last = event;
  }
  engine::ColliderPointerEvent last;

 private:
  EventJournal journal_;
  std::string label_;
};

class Colliders : public ::testing::Test {
 protected:
  Colliders() {
    engine::SceneObject& object = ui.t.runtime->CreateObject("Camera");
    camera = &object.AddComponent<engine::Camera>();
    camera->SetRole(engine::CameraRole::kMain);
  }

  engine::SceneObject& MakeBox(std::string name, engine::Vector3 position) {
    engine::SceneObject& object = ui.t.runtime->CreateObject(std::move(name));
    object.SetLocalPosition(position);
    object.AddComponent<engine::BoxCollider>();
    return object;
  }

  std::optional<engine::RaycastHit> CastThrough(engine::Vector2 screen) {
    return engine::RaycastColliders(ui.GetRuntime(), camera->ScreenPointToRay(screen));
  }

  UiFixture ui;
  engine::Camera* camera = nullptr;
};

TEST_F(Colliders, TheRayHitsTheNearerOfTwoBoxes) {
  engine::SceneObject& far = MakeBox("Far", {0, 0, 10});
  engine::SceneObject& near = MakeBox("Near", {0, 0, 5});
  std::optional<engine::RaycastHit> hit = CastThrough({500, 1000});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &near);
  // Distances count from the ray's origin on the near plane, 0.3 ahead.
  EXPECT_NEAR(hit->distance, 4.2f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);

  near.Hide();
  hit = CastThrough({500, 1000});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &far);
  EXPECT_NEAR(hit->distance, 9.2f, 1e-4f);

  EXPECT_FALSE(engine::RaycastColliders(ui.GetRuntime(), camera->ScreenPointToRay({500, 1000}), 9));
  EXPECT_FALSE(CastThrough({0, 0}));
}

TEST_F(Colliders, BoxesMoveTurnAndScaleWithTheirObjects) {
  engine::SceneObject& box = MakeBox("Box", {0, 0, 10});
  box.SetLocalScale({1, 1, 4});
  std::optional<engine::RaycastHit> hit = CastThrough({500, 1000});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 8, 1e-4f);

  // Turned a quarter about y, the long side lies across the view.
  box.SetLocalRotation(engine::Quaternion::AngleAxis(90, {0, 1, 0}));
  hit = CastThrough({500, 1000});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 9.5f, 1e-4f);

  box.GetComponent<engine::BoxCollider>()->SetCenter({0, 3, 0});
  EXPECT_FALSE(CastThrough({500, 1000}));
  // Behind the camera nothing is hit.
  box.SetLocalPosition({0, -3, -10});
  EXPECT_FALSE(CastThrough({500, 1000}));
}

TEST_F(Colliders, ThePressedObjectHearsTheReleaseWhereverThePointerIsThen) {
  EventJournal journal = MakeEventJournal();
  MakeBox("Model", {0, 0, 10}).AddComponent<ColliderProbe>(journal, "model");
  // A UI widget over the model does not stop the ray.
  engine::Canvas& canvas = ui.MakeCanvas();
  ui.MakeImage(canvas.Owner(), "Button", {200, 200});

  ui.Press({500, 1000});
  ui.Move({900, 100});
  ui.Release({900, 100});
  ui.Tap({50, 50});  // misses the model: nothing
  EXPECT_THAT(*journal, ElementsAre("model.down", "model.up"));
}

TEST_F(Colliders, ThePressCarriesWhereTheRayMetTheCollider) {
  EventJournal journal = MakeEventJournal();
  engine::SceneObject& model = MakeBox("Model", {0, 0, 10});
  auto& probe = model.AddComponent<ColliderProbe>(journal, "model");
  ui.Press({500, 1000});
  EXPECT_NEAR(probe.last.hitPoint.z, 9.5f, 1e-4f);
  EXPECT_NEAR(probe.last.distance, 9.2f, 1e-4f);
  EXPECT_EQ(probe.last.position, engine::Vector2(500, 1000));
}

}  // namespace
}  // namespace wardlux::testing
