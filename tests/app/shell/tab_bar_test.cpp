// Tabs show one page at a time and mark the selected tab; a screen that
// several pages share is shown with them and hidden behind other tabs.

#include <gtest/gtest.h>

#include "app/shell/tab_bar.h"
#include "engine/ui/image.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

TEST(TabBar, SelectingATabShowsItsPageOnly) {
  TestRuntime t;
  app::TabBar* bar = nullptr;
  std::vector<engine::SceneObject*> pages;
  std::vector<engine::Image*> faces;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("Tabs");
    bar = &root.AddComponent<app::TabBar>();
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& page = root.CreateChild("Page" + std::to_string(i));
      engine::Image& face =
          root.CreateChild("Tab" + std::to_string(i)).AddComponent<engine::Image>();
      bar->tabs.push_back({&face, nullptr, &page, nullptr});
      pages.push_back(&page);
      faces.push_back(&face);
    }
  });
  EXPECT_EQ(bar->Selected(), 0);
  EXPECT_TRUE(pages[0]->ActiveSelf());
  EXPECT_FALSE(pages[1]->ActiveSelf());
  EXPECT_EQ(faces[0]->GetColor(), bar->selectedFace);
  bar->Select(2);
  EXPECT_FALSE(pages[0]->ActiveSelf());
  EXPECT_TRUE(pages[2]->ActiveSelf());
  EXPECT_EQ(faces[0]->GetColor(), bar->idleFace);
  EXPECT_EQ(faces[2]->GetColor(), bar->selectedFace);
  bar->Select(7);  // no such tab: nothing changes
  EXPECT_EQ(bar->Selected(), 2);
  EXPECT_TRUE(pages[2]->ActiveSelf());
}

// The catalog's lists share the catalog screen, with its loading animation
// over them; the favourites page is a screen of its own.
TEST(TabBar, AScreenSharedByPagesIsShownWithThemAndHiddenBehindAnotherTab) {
  TestRuntime t;
  app::TabBar* bar = nullptr;
  engine::SceneObject* catalog = nullptr;
  engine::SceneObject* spinner = nullptr;
  std::vector<engine::SceneObject*> pages;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("Screens");
    bar = &root.AddComponent<app::TabBar>();
    catalog = &root.CreateChild("Catalog");
    spinner = &catalog->CreateChild("Loading");
    for (int i = 0; i < 2; ++i) {
      pages.push_back(&catalog->CreateChild("List" + std::to_string(i)));
      bar->tabs.push_back({nullptr, nullptr, pages.back(), catalog});
    }
    pages.push_back(&root.CreateChild("Favourites"));
    bar->tabs.push_back({nullptr, nullptr, pages.back(), nullptr});
  });
  EXPECT_TRUE(spinner->ActiveInHierarchy());
  EXPECT_TRUE(pages[0]->ActiveInHierarchy());
  bar->Select(2);
  EXPECT_FALSE(catalog->ActiveSelf());
  EXPECT_FALSE(spinner->ActiveInHierarchy());
  EXPECT_TRUE(pages[2]->ActiveInHierarchy());
  bar->Select(1);
  EXPECT_TRUE(spinner->ActiveInHierarchy());
  EXPECT_TRUE(pages[1]->ActiveInHierarchy());
  EXPECT_FALSE(pages[0]->ActiveInHierarchy());
  EXPECT_FALSE(pages[2]->ActiveInHierarchy());
  bar->Select(0);
  EXPECT_TRUE(catalog->ActiveSelf());
  EXPECT_TRUE(pages[0]->ActiveInHierarchy());
}

}  // namespace
}  // namespace wardlux::testing
