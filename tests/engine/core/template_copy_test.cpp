// Copying a template object: a deep copy with every component, where
// references that point inside the template are pointed at the copy and
// references that point elsewhere stay; authored listeners travel with the
// copy, listeners added by code do not.

#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// Builds one template row and checks what Instantiate makes of it. The fixture's scene holds a
// list, an unrelated object and the template, whose widgets component points both at the row's own
// children and at that unrelated object. Each test copies the row under the list, then compares
// pointers in the copy with the copy's own children. The click counter shows on which object the
// authored listener ran.
class Label : public engine::ComponentOf<Label> {
 public:
  std::string text;
};

class RowWidgets : public engine::ComponentOf<RowWidgets> {
 public:
  engine::Ref<Label> label;                  // inside the template
  engine::Ref<engine::SceneObject> icon;     // inside the template
  engine::Ref<engine::SceneObject> outside;  // elsewhere in the scene
  std::vector<engine::Ref<Label>> labels;
  engine::Event<> clicked;
  int clicks = 0;
  void CountClick() { ++clicks; }
};

// The builder lambda fills these raw pointers. Test bodies use them without any further setup, so
// the scene must have been built by the time this constructor returns.
struct TemplateCopyTest : ::testing::Test {
  TemplateCopyTest() {
    t.OpenSceneBuiltBy([this](engine::Scene& scene) {
      list = &scene.CreateRoot("List");
      elsewhere = &scene.CreateRoot("Elsewhere");
      row = &scene.CreateTemplate("Row");
      engine::SceneObject& icon = row->CreateChild("Icon");
      engine::SceneObject& name = row->CreateChild("Name");
      name.SetActive(false);
      Label& label = name.AddComponent<Label>();
      label.text = "template";
      widgets = &row->AddComponent<RowWidgets>();
      widgets->label = &label;
      widgets->icon = &icon;
      widgets->outside = elsewhere;
      // The list holds the same label as the single reference above, so remapping has to reach
      // references stored inside a vector too.
      widgets->labels = {engine::Ref<Label>(&label)};
      // The listener's target is the widgets component itself, which makes it one more reference
      // inside the template that a copy must redirect.
      widgets->clicked.AddPersistentListener(*widgets, &RowWidgets::CountClick);
    });
  }
  TestRuntime t;
  engine::SceneObject* list = nullptr;
  engine::SceneObject* elsewhere = nullptr;
  engine::SceneObject* row = nullptr;
  RowWidgets* widgets = nullptr;
};

TEST_F(TemplateCopyTest, CopyIsDeepAndKeepsNamesOrderAndActiveFlags) {
  engine::SceneObject& copy = t.runtime->Instantiate(*row, list);
  EXPECT_EQ(copy.Parent(), list);
  EXPECT_EQ(copy.Name(), "Row");
  ASSERT_EQ(copy.ChildCount(), 2u);
  EXPECT_EQ(copy.Child(0)->Name(), "Icon");
  EXPECT_EQ(copy.Child(1)->Name(), "Name");
  EXPECT_FALSE(copy.Child(1)->ActiveSelf());
  EXPECT_EQ(copy.Child(1)->GetComponent<Label>()->text, "template");
  // Equal names would also hold if both rows shared one child; only different addresses show that
  // the child was copied.
  EXPECT_NE(copy.Child(1), row->Child(1));
}

TEST_F(TemplateCopyTest, ReferencesInsideAreRemappedAndReferencesOutsideStay) {
  engine::SceneObject& copy = t.runtime->Instantiate(*row, list);
  auto* copied = copy.GetComponent<RowWidgets>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->label.Get(), copy.Child(1)->GetComponent<Label>());
  EXPECT_EQ(copied->icon.Get(), copy.Child(0));
  EXPECT_EQ(copied->outside.Get(), elsewhere);
  ASSERT_EQ(copied->labels.size(), 1u);
  EXPECT_EQ(copied->labels[0].Get(), copy.Child(1)->GetComponent<Label>());
  // The template keeps its own references.
  EXPECT_EQ(widgets->label.Get(), row->Child(1)->GetComponent<Label>());
}

TEST_F(TemplateCopyTest, AuthoredListenersFollowTheCopyAddedListenersDoNot) {
  int added = 0;
  widgets->clicked.AddListener([&] { ++added; });
  engine::SceneObject& copy = t.runtime->Instantiate(*row, list);
  auto* copied = copy.GetComponent<RowWidgets>();
  copied->clicked.Invoke();
  // The copy counts 1 and the template 0, so the authored listener was bound to the copy and does
  // not call back into the template.
  EXPECT_EQ(copied->clicks, 1);
  EXPECT_EQ(widgets->clicks, 0);
  EXPECT_EQ(added, 0);
  widgets->clicked.Invoke();
  EXPECT_EQ(added, 1);
  widgets->clicked.RemoveAllListeners();
  widgets->clicked.Invoke();
  EXPECT_EQ(added, 1);
  // Both Invoke calls on the template reached CountClick, one before and one after the removal,
  // hence 2, while the added lambda ran only for the first.
  EXPECT_EQ(widgets->clicks, 2);  // the authored listener stays
}

TEST_F(TemplateCopyTest, CopyOfACopyRemapsAgain) {
  engine::SceneObject& first = t.runtime->Instantiate(*row, list);
  // The source is now itself a copy, whose label points at its own child, so the remap must work
  // from the object being copied and not from the first template.
  engine::SceneObject& second = t.runtime->Instantiate(first, list);
  EXPECT_EQ(second.GetComponent<RowWidgets>()->label.Get(), second.Child(1)->GetComponent<Label>());
}

}  // namespace
}  // namespace wardlux::testing
