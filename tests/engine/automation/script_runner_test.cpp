// The automation driver against a small scene of engine widgets: object
// lookup, taps, drags and scrolls through the real event routing, waiting,
// screenshots and the dump.

#include "engine/automation/script_runner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/automation/scene_dump.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/media/png_decoder.h"
#include "engine/ui/back_key.h"
#include "engine/ui/raw_image.h"
#include "tests/engine/automation/runner_fixture.h"

namespace wardlux::testing {
namespace {

// Runs short scripts against the fixture's scene and checks what they leave behind: click counts,
// scroll positions, frame numbers, failure messages and written files. Each RunScript makes a new
// runner, but the scene and the frame clock carry on, so counts and positions add up within a
// test. Other tests call Advance and RunFrame in turn themselves, to look between frames or count
// them. Expected points count from the top-left corner while widgets are placed from the centre
// with y up: an offset of (-60, 150) is (120 - 60, 240 - 150) = (60, 90).
class ScriptRunnerTest : public RunnerFixture {};

// The expected counts are running totals over three scripts: the first button reaches 1, stays
// there while the second gets two taps, then reaches 2. A path with no index means the same object
// as "[0]".
TEST_F(ScriptRunnerTest, TapPressesTheCentreOfTheNamedObject) {
  EXPECT_EQ(RunScript("tap Canvas/Button"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 0);
  // "[1]" is the second object of that name.
  EXPECT_EQ(RunScript("tap Canvas/Button[1]\ntap Canvas/Button[1]"),
            engine::ScriptProgress::kFinished);
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 2);
  EXPECT_EQ(RunScript("tap Canvas/Button[0]"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(clicks[0], 2);
}

// Driven by hand so that the state between the two frames can be seen. Advance comes before the
// frame its input is meant for: the press leaves the toggle off, the release flips it, and a third
// Advance ends the script without asking for a frame.
TEST_F(ScriptRunnerTest, ATapTakesTwoFramesAndClicksInTheSecond) {
  auto script = engine::ParseScript("tap Canvas/Toggle", "t");
  ASSERT_TRUE(script.Ok());
  engine::ScriptRunner run(std::move(*script), Target());
  ASSERT_EQ(run.Advance(), engine::ScriptProgress::kRunFrame);
  t.runtime->RunFrame();
  EXPECT_FALSE(toggle->IsOn());
  ASSERT_EQ(run.Advance(), engine::ScriptProgress::kRunFrame);
  t.runtime->RunFrame();
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(run.Advance(), engine::ScriptProgress::kFinished);
  EXPECT_EQ(t.runtime->FrameIndex(), 2u);
}

TEST_F(ScriptRunnerTest, TapAtCountsFromTheTopLeftCorner) {
  // The second button's centre is 60 right of and 150 above the screen's
  // centre: (180, 90) from the top-left corner.
  EXPECT_EQ(RunScript("tap-at 180 90"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(clicks[1], 1);
  // Guards against a flipped y axis. 390 is 480 - 90, the button's height counted from the bottom,
  // so a tap measured the wrong way up would click it; measured from the top it lands in the list,
  // which spans y 240 to 440.
  EXPECT_EQ(RunScript("tap-at 180 390"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(ScriptRunnerTest, PressStepsFailOnMissingInactiveOrUnplacedObjects) {
  t.runtime->CreateObject("Plain");
  struct Case {
    std::string line;
    std::string message;
  };
  // Indexes start at 0, so with two buttons "Button[2]" is one past the end and fails like an
  // unknown name. The messages list the canvas's children with same-named ones counted together,
  // so adding a child in BuildScene changes these texts.
  const std::vector<Case> cases = {
      {"tap Canvas/Nothing",
       "script test.script:2: no object \"Canvas/Nothing\" (\"Canvas\" has no child "
       "\"Nothing\"; its children: \"Background\", \"Button\" x2, \"Label\", \"Toggle\", "
       "\"Bar\", \"Hidden\", \"List\")"},
      {"tap Nowhere/Button",
       "script test.script:2: no object \"Nowhere/Button\" (no scene root "
       "of that name)"},
      {"tap Canvas/Button[2]",
       "script test.script:2: no object \"Canvas/Button[2]\" (\"Canvas\" "
       "has no child \"Button[2]\"; its children: \"Background\", "
       "\"Button\" x2, \"Label\", \"Toggle\", \"Bar\", \"Hidden\", "
       "\"List\")"},
      {"drag Canvas/Hidden 0 10", "script test.script:2: \"Canvas/Hidden\" is not active"},
      {"tap Plain", "script test.script:2: \"Plain\" has no layout rectangle"},
      {"scroll Canvas/Label 10", "script test.script:2: \"Canvas/Label\" is not in a scroll view"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(RunScript("frames 1\n" + c.line + "\nquit"), engine::ScriptProgress::kFailed);
    EXPECT_EQ(runner->Failure(), c.message);
  }
}

TEST_F(ScriptRunnerTest, ATapThatWouldLandOnSomethingElseFailsAndSaysWhatIsThere) {
  engine::SceneObject& canvas = *t.runtime->FindObject("Canvas");
  // A cover drawn over the first button, and a button beyond the right edge.
  MakeRect(canvas, "Cover", {100, 60}, {-60, 150}).Owner().AddComponent<engine::Image>();
  // Its centre is at x 120 + 400 = 520, outside the 240-pixel screen, so the press finds nothing
  // there. The cover above is centred on the first button's own point, (60, 90).
  MakeRect(canvas, "Far", {40, 40}, {400, 0}).Owner().AddComponent<engine::Button>();
  struct Case {
    std::string line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"tap Canvas/Button",
       "script test.script:2: the press at (60, 90) lands on \"Canvas/Cover\", not on "
       "\"Canvas/Button\""},
      {"tap Canvas/Far",
       "script test.script:2: the press at (520, 240) lands on nothing, not on \"Canvas/Far\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(RunScript("frames 1\n" + c.line + "\nquit"), engine::ScriptProgress::kFailed);
    EXPECT_EQ(runner->Failure(), c.message);
  }
  // The failed tap pressed nothing.
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(t.runtime->FrameIndex(), 2u);
}

TEST_F(ScriptRunnerTest, ADragFromACoveredObjectIsWarnedAbout) {
  engine::SceneObject& canvas = *t.runtime->FindObject("Canvas");
  MakeRect(canvas, "Cover", {100, 60}, {-60, 150}).Owner().AddComponent<engine::Image>();
  // Unlike a tap, a drag whose press lands elsewhere goes ahead: the script finishes and the
  // mismatch is logged once, in the words a failing tap would use.
  EXPECT_EQ(RunScript("drag Canvas/Button 0 10"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(t.capture->CountStartingWith(engine::LogLevel::kWarning,
                                         "script test.script:1: the press at (60, 90) lands on "
                                         "\"Canvas/Cover\", not on \"Canvas/Button\""),
            1u);
}

TEST_F(ScriptRunnerTest, ScrollMovesTheContentUpByTheDistanceAndLeavesItStill) {
  const float before = content->AnchoredPosition().y;
  // The 30 idle frames give leftover inertia time to show. A scroll must move the content itself
  // by 150 pixels, whatever the finger needs to pass the drag threshold, and leave the list at
  // rest.
  EXPECT_EQ(RunScript("scroll Canvas/List 150\nframes 30"), engine::ScriptProgress::kFinished);
  EXPECT_NEAR(content->AnchoredPosition().y - before, 150, 1.0);
  EXPECT_EQ(list->Velocity(), engine::Vector2{});
  // 150 of the 400 hidden pixels are now above the view.
  EXPECT_NEAR(list->VerticalNormalizedPosition(), 1 - 150.0 / 400.0, 0.01);

  // Back down by a different amount, pressing on a row inside the list.
  EXPECT_EQ(RunScript("scroll Canvas/List/Viewport/Content/Row[3] -100 0.5\nframes 30"),
            engine::ScriptProgress::kFinished);
  // Distances are signed and add up: 150 up and 100 back leaves 50. Row 3 has its centre 30 + 60 *
  // 3 = 210 below the content's top, so after the first scroll it is 60 below the view's top and
  // can be pressed.
  EXPECT_NEAR(content->AnchoredPosition().y - before, 50, 1.0);
}

TEST_F(ScriptRunnerTest, DragMovesTheFingerBothWaysOverItsDuration) {
  // Dragging up (negative DY from the top-left) pulls the content up, by
  // the finger's travel beyond the drag threshold and then some inertia.
  const float before = content->AnchoredPosition().y;
  auto script = engine::ParseScript("drag Canvas/List 0 -120 0.5", "t");
  ASSERT_TRUE(script.Ok());
  engine::ScriptRunner run(std::move(*script), Target());
  int frames = 0;
  while (run.Advance() == engine::ScriptProgress::kRunFrame) {
    t.runtime->RunFrame();
    ++frames;
  }
  // The press, 30 frames of motion over 0.5 s, the release.
  EXPECT_EQ(frames, 32);
  EXPECT_GT(content->AnchoredPosition().y - before, 100);
  EXPECT_FALSE(list->IsDragging());
}

// A component with an entry point, as the scenes' controls call them.
class Counter : public engine::ComponentOf<Counter> {
 public:
  // A script finds the operation by this string, not by the C++ method, so it must be registered
  // first. Doing it in the constructor gives every instance the operation.
  Counter() { RegisterOperation("Count", &Counter::Count); }
  void Count() { ++count; }
  int count = 0;
};

TEST_F(ScriptRunnerTest, CallRunsTheNamedOperationOfAComponentOfTheObject) {
  engine::SceneObject& label = *t.runtime->FindObject("Canvas/Label");
  Counter& counter = label.AddComponent<Counter>();
  EXPECT_EQ(RunScript("call Canvas/Label Count\ncall Canvas/Label Count"),
            engine::ScriptProgress::kFinished);
  EXPECT_EQ(counter.count, 2);
  EXPECT_EQ(t.runtime->FrameIndex(), 0u) << "a call takes no frame";

  struct Case {
    std::string line;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {"call Canvas/Nothing Count", "script test.script:1: no object Canvas/Nothing"},
           {"call Canvas/Label Reset",
            "script test.script:1: no component of Canvas/Label has an operation Reset"},
       }) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(RunScript(c.line), engine::ScriptProgress::kFailed);
    EXPECT_EQ(runner->Failure(), c.message);
  }
  EXPECT_EQ(counter.count, 2);
}

TEST_F(ScriptRunnerTest, BackPressesThePhonesBackKeyForTheNextFrame) {
  engine::SceneObject& label = *t.runtime->FindObject("Canvas/Label");
  Counter& counter = label.AddComponent<Counter>();
  label.AddComponent<engine::BackKey>().OnBack().AddPersistentListener(counter, &Counter::Count);
  // Each back takes one frame, so the total is 1 + 3 + 1 = 5, and the last one still gets its
  // frame before the script finishes. A count of exactly 2 shows that the idle frames between see
  // no repeat.
  EXPECT_EQ(RunScript("back\nframes 3\nback"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(counter.count, 2);
  EXPECT_EQ(t.runtime->FrameIndex(), 5u);
}

TEST_F(ScriptRunnerTest, FramesAndWaitFollowTheFrameClock) {
  // The default step is 1/60 s, so waiting 1 s takes 60 frames and the index goes from 7 to 67.
  // Steps of zero length take no frame at all, not one.
  EXPECT_EQ(RunScript("frames 7"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(t.runtime->FrameIndex(), 7u);
  EXPECT_EQ(RunScript("wait 1"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(t.runtime->FrameIndex(), 67u);
  EXPECT_EQ(RunScript("wait 0\nframes 0"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(t.runtime->FrameIndex(), 67u);
}

TEST_F(ScriptRunnerTest, UntilWaitsForActiveOrGone) {
  engine::SceneObject& hidden = *t.runtime->FindObject("Canvas/Hidden");
  int showAt = 0;
  // The hook runs inside a frame, when FrameIndex already gives that frame's number. The runner
  // checks between frames, so what is shown in frame 20 is noticed before frame 21 starts.
  int hook = t.runtime->AddFrameHook(engine::FramePhase::kEvents, [&] {
    if (t.runtime->FrameIndex() == 20)
      hidden.Show();
    if (t.runtime->FrameIndex() == 50)
      hidden.Hide();
  });
  EXPECT_EQ(RunScript("until Canvas/Hidden"), engine::ScriptProgress::kFinished);
  showAt = static_cast<int>(t.runtime->FrameIndex());
  EXPECT_EQ(showAt, 20);
  EXPECT_EQ(RunScript("until Canvas/Hidden gone"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(t.runtime->FrameIndex(), 50u);
  // Something that does not exist is gone at once.
  EXPECT_EQ(RunScript("until Canvas/Never gone"), engine::ScriptProgress::kFinished);
  EXPECT_EQ(t.runtime->FrameIndex(), 50u);
  // The hook holds this function's locals by reference and the runtime outlives them, so it has to
  // go before the test returns.
  t.runtime->RemoveFrameHook(hook);
}

TEST_F(ScriptRunnerTest, UntilFailsAfterItsTimeoutOnTheFrameClock) {
  EXPECT_EQ(RunScript("frames 1\n\nuntil Canvas/Hidden timeout 0.5\nquit"),
            engine::ScriptProgress::kFailed);
  EXPECT_EQ(runner->Failure(),
            "script test.script:3: timed out after 0.5 s waiting for \"Canvas/Hidden\" to be "
            "active (it exists but is inactive)");
  EXPECT_EQ(t.runtime->FrameIndex(), 31u);

  EXPECT_EQ(RunScript("until Canvas/Label gone timeout 0.25"), engine::ScriptProgress::kFailed);
  EXPECT_EQ(runner->Failure(),
            "script test.script:1: timed out after 0.25 s waiting for \"Canvas/Label\" to be "
            "gone");
  EXPECT_EQ(RunScript("until-scene Main timeout 0.1"), engine::ScriptProgress::kFailed);
  EXPECT_EQ(runner->Failure(),
            "script test.script:1: timed out after 0.1 s waiting for the scene \"Main\" to open");
  // A timeout of 0 does not fail a condition that already holds.
  EXPECT_EQ(RunScript("until-scene Test timeout 0"), engine::ScriptProgress::kFinished);
}

TEST_F(ScriptRunnerTest, GyroTurnsTheGyroscopeFromTheNextFrameOn) {
  profile.hasGyroscope = true;
  GetInput().EnableGyroscope();
  const engine::Quaternion turned = engine::Quaternion::AngleAxis(30, {0, 1, 0});
  // std::to_string keeps six decimals, so the 30-degree turn about y passes through the script as
  // y 0.258819 and w 0.965926. That rounding is why the angle is compared with a tolerance.
  EXPECT_EQ(RunScript("gyro " + std::to_string(turned.x) + " " + std::to_string(turned.y) + " " +
                      std::to_string(turned.z) + " " + std::to_string(turned.w)),
            engine::ScriptProgress::kFinished);
  // The step takes no frame; the attitude arrives with the next latch.
  EXPECT_EQ(t.runtime->FrameIndex(), 0u);
  EXPECT_EQ(GetInput().GyroAttitude(), engine::Quaternion::Identity());
  t.Frames(1);
  EXPECT_NEAR(GetInput().GyroAttitude().EulerAngles().y, 30, 1e-3f);
}

TEST_F(ScriptRunnerTest, QuitEndsTheScriptAndLaterStepsDoNotRun) {
  EXPECT_EQ(RunScript("frames 2\nquit\ntap Canvas/Button"), engine::ScriptProgress::kQuit);
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(t.runtime->FrameIndex(), 2u);
}

TEST_F(ScriptRunnerTest, ScreenshotWritesAPngOfTheScreenSize) {
  // The output directory has no shots directory yet, so writing the file has to create it.
  EXPECT_EQ(RunScript("frames 1\nscreenshot shots/first.png"), engine::ScriptProgress::kFinished);
  auto bytes = engine::ReadBinaryFile(output / "shots/first.png");
  ASSERT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
  auto picture = engine::DecodePng(*bytes, engine::PictureLimits{});
  ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
  EXPECT_EQ((*picture)->Width(), kWidth);
  EXPECT_EQ((*picture)->Height(), kHeight);
  // The red background at the top-left corner, the second button's blue
  // at its centre (textures keep the bottom row first).
  EXPECT_EQ((*picture)->GetPixel(2, kHeight - 3), (engine::Color32{255, 0, 0, 255}));
  engine::Color32 button = (*picture)->GetPixel(180, kHeight - 90);
  // The button's colour (0.2, 0.2, 0.9) is about (51, 51, 230) in bytes; loose bounds tell it from
  // the red background without depending on exact rounding.
  EXPECT_LT(button.r, 80);
  EXPECT_GT(button.b, 200);
}

TEST_F(ScriptRunnerTest, FilesGoWhereTheyAreNamedAndWriteErrorsFail) {
  TempDir elsewhere;
  const std::string absolute = (elsewhere / "state.json").string();
  // An absolute name is used as it is, not placed under the output directory. The quotes keep the
  // path one argument even if it holds spaces.
  EXPECT_EQ(RunScript("dump \"" + absolute + "\""), engine::ScriptProgress::kFinished);
  EXPECT_TRUE(engine::FileExists(absolute));
  ASSERT_TRUE(engine::WriteFileAtomically(output / "file", std::string_view("x")).Ok());
  // An ordinary file stands where the directory would have to be, so the dump cannot be written.
  // rfind from position 0 is a prefix test, leaving the rest of the message open.
  EXPECT_EQ(RunScript("dump file/state.json"), engine::ScriptProgress::kFailed);
  EXPECT_EQ(runner->Failure().rfind("script test.script:1: ", 0), 0u) << runner->Failure();
}

TEST_F(ScriptRunnerTest, DumpGivesTheLastFrameTimeInMilliseconds) {
  // A step other than the default shows that the time is measured: three frames of 0.04 s give
  // 0.12 s in all and 40 ms for the last.
  t.clock.SetStep(0.04);
  ASSERT_EQ(RunScript("frames 3\ndump state.json"), engine::ScriptProgress::kFinished);
  auto text = engine::ReadTextFile(output / "state.json");
  ASSERT_TRUE(text.Ok()) << text.ErrorMessage();
  auto dump = engine::FromJson<engine::DumpRecord>(*text);
  ASSERT_TRUE(dump.Ok()) << dump.ErrorMessage();
  EXPECT_NEAR(dump->frame.seconds, 0.12, 1e-9);
  EXPECT_NEAR(dump->frame.deltaMilliseconds, 40.0, 1e-9);
}

TEST_F(ScriptRunnerTest, DumpHoldsEveryObjectAndTheAppState) {
  engine::SceneObject& canvas = *t.runtime->FindObject("Canvas");
  engine::RawImage& photo =
      MakeRect(canvas, "Photo", {20, 20}, {90, -200}).Owner().AddComponent<engine::RawImage>();
  engine::TexturePtr texture = engine::Texture::Create(2, 2).Value();
  texture->SetName("photo");
  photo.SetTexture(texture);
  engine::SceneObject& survivor = t.runtime->CreateObject("Keeper");
  t.runtime->MarkSurvivesSceneChanges(survivor);
  clipboard.SetText("1234567");
  t.preferences.SetInt("MusicEnabled", 1);
  t.preferences.SetFloat("Volume", 0.5f);
  t.preferences.SetString("RateUsMarketURL", "market://details");
  t.log.Warning("Something to note");
  // The second toast has neither time set, and both must come back from the JSON as absent, not as
  // 0.
  toasts = {{"Saved", 1.0 / 60.0, 1.0 / 60.0 + 2.0}, {"Waiting", {}, {}}};
  haptics = {{"heavy", 3.0 / 60.0}};
  ads.consent = engine::DumpConsent{"obtained", "doNotConsent"};
  ads.banner = engine::DumpBannerAd{"secondary", "R-M-1-1", "https://ads.test/click", false};
  ads.overlay = engine::DumpFullScreenAd{"primary", "rewarded", "ca-app-pub-1/3", 7.5, true};
  ads.requests = {{"primary", "rewarded", "ca-app-pub-1/3", {{"npa", "1"}}}};

  ASSERT_EQ(RunScript("frames 5\ndump state.json"), engine::ScriptProgress::kFinished);
  auto text = engine::ReadTextFile(output / "state.json");
  ASSERT_TRUE(text.Ok()) << text.ErrorMessage();
  auto dump = engine::FromJson<engine::DumpRecord>(*text);
  ASSERT_TRUE(dump.Ok()) << dump.ErrorMessage();

  EXPECT_EQ(dump->frame.index, 5);
  EXPECT_NEAR(dump->frame.seconds, 5.0 / 60.0, 1e-9);
  EXPECT_EQ(dump->screen.width, kWidth);
  EXPECT_EQ(dump->screen.height, kHeight);
  EXPECT_EQ(dump->frontEnd, "headless");
  EXPECT_EQ(dump->scenes, std::vector<std::string>{"Test"});

  // A missing path records a failure and returns null without ending the test, so a result has to
  // be asserted before its fields are read.
  auto find = [&](const std::string& path) -> const engine::DumpObject* {
    for (const engine::DumpObject& object : dump->objects) {
      if (object.path == path)
        return &object;
    }
    ADD_FAILURE() << "no " << path << " in the dump";
    return nullptr;
  };
  // Tree order: the canvas, its children in order, each before its own.
  ASSERT_GE(dump->objects.size(), 20u);
  // The canvas, its eight children from BuildScene, the viewport, the content, ten rows, the photo
  // and the keeper make 23 entries. The background and first button come before Button[1], which
  // puts it at index 3.
  EXPECT_EQ(dump->objects[0].path, "Canvas");
  EXPECT_EQ(dump->objects[1].path, "Canvas/Background");
  EXPECT_EQ(dump->objects[3].path, "Canvas/Button[1]");
  EXPECT_EQ(dump->objects.back().path, "Keeper");
  EXPECT_EQ(dump->objects.back().scene, "DontDestroyOnLoad");

  const engine::DumpObject* button = find("Canvas/Button[1]");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->name, "Button");
  EXPECT_EQ(button->scene, "Test");
  EXPECT_TRUE(button->activeSelf);
  EXPECT_TRUE(button->activeInHierarchy);
  ASSERT_TRUE(button->rect);
  // The rectangle is given by its top-left corner: the centre (180, 90) less half of 80 x 40 is
  // (140, 70).
  EXPECT_FLOAT_EQ(button->rect->x, 140);
  EXPECT_FLOAT_EQ(button->rect->y, 70);
  EXPECT_FLOAT_EQ(button->rect->width, 80);
  EXPECT_FLOAT_EQ(button->rect->height, 40);
  // Fields of other widget kinds are absent, not filled with defaults. The button does have an
  // Image, but no sprite was set on it.
  EXPECT_FALSE(button->text || button->isOn || button->sprite || button->fillAmount ||
               button->scroll || button->texture);

  const engine::DumpObject* label = find("Canvas/Label");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, "Hello");
  const engine::DumpObject* toggleEntry = find("Canvas/Toggle");
  ASSERT_TRUE(toggleEntry);
  // An absent value would not compare equal to false, so this also proves that the toggle's state
  // was written.
  EXPECT_EQ(toggleEntry->isOn, false);
  const engine::DumpObject* barEntry = find("Canvas/Bar");
  ASSERT_TRUE(barEntry);
  EXPECT_EQ(barEntry->sprite, "bar");
  ASSERT_TRUE(barEntry->fillAmount);
  EXPECT_FLOAT_EQ(*barEntry->fillAmount, 0.25f);
  const engine::DumpObject* photoEntry = find("Canvas/Photo");
  ASSERT_TRUE(photoEntry);
  EXPECT_EQ(photoEntry->texture, "photo");
  const engine::DumpObject* hidden = find("Canvas/Hidden");
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->activeSelf);
  EXPECT_FALSE(hidden->activeInHierarchy);
  EXPECT_FALSE(hidden->rect);
  const engine::DumpObject* listEntry = find("Canvas/List");
  ASSERT_TRUE(listEntry && listEntry->scroll);
  // Nothing has been scrolled yet, so the list is at its top, which is 1 on the vertical axis.
  EXPECT_FLOAT_EQ(listEntry->scroll->x, 0);
  EXPECT_FLOAT_EQ(listEntry->scroll->y, 1);
  EXPECT_TRUE(find("Canvas/List/Viewport/Content/Row[9]"));

  EXPECT_EQ(dump->clipboard, "1234567");
  ASSERT_EQ(dump->preferences.size(), 3u);
  // Entries come in key order, not in the order they were set: RateUsMarketURL was set last but
  // stands before Volume.
  EXPECT_EQ(dump->preferences[0].key, "MusicEnabled");
  EXPECT_EQ(dump->preferences[0].type, "int");
  EXPECT_EQ(dump->preferences[0].intValue, 1);
  EXPECT_EQ(dump->preferences[1].key, "RateUsMarketURL");
  EXPECT_EQ(dump->preferences[1].stringValue, "market://details");
  EXPECT_EQ(dump->preferences[2].type, "float");
  EXPECT_EQ(dump->preferences[2].floatValue, 0.5f);

  ASSERT_FALSE(dump->log.empty());
  EXPECT_EQ(dump->log.back().level, "warning");
  EXPECT_EQ(dump->log.back().text, "Something to note");
  ASSERT_EQ(dump->toasts.size(), 2u);
  EXPECT_EQ(dump->toasts[0].text, "Saved");
  EXPECT_NEAR(*dump->toasts[0].shownAt, 1.0 / 60.0, 1e-9);
  EXPECT_NEAR(*dump->toasts[0].hiddenAt, 1.0 / 60.0 + 2.0, 1e-9);
  EXPECT_EQ(dump->toasts[1].text, "Waiting");
  EXPECT_FALSE(dump->toasts[1].shownAt || dump->toasts[1].hiddenAt);
  ASSERT_EQ(dump->haptics.size(), 1u);
  EXPECT_EQ(dump->haptics[0].kind, "heavy");
  EXPECT_NEAR(dump->haptics[0].at, 3.0 / 60.0, 1e-9);

  // The ads and the consent, banner and overlay inside them are each optional, so presence is
  // asserted at each level before a field is read.
  ASSERT_TRUE(dump->ads.has_value());
  ASSERT_TRUE(dump->ads->consent.has_value());
  EXPECT_EQ(dump->ads->consent->status, "obtained");
  EXPECT_EQ(dump->ads->consent->choice, "doNotConsent");
  ASSERT_TRUE(dump->ads->banner.has_value());
  EXPECT_EQ(dump->ads->banner->network, "secondary");
  EXPECT_EQ(dump->ads->banner->unitId, "R-M-1-1");
  EXPECT_EQ(dump->ads->banner->clickUrl, "https://ads.test/click");
  EXPECT_FALSE(dump->ads->banner->shown);
  ASSERT_TRUE(dump->ads->overlay.has_value());
  EXPECT_EQ(dump->ads->overlay->kind, "rewarded");
  EXPECT_EQ(dump->ads->overlay->secondsLeft, 7.5);
  EXPECT_TRUE(dump->ads->overlay->canClose);
  ASSERT_EQ(dump->ads->requests.size(), 1u);
  EXPECT_EQ(dump->ads->requests[0].unitId, "ca-app-pub-1/3");
  ASSERT_EQ(dump->ads->requests[0].extras.size(), 1u);
  EXPECT_EQ(dump->ads->requests[0].extras[0].key, "npa");
  EXPECT_EQ(dump->ads->requests[0].extras[0].value, "1");
}

}  // namespace
}  // namespace wardlux::testing
