// The app's real main scene with an ad banner in its bottom slot: the
// screens end above the banner, so the catalog list's bottom row is never
// under it, and reach the bottom again once the banner goes.

#include <gtest/gtest.h>

#include <string>

#include "engine/automation/screen_geometry.h"
#include "engine/media/texture.h"
#include "platform/ads/banner_slot.h"
#include "tests/scenes/scene_fixture.h"

namespace wardlux::testing {
namespace {

constexpr const char* kList = "Canvas/SafeArea/GameApp/Screens/Catalog/List0";

class MainSceneAdsTest : public SceneFixture {
 protected:
  engine::Rect Bounds(const std::string& path) {
    engine::SceneObject* object = Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? engine::ScreenBounds(*object).value_or(engine::Rect{}) : engine::Rect{};
  }
};

TEST_F(MainSceneAdsTest, TheCatalogListEndsAboveTheBannerAndGrowsBackWhenItGoes) {
  Open(1);
  t->Frames(2);
  Tap("Canvas/SafeArea/Intro/StartButton");
  ASSERT_TRUE(RunUntil([&] {
    engine::SceneObject* content = Find(std::string(kList) + "/Viewport/Content");
    return content && content->ChildCount() >= 8;
  }));
  const engine::Rect before = Bounds(kList);

  platform::BannerSlot banner(*t->runtime);
  banner.Show({engine::Texture::Create(1080, 170, engine::Color32{40, 120, 220, 255}).Value(),
               "https://ads.test/banner",
               {1080, 170}},
              {});
  t->Frames(2);
  const engine::Rect slot = Bounds("AdBanner/Creative");
  const engine::Rect list = Bounds(kList);
  EXPECT_FLOAT_EQ(slot.y, 0);
  EXPECT_GE(list.y + 0.5f, slot.y + slot.height);
  EXPECT_LT(list.height, before.height);
  // Every row drawn in the list's viewport lies wholly above the banner.
  const engine::Rect viewport = Bounds(std::string(kList) + "/Viewport");
  EXPECT_GE(viewport.y + 0.5f, slot.y + slot.height);
  Keep("main_scene_with_banner");

  banner.Destroy();
  t->Frames(2);
  const engine::Rect after = Bounds(kList);
  EXPECT_FLOAT_EQ(after.y, before.y);
  EXPECT_FLOAT_EQ(after.height, before.height);
}

}  // namespace
}  // namespace wardlux::testing
