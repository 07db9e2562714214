// The main-thread check on widgets: a change to what a widget shows made
// from another thread (a handler an SDK calls on its own thread) ends the
// process with a message naming the change and the object; on the main
// thread the same change passes, and so does building widgets before their
// scene is live.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/test_case_name.h"
#include "tests/support/thread_check_cases.h"

namespace wardlux::testing {
namespace {

// Builds a small live widget tree, then applies one change per table row to a fresh copy of it.
// Each row runs twice: on another thread, where the death message must match the row's `what`, and
// on the main thread, where the change and the following frame must go through. The pointers are
// borrowed from scene objects that live in `ui`, so they are valid only as long as this struct.
// The last test does without the tree and builds in a scene that no runtime has opened.
struct Widgets {
  UiFixture ui;
  engine::LayoutRect* panel = nullptr;
  engine::Text* label = nullptr;
  engine::Image* picture = nullptr;
  engine::Button* button = nullptr;
  engine::Toggle* toggle = nullptr;
  engine::ScrollRect* scroll = nullptr;

  Widgets() {
    engine::Canvas& canvas = ui.MakeCanvas();
    panel = &ui.MakeRect(canvas.Owner(), "Panel", {600, 1000});
    label = &ui.MakeRect(panel->Owner(), "Label", {600, 100}).Owner().AddComponent<engine::Text>();
    engine::LayoutRect& pictureRect = ui.MakeImage(panel->Owner(), "Picture", {100, 100});
    // MakeImage has already added the image, so it is fetched here. The button goes on the same
    // object, which is why the rows for image and button both name "Picture".
    picture = pictureRect.Owner().GetComponent<engine::Image>();
    button = &pictureRect.Owner().AddComponent<engine::Button>();
    toggle =
        &ui.MakeImage(panel->Owner(), "Toggle", {100, 100}).Owner().AddComponent<engine::Toggle>();
    engine::LayoutRect& view = ui.MakeImage(panel->Owner(), "Scroll", {600, 500});
    scroll = &view.Owner().AddComponent<engine::ScrollRect>();
    engine::LayoutRect& content = ui.MakeRect(view.Owner(), "Content", {600, 3000});
    // The view acts as its own viewport; content 3000 tall in a view of 500 leaves a range of 2500
    // for the scroll rows to move in.
    scroll->SetViewport(&view);
    scroll->SetContent(&content);
    ui.Frame();
  }
};

// One change: `name` becomes the test's name, `what` is the call and the object expected in the
// message, and `touch` makes the change on whichever thread runs it.
struct WidgetCase {
  const char* name;
  const char* what;
  std::function<void(Widgets&)> touch;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const WidgetCase& c, std::ostream* out) {
  *out << c.name;
}

// The quoted object in `what` must be the one that `touch` changes, under the name given in the
// Widgets constructor; renaming a widget there means changing its rows here.
const WidgetCase kWidgetCases[] = {
    {"showing an object", "SceneObject::SetActive on \"Panel\"",
     [](Widgets& w) { w.panel->Owner().SetActive(false); }},
    {"adding a component", "a component's creation step on \"Panel\"",
     [](Widgets& w) { w.panel->Owner().AddComponent<engine::Text>(); }},
    {"adding a child", "SceneObject::CreateChild on \"Panel\"",
     [](Widgets& w) { w.panel->Owner().CreateChild("Row"); }},
    {"a rectangle's size", "LayoutRect::SetSizeDelta on \"Panel\"",
     [](Widgets& w) {
       w.panel->SetSizeDelta({10, 10});
     }},
    {"a rectangle's position", "LayoutRect::SetAnchoredPosition on \"Panel\"",
     [](Widgets& w) {
       w.panel->SetAnchoredPosition({10, 10});
     }},
    {"a rectangle's anchors", "LayoutRect::SetAnchors on \"Panel\"",
     [](Widgets& w) {
       w.panel->SetAnchors({0, 0}, {1, 1});
     }},
    {"a text", "Text::SetText on \"Label\"", [](Widgets& w) { w.label->SetText("Reward"); }},
    {"a text's colour", "Graphic::SetColor on \"Label\"",
     [](Widgets& w) {
       w.label->SetColor({1, 0, 0, 1});
     }},
    {"an image's sprite", "Image::SetSprite on \"Picture\"",
     [](Widgets& w) { w.picture->SetSprite(nullptr); }},
    {"an image's fill", "Image::SetFillAmount on \"Picture\"",
     [](Widgets& w) { w.picture->SetFillAmount(0.5f); }},
    {"a button's listeners", "Button::OnClick on \"Picture\"",
     [](Widgets& w) { w.button->OnClick().AddListener([] {}); }},
    {"a button's state", "Selectable::SetInteractable on \"Picture\"",
     [](Widgets& w) { w.button->SetInteractable(engine::Interactable::kNo); }},
    {"a toggle's value", "Toggle::SetIsOn on \"Toggle\"",
     [](Widgets& w) { w.toggle->SetIsOn(!w.toggle->IsOn()); }},
    {"a scroll position", "ScrollRect::SetNormalizedPosition on \"Scroll\"",
     [](Widgets& w) {
       w.scroll->SetNormalizedPosition({0, 0.5f});
     }},
    {"a vertical scroll position", "ScrollRect::SetVerticalNormalizedPosition on \"Scroll\"",
     [](Widgets& w) { w.scroll->SetVerticalNormalizedPosition(0.5f); }},
    {"a scroll velocity", "ScrollRect::SetVelocity on \"Scroll\"",
     [](Widgets& w) {
       w.scroll->SetVelocity({0, 100});
     }},
};

// Row names contain spaces and apostrophes, which GoogleTest does not accept in test names, so
// they are converted first.
std::string CaseName(const ::testing::TestParamInfo<WidgetCase>& info) {
  return TestCaseName(info.param.name);
}

class WidgetThreadCheckTest : public ::testing::TestWithParam<WidgetCase> {
 protected:
  // In this style the child process starts the test binary anew and runs the test from its
  // beginning, instead of carrying on from a fork, which is unreliable once other threads exist.
  // It has to be set before EXPECT_DEATH is reached.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(WidgetThreadCheckTest, AChangeFromAnotherThreadEndsTheProcessNamingIt) {
  // Built on the test's own thread and outside EXPECT_DEATH, so that only the touch can cause the
  // expected death.
  Widgets widgets;
  EXPECT_DEATH(OnAnotherThread([&] { GetParam().touch(widgets); }),
               ThreadCheckMessage(GetParam().what));
}

// The counterpart to the death test: a check that fired on every thread would pass that one but
// fail here.
TEST_P(WidgetThreadCheckTest, TheSameChangeOnTheMainThreadPasses) {
  Widgets widgets;
  GetParam().touch(widgets);
  widgets.ui.Frame();
}

INSTANTIATE_TEST_SUITE_P(Changes, WidgetThreadCheckTest, ::testing::ValuesIn(kWidgetCases),
                         CaseName);

TEST(WidgetThreadCheck, WidgetsBuiltBeforeTheirSceneIsLiveMayBeBuiltOnAnyThread) {
  engine::Scene offline("Offline", 0);
  // The calls on size, text and activity are ones that end the process in the table above; here
  // the scene is not live, so they must pass.
  OnAnotherThread([&] {
    engine::SceneObject& root = offline.CreateRoot("Root");
    root.AddComponent<engine::LayoutRect>().SetSizeDelta({10, 10});
    root.AddComponent<engine::Text>().SetText("Ready");
    root.SetActive(false);
  });
  // Reading right after the call relies on OnAnotherThread returning only once the lambda has
  // finished.
  EXPECT_EQ(offline.Root(0)->GetComponent<engine::Text>()->GetText(), "Ready");
}

}  // namespace
}  // namespace wardlux::testing
