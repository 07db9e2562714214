// Destroying happens at the end of the frame; afterwards every reference to
// the destroyed object or its components reads as none.

#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include <algorithm>

#include "tests/engine/core/probe_component.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// Both references are taken before the destroy, because afterwards the raw pointer b is only
// compared and never followed. The checks before the frame show that Destroy only asks; those
// after it show what the frame carried out.
TEST(Destroy, HappensAtTheEndOfTheFrameAndReferencesReadAsNone) {
  TestRuntime t;
  Journal journal = MakeJournal();
  engine::SceneObject* list = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) {
    list = &s.CreateRoot("List");
    list->CreateChild("A");
    list->CreateChild("B").AddComponent<Probe>(journal, "b");
  });
  // Positions count from zero in the order of creation, so A is 0 and B is 1.
  engine::SceneObject* b = list->Child(1);
  engine::Ref<engine::SceneObject> objectRef(b);
  engine::Ref<Probe> componentRef(b->GetComponent<Probe>());

  t.runtime->Destroy(*b);
  EXPECT_EQ(objectRef.Get(), b);  // still there during the frame
  EXPECT_EQ(list->ChildCount(), 2u);
  t.Frames(1);
  EXPECT_EQ(objectRef.Get(), nullptr);
  EXPECT_EQ(componentRef.Get(), nullptr);
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(list->ChildCount(), 1u);
  EXPECT_EQ(list->Child(0)->Name(), "A");
  // The last journal entry is the end step of B's probe, so destroying the object also ended the
  // component on it.
  EXPECT_EQ(journal->back(), "b.end");
}

// Three requests cover two objects: the child is asked for by itself and again through its parent,
// and the parent is asked for twice.
TEST(Destroy, DestroyingAParentEndsItsWholeSubtreeOnce) {
  TestRuntime t;
  Journal journal = MakeJournal();
  engine::SceneObject* parent = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) {
    parent = &s.CreateRoot("Parent");
    parent->AddComponent<Probe>(journal, "parent");
    parent->CreateChild("Child").AddComponent<Probe>(journal, "child");
  });
  engine::Ref<engine::SceneObject> child(parent->Child(0));
  t.runtime->Destroy(*parent->Child(0));
  t.runtime->Destroy(*parent);
  t.runtime->Destroy(*parent);
  t.Frames(1);
  EXPECT_FALSE(child);
  // Counting over the whole journal, not looking at its last entry, makes a repeated end step show
  // as 2.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "child.end"), 1);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "parent.end"), 1);
  EXPECT_EQ(t.runtime->ActiveScene()->RootCount(), 0u);
}

TEST(Destroy, AComponentAloneCanBeDestroyed) {
  TestRuntime t;
  Journal journal = MakeJournal();
  engine::SceneObject* object = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) {
    object = &s.CreateRoot("O");
    object->AddComponent<Probe>(journal, "p");
  });
  engine::Ref<Probe> probe(object->GetComponent<Probe>());
  // The component is passed here, not its owner, so the object must stay alive and its pointer
  // stays usable after the frame.
  t.runtime->Destroy(*probe);
  t.Frames(1);
  EXPECT_FALSE(probe);
  EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(object->IsAlive());
}

// Two children share the name Row, so a path needs a number to tell them apart.
TEST(Hierarchy, ChildrenByPositionSiblingMovesAndPaths) {
  TestRuntime t;
  engine::SceneObject* list = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) {
    list = &s.CreateRoot("List");
    list->CreateChild("Row");
    list->CreateChild("Row");
    list->CreateChild("Other");
  });
  // Three children fill positions 0 to 2, and a position past the last gives null.
  EXPECT_EQ(list->Child(3), nullptr);
  engine::SceneObject* other = list->Child(2);
  other->SetAsFirstSibling();
  EXPECT_EQ(list->Child(0), other);
  EXPECT_EQ(other->SiblingIndex(), 0u);
  // The order is now Other, Row, Row. The last Row stands at position 2, yet its path ends in [1],
  // because the number counts only siblings of the same name, from zero. A path without a number
  // finds the first of them, here at position 1.
  EXPECT_EQ(list->Child(2)->Path(), "List/Row[1]");
  EXPECT_EQ(t.runtime->FindObject("List/Row[1]"), list->Child(2));
  EXPECT_EQ(t.runtime->FindObject("List/Row"), list->Child(1));
  EXPECT_EQ(t.runtime->FindObject("List/Row[2]"), nullptr);
  EXPECT_EQ(t.runtime->FindObject("List/Nothing"), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
