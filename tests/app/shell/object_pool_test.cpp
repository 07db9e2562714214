// The object pool: a copy made at the top level when nothing is queued,
// the copy returned longest ago handed out next and activated, and copies
// returned twice or destroyed while queued not handed out wrongly.

#include <gtest/gtest.h>

#include "app/shell/object_pool.h"
#include "app/shell/pooled_object.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

struct PoolScene {
  PoolScene() {
    t.OpenSceneBuiltBy([this](engine::Scene& scene) {
      engine::SceneObject& holder = scene.CreateRoot("Holder");
      pool = &holder.AddComponent<app::ObjectPool>();
      engine::SceneObject& prefab = scene.CreateTemplate("Bubble");
      prefab.AddComponent<app::PooledObject>().pool = pool;
      // Copies keep this state when they are first made.
      prefab.SetActive(false);
      pool->prefab = &prefab;
    });
  }
  TestRuntime t;
  app::ObjectPool* pool = nullptr;
};

TEST(ObjectPool, AnEmptyPoolMakesACopyAtTheTopLevelAsTheTemplateHasIt) {
  PoolScene s;
  engine::SceneObject* copy = s.pool->GetObject();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_EQ(copy->GetScene(), s.t.runtime->ActiveScene());
  EXPECT_EQ(copy->Name(), "Bubble");
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_NE(s.pool->GetObject(), copy);
}

TEST(ObjectPool, AReturnedCopyIsHandedOutAgainActivatedOldestFirst) {
  PoolScene s;
  engine::SceneObject* first = s.pool->GetObject();
  engine::SceneObject* second = s.pool->GetObject();
  first->SetActive(true);
  second->SetActive(true);
  s.pool->ReturnObject(*second);
  // Its own control gives the other one back.
  first->GetComponent<app::PooledObject>()->ReturnToPool();
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());
  EXPECT_EQ(s.pool->QueuedCount(), 2u);

  EXPECT_EQ(s.pool->GetObject(), second);
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_EQ(s.pool->GetObject(), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(s.pool->QueuedCount(), 0u);
}

TEST(ObjectPool, ACopyReturnedTwiceIsHandedOutOnce) {
  PoolScene s;
  engine::SceneObject* copy = s.pool->GetObject();
  s.pool->ReturnObject(*copy);
  s.pool->ReturnObject(*copy);
  EXPECT_EQ(s.pool->QueuedCount(), 1u);
  EXPECT_EQ(s.t.capture->Count(engine::LogLevel::kWarning,
                               "\"Bubble\" was returned to its pool while it waited there"),
            1u);
  EXPECT_EQ(s.pool->GetObject(), copy);
  EXPECT_NE(s.pool->GetObject(), copy);
}

TEST(ObjectPool, ACopyDestroyedWhileQueuedIsPassedOver) {
  PoolScene s;
  engine::SceneObject* gone = s.pool->GetObject();
  engine::SceneObject* kept = s.pool->GetObject();
  s.pool->ReturnObject(*gone);
  s.pool->ReturnObject(*kept);
  s.t.runtime->Destroy(*gone);
  s.t.Frames(1);
  EXPECT_EQ(s.pool->GetObject(), kept);
}

TEST(ObjectPool, WithoutATemplateThereIsNothingToHandOut) {
  TestRuntime t;
  app::ObjectPool* pool = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    pool = &scene.CreateRoot("Holder").AddComponent<app::ObjectPool>();
  });
  EXPECT_EQ(pool->GetObject(), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
