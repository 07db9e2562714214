// Input latched once per frame: what the backend pushed between two frames
// is what the whole next frame sees, presses and releases inside one frame
// are both seen, a back press can be taken by a dialog above the app, and
// the gyroscope follows the device profile.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/device/device_profile.h"
#include "engine/device/input.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using ::testing::ElementsAre;

// Reads the input in its per-frame step, as the app's components do.
class InputReader : public engine::ComponentOf<InputReader> {
 public:
  // One frame's answers, copied out because the input only holds those of the current frame.
  struct Seen {
    bool down;
    bool up;
    bool held;
    engine::Vector2 position;
    float wheel;
  };
  std::vector<Seen> frames;

 protected:
  void OnFrame() override {
    // The lookup is repeated every frame since Detach withdraws the service; a frame that finds no
    // input records nothing, so the entry count would then fall behind the frame count.
    engine::Input* found = GetRuntime().Services().Find<engine::Input>();
    if (!found)
      return;
    engine::Input& input = *found;
    frames.push_back({input.PointerWentDown(), input.PointerWentUp(), input.PointerHeld(),
                      input.PointerPosition(), input.WheelDelta()});
  }
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    // The runtime works with the fixture's own profile object, which is why the gyroscope test can
    // change profile.hasGyroscope later and have the input notice.
    t.runtime->Services().Provide(profile);
    input.Attach(*t.runtime);
    t.OpenSceneBuiltBy(
        [&](engine::Scene& scene) { reader = &scene.CreateRoot("R").AddComponent<InputReader>(); });
  }

  // Members are destroyed in reverse order, so the input goes before both the profile and the
  // runtime it was attached to.
  TestRuntime t;
  engine::DeviceProfile profile;
  engine::Input input;
  InputReader* reader = nullptr;
};

TEST_F(InputTest, AFrameWithInputMayShowSomethingNewAndOneWithoutNeedNotBeDrawn) {
  // These frames let the opening of the scene settle, so that a change seen later can only come
  // from the pushed input.
  t.Frames(2);
  EXPECT_FALSE(t.runtime->Demand().changed);
  struct Case {
    const char* name;
    void (*push)(engine::Input&);
  };
  // All cases run on one input and their order matters: the release needs the press before it,
  // since a release without one only counts as a move.
  for (Case c : {Case{"press", [](engine::Input& i) { i.PointerDown(1, 2); }},
                 Case{"move", [](engine::Input& i) { i.PointerMove(3, 4); }},
                 Case{"release", [](engine::Input& i) { i.PointerUp(3, 4); }},
                 Case{"wheel", [](engine::Input& i) { i.Wheel(1); }}}) {
    c.push(input);
    t.Frames(1);
    EXPECT_TRUE(t.runtime->Demand().changed) << c.name;
    // The frame after the input must be idle again; a demand that stayed up would have the app
    // drawing without need.
    t.Frames(1);
    EXPECT_FALSE(t.runtime->Demand().Busy()) << c.name;
  }
}

TEST_F(InputTest, PushedEventsBecomeTheNextFramesInputAndLastOneFrame) {
  input.PointerDown(10, 20);
  EXPECT_FALSE(input.PointerWentDown());  // not before the frame latches it
  t.Frames(1);
  // Two moves before one frame: the frame sees only the last position, (35, 45).
  input.PointerMove(30, 40);
  input.PointerMove(35, 45);
  t.Frames(1);
  // Nothing was pushed for this frame, so it shows that held lasts while down and up stay false.
  t.Frames(1);
  input.PointerUp(50, 60);
  t.Frames(2);
  // One, one, one and two frames were run, which makes five entries.
  ASSERT_EQ(reader->frames.size(), 5u);
  auto& f = reader->frames;
  EXPECT_TRUE(f[0].down && f[0].held && !f[0].up);
  EXPECT_EQ(f[0].position, engine::Vector2(10, 20));
  EXPECT_TRUE(!f[1].down && f[1].held);
  EXPECT_EQ(f[1].position, engine::Vector2(35, 45));
  EXPECT_TRUE(!f[2].down && f[2].held && !f[2].up);
  EXPECT_TRUE(f[3].up && !f[3].held);
  EXPECT_EQ(f[3].position, engine::Vector2(50, 60));
  EXPECT_TRUE(!f[4].up && !f[4].down && !f[4].held);
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenAsBothAndKeepsItsOrder) {
  input.PointerDown(1, 2);
  input.PointerMove(3, 4);
  input.PointerUp(5, 6);
  t.Frames(1);
  EXPECT_TRUE(input.PointerWentDown());
  EXPECT_TRUE(input.PointerWentUp());
  // Held is the state after the last event, so a tap that ended within the frame leaves it false
  // although both edges are reported.
  EXPECT_FALSE(input.PointerHeld());
  std::vector<engine::PointerAction> actions;
  // The two edge flags cannot tell which came first, so code that needs the order has to read the
  // samples.
  for (const engine::PointerSample& s : input.PointerSamples())
    actions.push_back(s.action);
  EXPECT_THAT(actions, ElementsAre(engine::PointerAction::kDown, engine::PointerAction::kMove,
                                   engine::PointerAction::kUp));
  t.Frames(1);
  EXPECT_TRUE(input.PointerSamples().empty());
}

TEST_F(InputTest, AReleaseWithoutAPressAndASecondPressAreOnlyMoves) {
  input.PointerUp(1, 1);
  t.Frames(1);
  EXPECT_FALSE(input.PointerWentUp());
  input.PointerDown(2, 2);
  input.PointerDown(3, 3);
  t.Frames(1);
  // The second press is not dropped: it stays in the samples as a move, so its position is not
  // lost and no second press is reported without a release between.
  ASSERT_EQ(input.PointerSamples().size(), 2u);
  EXPECT_EQ(input.PointerSamples()[1].action, engine::PointerAction::kMove);
  EXPECT_TRUE(input.PointerHeld());
}

TEST_F(InputTest, WheelTurnsAddUpUntilTheFrameAndThenReset) {
  input.Wheel(1);
  input.Wheel(2);
  t.Frames(2);
  ASSERT_EQ(reader->frames.size(), 2u);
  // The turns 1 and 2 add up to 3 in the first frame, and the second starts from 0 again.
  EXPECT_FLOAT_EQ(reader->frames[0].wheel, 3);
  EXPECT_FLOAT_EQ(reader->frames[1].wheel, 0);
}

TEST_F(InputTest, ABackPressTakenAfterTheLatchIsSeenByNoOneAfterAndNotNextFrame) {
  std::vector<bool> seen;
  // The poll hook takes the press before the events hook looks. The first frame then reads false
  // because the press was taken, the second because it was not carried over.
  t.runtime->AddFrameHook(engine::FramePhase::kPoll, [&] { input.ConsumeBackPress(); });
  t.runtime->AddFrameHook(engine::FramePhase::kEvents,
                          [&] { seen.push_back(input.BackPressed()); });
  input.BackKey();
  t.Frames(2);
  EXPECT_THAT(seen, ElementsAre(false, false));
}

TEST_F(InputTest, TheGyroscopeReportsOnlyWhenPresentAndEnabled) {
  engine::Quaternion attitude = engine::Quaternion::Euler(10, 20, 30);
  input.SetGyroAttitude(attitude);
  // The profile has no gyroscope yet, so this call has no effect and is not remembered; it has to
  // be made again once the profile has one.
  input.EnableGyroscope();
  t.Frames(1);
  EXPECT_FALSE(input.HasGyroscope());
  EXPECT_FALSE(input.GyroscopeEnabled());
  EXPECT_EQ(input.GyroAttitude(), engine::Quaternion::Identity());

  profile.hasGyroscope = true;
  input.EnableGyroscope();
  // No frame runs between enabling and this read, so the attitude pushed earlier must show at
  // once; only a push made while enabled waits for the next frame.
  EXPECT_EQ(input.GyroAttitude(), attitude);
  engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
  input.SetGyroAttitude(turned);
  EXPECT_EQ(input.GyroAttitude(), attitude);  // until the next frame
  t.Frames(1);
  EXPECT_EQ(input.GyroAttitude(), turned);
  input.DisableGyroscope();
  // Disabling works at once, without a frame, and the last attitude is no longer given out.
  EXPECT_EQ(input.GyroAttitude(), engine::Quaternion::Identity());
}

TEST_F(InputTest, AttachingOffersTheServiceAndDetachingWithdrawsIt) {
  EXPECT_EQ(t.runtime->Services().Find<engine::Input>(), &input);
  input.Detach();
  EXPECT_EQ(t.runtime->Services().Find<engine::Input>(), nullptr);
  input.PointerDown(1, 1);
  t.Frames(1);
  EXPECT_FALSE(input.PointerWentDown());  // no longer latched by the runtime
  // The press pushed after detaching was kept, not dropped, so latching by hand brings it out.
  input.Latch();
  EXPECT_TRUE(input.PointerWentDown());
}

}  // namespace
}  // namespace wardlux::testing
