// Buttons and toggles under taps: click listeners added by code come and go
// while authored ones stay, the pressed and disabled tints, and the toggle's
// change notification with and without notifying.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

using ::testing::ElementsAre;

// A scene component whose operation an authored listener calls.
class ClickCounter : public engine::ComponentOf<ClickCounter> {
 public:
  // Authored listeners are bound to a component and a member function, unlike the lambdas that
  // code adds, so the count has to live in a component.
  void Count() { ++count; }
  int count = 0;
};

// Images made without a position sit on this point, so a tap here hits them.
constexpr engine::Vector2 kCentre{500, 1000};

class ButtonTest : public ::testing::Test {
 protected:
  // The image, button and counter belong to the runtime inside ui; the fixture only borrows
  // pointers to them. The counter is on an object of its own, outside the button's tree, which
  // matters when the button is copied.
  ButtonTest() {
    engine::Canvas& canvas = ui.MakeCanvas();
    engine::LayoutRect& rect = ui.MakeImage(canvas.Owner(), "Button", {200, 100});
    image = rect.Owner().GetComponent<engine::Image>();
    button = &rect.Owner().AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    counter = &ui.t.runtime->CreateObject("Counter").AddComponent<ClickCounter>();
  }

  UiFixture ui;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  ClickCounter* counter = nullptr;
};

TEST_F(ButtonTest, RemovingTheListenersCodeAddedKeepsTheAuthoredOnes) {
  button->OnClick().AddPersistentListener(*counter, &ClickCounter::Count);
  int added = 0;
  int removedOne = 0;
  button->OnClick().AddListener([&] { ++added; });
  // The id stands for this one listener, so removing it leaves the other lambda in place. Over the
  // three taps the authored listener runs 3 times, the kept lambda 2 and this one 1.
  auto id = button->OnClick().AddListener([&] { ++removedOne; });
  ui.Tap(kCentre);
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removedOne, 1);

  button->OnClick().RemoveListener(id);
  ui.Tap(kCentre);
  EXPECT_EQ(removedOne, 1);
  EXPECT_EQ(added, 2);

  button->OnClick().RemoveAllListeners();
  ui.Tap(kCentre);
  EXPECT_EQ(counter->count, 3);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(button->OnClick().AuthoredCount(), 1u);
}

TEST_F(ButtonTest, TintsItsGraphicWhilePressedAndWhileDisabled) {
  EXPECT_EQ(image->DisplayColor(), engine::Color::White());
  ui.Press(kCentre);
  EXPECT_TRUE(button->IsPressed());
  // The image's own colour is white, so what is displayed while pressed equals the pressed tint
  // itself.
  EXPECT_EQ(image->DisplayColor(), button->PressedColor());
  ui.Release(kCentre);
  EXPECT_EQ(image->DisplayColor(), engine::Color::White());

  int clicks = 0;
  // Added after the first press and release, so that click isn't counted. The tap on the disabled
  // button adds nothing, and the final 1 comes from the tap after enabling.
  button->OnClick().AddListener([&] { ++clicks; });
  button->SetInteractable(engine::Interactable::kNo);
  EXPECT_EQ(image->StateTint(), button->DisabledColor());
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
  button->SetInteractable(engine::Interactable::kYes);
  ui.Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  // The graphic's own colour is untouched by the tint.
  EXPECT_EQ(image->GetColor(), engine::Color::White());
}

TEST_F(ButtonTest, ACopyKeepsTheAuthoredListenerAndDropsTheAddedOnes) {
  int added = 0;
  button->OnClick().AddPersistentListener(*counter, &ClickCounter::Count);
  button->OnClick().AddListener([&] { ++added; });
  engine::SceneObject& copy = ui.t.runtime->Instantiate(button->Owner(), button->Owner().Parent());
  // The copy starts exactly on top of the original. Moved up by 500 it is centred at 1500 and,
  // being 100 high, covers 1450 to 1550, clear of the original at 950 to 1050, so the tap reaches
  // the copy alone.
  copy.GetComponent<engine::LayoutRect>()->SetAnchoredPosition({0, 500});
  ui.Tap({500, 1500});
  // The copied listener still calls the original counter, which was not part of the copied tree.
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(added, 0);
}

class ToggleTest : public ::testing::Test {
 protected:
  ToggleTest() {
    engine::Canvas& canvas = ui.MakeCanvas();
    engine::LayoutRect& rect = ui.MakeImage(canvas.Owner(), "Toggle", {100, 100});
    // The check mark is a child of the toggle's image and covers its middle, so while shown it
    // takes the tap at the centre first. Hidden, it lets the tap through to the image.
    check = &ui.MakeImage(rect.Owner(), "Check", {60, 60}).Owner();
    toggle = &rect.Owner().AddComponent<engine::Toggle>();
    toggle->SetGraphicObject(check);
    // Records each notification in order, so tests can tell a silent change from an announced one.
    // A new toggle is on, hence the first tap reports false.
    toggle->OnValueChanged().AddListener([this](bool on) { changes.push_back(on); });
  }

  UiFixture ui;
  engine::SceneObject* check = nullptr;
  engine::Toggle* toggle = nullptr;
  std::vector<bool> changes;
};

TEST_F(ToggleTest, ATapFlipsItAndTellsTheListenersTheNewState) {
  ASSERT_TRUE(toggle->IsOn());
  EXPECT_TRUE(check->ActiveSelf());
  ui.Tap(kCentre);  // on the check mark, which bubbles to the toggle
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(check->ActiveSelf());
  ui.Tap(kCentre);  // on the toggle's own image now
  ui.Tap(kCentre);
  EXPECT_THAT(changes, ElementsAre(false, true, false));
}

TEST_F(ToggleTest, SettingWithoutNotifyChangesTheStateSilently) {
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(check->ActiveSelf());
  toggle->SetIsOn(false);  // no change, no notification
  toggle->SetIsOn(true);
  // Of the three calls only the last reports: the first is silent by design and the second finds
  // the toggle already off.
  EXPECT_THAT(changes, ElementsAre(true));
  EXPECT_TRUE(check->ActiveSelf());
}

TEST_F(ToggleTest, ANonInteractableToggleIgnoresTaps) {
  toggle->SetInteractable(engine::Interactable::kNo);
  ui.Tap(kCentre);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace wardlux::testing
