// The near-end test behind OnScroll: the list container's world y plus its
// own height x -0.5, against the main camera's world y of the lower-left
// screen corner at near-clip depth plus the 0.11 margin. The container's
// height is taken in its own units, unconverted, as the screen always has.
// A scroll notification is taken exactly when the test holds, so each case
// is read from whether the category's page number went up.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/app/catalog/catalog_screen_test.h"

namespace wardlux::testing {
namespace {

constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";

class NearEndTest : public CatalogScreenTest {
 protected:
  void SetUp() override {
    CatalogScreenTest::SetUp();
    if (HasFatalFailure())
      return;
    // An empty feed: every accepted notification starts a page that ends in
    // its first step, so the next notification is judged afresh.
    WriteFile(kFeedPath, "[]");
    OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
    ASSERT_TRUE(PumpUntil([&] { return !loadingAnimation->ActiveSelf(); }));
    ASSERT_FALSE(catalog->IsLoadingPage());
  }

  bool ScrollIsTaken() {
    std::int32_t before = catalog->CurrentPage(0);
    catalog->OnScroll(0);
    return catalog->CurrentPage(0) == before + 1;
  }

  // The panel's bottom as the screen reckons it.
  float PanelBottom() const { return panels[0]->WorldPosition().y + panels[0]->Height() * -0.5f; }
  float ScreenBottom(const engine::Camera& camera) const {
    return camera.ScreenToWorldPoint({0, 0, camera.NearClipPlane()}).y;
  }
};

TEST_F(NearEndTest, WithoutAMainCameraNothingIsNear) {
  EXPECT_FALSE(ScrollIsTaken());
  engine::Camera& camera = PlaceMainCamera(100000);
  camera.SetRole(engine::CameraRole::kOther);
  EXPECT_FALSE(ScrollIsTaken());
  EXPECT_EQ(catalog->CurrentPage(0), 0);
}

TEST_F(NearEndTest, ThePanelBottomIsComparedWithTheScreenBottomPlusTheMargin) {
  // Under a screen-pixel canvas on a 1000 x 2000 screen the 1000-high panel
  // sits at the screen's centre: its bottom is at 500.
  ASSERT_FLOAT_EQ(panels[0]->WorldPosition().y, 1000);
  ASSERT_FLOAT_EQ(panels[0]->Height(), 1000);
  ASSERT_FLOAT_EQ(PanelBottom(), 500);
  EXPECT_FLOAT_EQ(catalog->ScrollThreshold(), 0.11f);

  engine::Camera& camera = PlaceMainCamera(0);
  struct Case {
    float cameraY;
    bool taken;
  };
  // The lower screen edge is 5 below an orthographic camera of half-height
  // 5, so the list counts as near its end from a camera height of 504.89.
  const Case cases[] = {{600, true}, {505, true}, {504.8f, false}, {400, false}, {-1e6f, false}};
  for (const Case& c : cases) {
    PlaceMainCamera(c.cameraY);
    EXPECT_EQ(ScrollIsTaken(), c.taken) << "camera at " << c.cameraY;
  }

  // At the very boundary: the highest camera that leaves the bottom above
  // the limit is refused, and the next one up, whose limit reaches the
  // bottom exactly, is taken.
  float y = 505 - 0.11f;
  PlaceMainCamera(y);
  while (ScreenBottom(camera) + catalog->ScrollThreshold() >= PanelBottom()) {
    y = std::nextafter(y, -std::numeric_limits<float>::infinity());
    PlaceMainCamera(y);
  }
  EXPECT_FALSE(ScrollIsTaken());
  float above = std::nextafter(y, std::numeric_limits<float>::infinity());
  PlaceMainCamera(above);
  EXPECT_GE(ScreenBottom(camera) + catalog->ScrollThreshold(), PanelBottom());
  EXPECT_TRUE(ScrollIsTaken());
}

TEST_F(NearEndTest, TheExactBoundaryCountsAsNear) {
  // A camera whose limit equals the bottom to the last bit, where one
  // exists among the floats around the boundary.
  engine::Camera& camera = PlaceMainCamera(0);
  float y = 505 - 0.11f;
  bool found = false;
  for (int i = -64; i <= 64 && !found; ++i) {
    float candidate = y;
    for (int k = 0; k < std::abs(i); ++k) {
      candidate = std::nextafter(candidate, i < 0 ? -1e9f : 1e9f);
    }
    PlaceMainCamera(candidate);
    found = ScreenBottom(camera) + catalog->ScrollThreshold() == PanelBottom();
  }
  ASSERT_TRUE(found);
  EXPECT_TRUE(ScrollIsTaken());
}

TEST_F(NearEndTest, TheHeightIsTakenInThePanelsOwnUnits) {
  // Squashed to half its height, the panel's drawn bottom is at 750, but
  // its own height still reads 1000, so its bottom counts as 500.
  panels[0]->SetLocalScale({1, 0.5f, 1});
  PlaceMainCamera(605);
  EXPECT_TRUE(ScrollIsTaken());

  // Stretched to twice its height, its drawn bottom is at 0, below a limit
  // of 250, yet it counts as 500 and is not near.
  panels[0]->SetLocalScale({1, 2, 1});
  PlaceMainCamera(255);
  EXPECT_FALSE(ScrollIsTaken());
}

TEST_F(NearEndTest, APerspectiveMainCameraIsReadAtItsNearClipDepth) {
  engine::Camera& camera = PlaceMainCamera(0);
  camera.SetProjection(engine::Projection::kPerspective);
  camera.SetNearClipPlane(0.3f);
  // The lower edge at depth 0.3 is 0.3 x tan(30 degrees) below the camera.
  const float drop = 0.3f * std::tan(30.0f * 3.14159265f / 180.0f);
  PlaceMainCamera(0);
  EXPECT_NEAR(ScreenBottom(camera), -drop, 1e-4f);
  EXPECT_FALSE(ScrollIsTaken());
  PlaceMainCamera(500 + drop - 0.11f + 0.01f);
  EXPECT_TRUE(ScrollIsTaken());
  PlaceMainCamera(500 + drop - 0.11f - 0.01f);
  EXPECT_FALSE(ScrollIsTaken());
}

TEST_F(NearEndTest, OnlyTheMainCameraCounts) {
  engine::SceneObject& other = t->runtime->CreateObject("OtherCamera");
  other.SetLocalPosition({0, 100000, -10});
  engine::Camera& otherCamera = other.AddComponent<engine::Camera>();
  otherCamera.SetProjection(engine::Projection::kOrthographic);
  PlaceMainCamera(-100000);
  EXPECT_FALSE(ScrollIsTaken());
}

TEST_F(NearEndTest, ANumberThatIsNotANumberIsNeverNear) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  PlaceMainCamera(nan);
  EXPECT_FALSE(ScrollIsTaken());

  PlaceMainCamera(100000);
  ASSERT_TRUE(ScrollIsTaken());
  panels[0]->SetAnchoredPosition({0, nan});
  EXPECT_FALSE(ScrollIsTaken());
}

TEST_F(NearEndTest, AnIndexTheScreenDoesNotHaveIsIgnored) {
  PlaceMainCamera(100000);
  catalog->OnScroll(1);
  catalog->OnScroll(-1);
  EXPECT_EQ(catalog->CurrentPage(0), 0);
  EXPECT_TRUE(ScrollIsTaken());
}

}  // namespace
}  // namespace wardlux::testing
