// The runtime's hierarchy version goes up with every change of the live
// trees' shape, and not with changes that leave it alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/core/probe_component.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// One scene serves every case, and each case compares the version just before and just after its
// own change.
TEST(HierarchyVersion, GoesUpWithEveryChangeOfTheTreesShape) {
  TestRuntime t;
  Journal journal = MakeJournal();
  engine::SceneObject* list = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) {
    list = &s.CreateRoot("List");
    list->CreateChild("A");
    list->CreateChild("B");
  });
  // These references are used through all the moves below, since moving an object does not replace
  // it.
  engine::SceneObject& a = *list->Child(0);
  engine::SceneObject& b = *list->Child(1);
  struct Case {
    std::string what;
    std::function<void()> change;
    bool counts;
  };
  // The order matters. "hiding again" needs the hiding before it, the move to the root needs b to
  // have a parent, a component is removed only after it was added, and b is destroyed after its
  // last use.
  const Case cases[] = {
      {"hiding", [&] { a.Hide(); }, true},
      {"hiding again", [&] { a.Hide(); }, false},
      {"showing", [&] { a.Show(); }, true},
      {"reordering", [&] { b.SetAsFirstSibling(); }, true},
      {"moving to another parent", [&] { b.SetParent(&a); }, true},
      {"moving to the root", [&] { b.SetParent(nullptr); }, true},
      {"making a child", [&] { a.CreateChild("C"); }, true},
      {"making a root", [&] { t.runtime->CreateObject("Root"); }, true},
      {"copying", [&] { t.runtime->Instantiate(a, list); }, true},
      {"adding a component", [&] { a.AddComponent<Probe>(journal, "a"); }, true},
      {"removing a component",
       [&] {
         // Destroying waits for the end of the frame, so the frame has to run inside the change
         // for the version to be read after it. The last case shows that a frame alone adds
         // nothing.
         t.runtime->Destroy(*a.GetComponent<Probe>());
         t.Frames(1);
       },
       true},
      {"destroying",
       [&] {
         t.runtime->Destroy(b);
         t.Frames(1);
       },
       true},
      {"moving",
       [&] {
         a.SetLocalPosition({1, 2, 3});
       },
       false},
      {"renaming", [&] { a.SetName("Renamed"); }, false},
      {"a frame", [&] { t.Frames(1); }, false},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = t.runtime->HierarchyVersion();
    c.change();
    // Only a rise is asked for, not a rise by one, so a change may count more than once.
    EXPECT_EQ(t.runtime->HierarchyVersion() > before, c.counts) << c.what;
  }
}

}  // namespace
}  // namespace wardlux::testing
