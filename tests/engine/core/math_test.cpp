// Vector components by axis, rotations and transforms: Euler angles in the
// z, x, y order, and world positions through parents.

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/quaternion.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// Checks vector, quaternion and matrix arithmetic against values worked out by hand, then the same
// arithmetic through a parent and child in a scene. Rotation and transform results are compared to
// within 0.001 per component, as they carry rounding error; plain indexing is compared exactly.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(Math, VectorsReadAndWriteTheirComponentsByAxis) {
  engine::Vector2 flat{1, 2};
  flat[1] = 5;
  EXPECT_EQ(flat, (engine::Vector2{1, 5}));
  EXPECT_EQ(std::as_const(flat)[0], 1);
  engine::Vector3 deep{1, 2, 3};
  deep[2] = 7;
  EXPECT_EQ(deep, (engine::Vector3{1, 2, 7}));
  EXPECT_EQ(std::as_const(deep)[1], 2);
}

TEST(Math, EulerAnglesRoundTrip) {
  // Angles must come back as given, so 270 and 350 may not return as -90 and -10.
  const engine::Vector3 cases[] = {
      {0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 90.5f, 0}};
  for (engine::Vector3 angles : cases) {
    ExpectNear(engine::Quaternion::Euler(angles).EulerAngles(), angles);
  }
}

TEST(Math, RotationTurnsVectorsCounterClockwiseAboutTheAxis) {
  ExpectNear(engine::Quaternion::AngleAxis(90, {0, 0, 1}) * engine::Vector3{1, 0, 0}, {0, 1, 0});
  ExpectNear(engine::Quaternion::AngleAxis(90, {0, 1, 0}) * engine::Vector3{0, 0, 1}, {1, 0, 0});
}

TEST(Math, InverseUndoesATransform) {
  engine::Matrix4x4 m =
      engine::Matrix4x4::TRS({1, 2, 3}, engine::Quaternion::Euler(10, 20, 30), {2, 3, 4});
  ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint({5, -6, 7})), {5, -6, 7});
}

TEST(Math, WorldPositionAndRotationGoThroughParents) {
  TestRuntime t;
  engine::SceneObject* child = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) {
    engine::SceneObject& parent = s.CreateRoot("P");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(engine::Quaternion::AngleAxis(90, {0, 0, 1}));
    parent.SetLocalScale({2, 2, 2});
    child = &parent.CreateChild("C");
    child->SetLocalPosition({1, 0, 0});
  });
  // The local (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 2, 0) and moved by the parent to
  // (10, 2, 0).
  ExpectNear(child->WorldPosition(), {10, 2, 0});
  // The setter has to work back through the parent: the local position becomes (0, 5, 0).
  child->SetWorldPosition({0, 0, 0});
  ExpectNear(child->WorldPosition(), {0, 0, 0});
  child->SetWorldRotation(engine::Quaternion::AngleAxis(30, {0, 1, 0}));
  ExpectNear(child->WorldRotation().EulerAngles(), {0, 30, 0});
  // The child is turned only about y, so its own y axis is also the world's and 30 + 100 gives
  // 130.
  child->Rotate({0, 1, 0}, 100);
  ExpectNear(child->WorldRotation().EulerAngles(), {0, 130, 0});
}

}  // namespace
}  // namespace wardlux::testing
