// The near-end test of the paged lists: the container's world y minus half
// its own height, against the main camera's world y of the lower-left
// screen corner at near-clip depth plus the margin. The screen is 1000 x
// 2000 pixels; the orthographic main camera (half-height 5) at y sees the
// screen's bottom edge at y - 5, and a container 10 high at y = 0 has its
// bottom there too.

#include "app/shell/list_near_end.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/device/device_profile.h"
#include "engine/ui/camera.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

enum class CameraSetup { kMainOrthographic, kMainPerspective, kOtherRole, kMainInactive, kNone };

struct NearEndCase {
  const char* name;
  float panelY;
  float panelHeight;
  float panelScaleY;
  CameraSetup camera;
  float cameraY;
  float margin;
  bool nearEnd;
};

void PrintTo(const NearEndCase& c, std::ostream* out) {
  *out << c.name;
}

class ListNearEnd : public ::testing::TestWithParam<NearEndCase> {};

TEST_P(ListNearEnd, ComparesTheContainersBottomWithTheScreensBottomPlusTheMargin) {
  const NearEndCase& c = GetParam();
  TestRuntime t;
  engine::DeviceProfile profile;
  profile.screenWidth = 1000;
  profile.screenHeight = 2000;
  profile.safeArea = {0, 0, 1000, 2000};
  t.runtime->Services().Provide<engine::DeviceProfile>(profile);
  engine::LayoutRect* panel = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    if (c.camera != CameraSetup::kNone) {
      engine::SceneObject& object = scene.CreateRoot("Camera");
      object.SetLocalPosition({0, c.cameraY, -10});
      engine::Camera& camera = object.AddComponent<engine::Camera>();
      camera.SetProjection(c.camera == CameraSetup::kMainPerspective
                               ? engine::Projection::kPerspective
                               : engine::Projection::kOrthographic);
      camera.SetOrthographicSize(5);
      camera.SetRole(c.camera == CameraSetup::kOtherRole ? engine::CameraRole::kOther
                                                         : engine::CameraRole::kMain);
      if (c.camera == CameraSetup::kMainInactive)
        object.Hide();
    }
    engine::SceneObject& content = scene.CreateRoot("List").CreateChild("Content");
    panel = &content.AddComponent<engine::LayoutRect>();
    panel->SetSizeDelta({6, c.panelHeight});
    panel->SetLocalPosition({0, c.panelY, 0});
    panel->SetLocalScale({1, c.panelScaleY, 1});
  });
  EXPECT_EQ(app::IsListNearEnd(*t.runtime, *panel, c.margin), c.nearEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListNearEnd,
    ::testing::Values(
        // Bottom -4.75, limit -5 + 0.25 = -4.75: all exact in floats.
        NearEndCase{"AtTheLimit", 0.25f, 10, 1, CameraSetup::kMainOrthographic, 0, 0.25f, true},
        NearEndCase{"JustAboveTheLimit", 0.25f + 1e-6f, 10, 1, CameraSetup::kMainOrthographic, 0,
                    0.25f, false},
        NearEndCase{"JustBelowTheLimit", 0.25f - 1e-6f, 10, 1, CameraSetup::kMainOrthographic, 0,
                    0.25f, true},
        NearEndCase{"AboveWithoutTheMargin", 0.25f, 10, 1, CameraSetup::kMainOrthographic, 0, 0,
                    false},
        NearEndCase{"FarAbove", 40, 10, 1, CameraSetup::kMainOrthographic, 0, 0.11f, false},
        NearEndCase{"FarBelow", -40, 10, 1, CameraSetup::kMainOrthographic, 0, 0.11f, true},
        NearEndCase{"ATallerContainerReachesLower", 0.25f, 10.6f, 1, CameraSetup::kMainOrthographic,
                    0, 0.11f, true},
        NearEndCase{"TheCameraRaisedMovesTheLimitUp", 1, 10, 1, CameraSetup::kMainOrthographic, 1,
                    0.11f, true},
        NearEndCase{"TheCameraLoweredMovesTheLimitDown", 0, 10, 1, CameraSetup::kMainOrthographic,
                    -1, 0.11f, false},
        // Drawn at half its height the bottom would be at -2.5, above the
        // limit; its own height still counts, so it reads as -5.
        NearEndCase{"TheHeightIsInTheContainersOwnUnits", 0, 10, 0.5f,
                    CameraSetup::kMainOrthographic, 0, 0.11f, true},
        // The bottom edge at the near plane (0.3) is 0.3 x tan(30 degrees),
        // about 0.173, below a perspective camera.
        NearEndCase{"PerspectiveReadAtTheNearPlaneNear", 4.9f, 10, 1, CameraSetup::kMainPerspective,
                    0, 0.11f, true},
        NearEndCase{"PerspectiveReadAtTheNearPlaneFar", 5, 10, 1, CameraSetup::kMainPerspective, 0,
                    0.11f, false},
        NearEndCase{"PanelNotANumber", kNaN, 10, 1, CameraSetup::kMainOrthographic, 0, 0.11f,
                    false},
        NearEndCase{"HeightNotANumber", 0, kNaN, 1, CameraSetup::kMainOrthographic, 0, 0.11f,
                    false},
        NearEndCase{"CameraNotANumber", 0, 10, 1, CameraSetup::kMainOrthographic, kNaN, 0.11f,
                    false},
        NearEndCase{"MarginNotANumber", -40, 10, 1, CameraSetup::kMainOrthographic, 0, kNaN, false},
        NearEndCase{"NoCamera", -40, 10, 1, CameraSetup::kNone, 0, 0.11f, false},
        NearEndCase{"OnlyACameraThatIsNotMain", -40, 10, 1, CameraSetup::kOtherRole, 0, 0.11f,
                    false},
        NearEndCase{"AnInactiveMainCamera", -40, 10, 1, CameraSetup::kMainInactive, 0, 0.11f,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
