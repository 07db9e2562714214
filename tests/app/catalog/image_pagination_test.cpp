// The picture grid against the real content server: one category's icons
// loaded first (CategoryIcons), then shown a page of 20 at a time as the
// scroll view reports positions strictly within 0.05 of its bottom.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/catalog/category_icons.h"
#include "app/catalog/image_pagination.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "tests/app/catalog/catalog_screen_test.h"

namespace wardlux::testing {
namespace {

// Builds a small scroll view, lets a loader fetch one feed with its icons, and checks which cells
// the pager adds as the view is scrolled. Loader and pager are joined in two places: the loader
// shows the hidden grid when it is done, which lets the pager start, and the pager takes its
// pictures from the loader as its source. OpenGrid has to come first because it sets the pointers
// that the other helpers use, and PumpUntilShown has to follow before cells are read.
constexpr const char* kFeedPath = "/apps/Wardlux/feeds/faces.json";

engine::LayoutRect& SizedRect(engine::SceneObject& object, engine::Vector2 size) {
  engine::LayoutRect& rect = object.AddComponent<engine::LayoutRect>();
  rect.SetSizeDelta(size);
  return rect;
}

class ImagePaginationTest : public CatalogScreenTest {
 protected:
  // A 400 x 300 scroll view whose content is a grid of four 100 x 100
  // cells a row, shown once the icons of the feed at `url` are loaded.
  void OpenGrid(const std::string& url, bool withSource = true) {
    t->OpenSceneBuiltBy([&](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.CreateRoot("Canvas");
      canvas.AddComponent<engine::LayoutRect>();
      canvas.AddComponent<engine::Canvas>();
      grid = &canvas.CreateChild("Grid");
      SizedRect(*grid, {400, 300});
      scroll = &grid->AddComponent<engine::ScrollRect>();
      engine::SceneObject& content = grid->CreateChild("Content");
      engine::LayoutRect& contentRect = SizedRect(content, {0, 0});
      // Stretched across the view and hung from its top edge, so the content grows downwards as
      // rows are added. With a size delta of 0 its width is the view's 400, just enough for four
      // cells of 100.
      contentRect.SetAnchors({0, 1}, {1, 1});
      contentRect.SetPivot({0.5f, 1});
      engine::GridLayoutGroup& layout = content.AddComponent<engine::GridLayoutGroup>();
      layout.SetCellSize({100, 100});
      layout.SetConstraint(engine::GridConstraint::kFixedColumnCount, 4);
      // The content takes its height from its rows. A first page of 20 cells makes 5 rows, at
      // least 500 high in a view of 300, so there is something to scroll.
      content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
          engine::FitMode::kPreferredSize);
      scroll->SetContent(&contentRect);
      scroll->SetAxes(engine::ScrollAxes::kVertical);
      cells = &content;

      engine::SceneObject& cell = scene.CreateTemplate("Cell");
      SizedRect(cell, {100, 100});
      cell.AddComponent<engine::Image>();

      pager = &grid->AddComponent<app::ImagePagination>();
      pager->contentPanel = &content;
      pager->imageTemplate = &cell;
      // Hidden before the scene runs, so the pager cannot start before the loader has its icons
      // and shows the grid through whenLoaded.
      grid->Hide();

      engine::SceneObject& loader = scene.CreateRoot("Loader");
      icons = &loader.AddComponent<app::CategoryIcons>();
      icons->feedUrl = url;
      icons->defaultIcon = defaultIcon;
      icons->whenLoaded = grid;
      icons->loadingAnimationObject = loadingAnimation = &scene.CreateRoot("Loading");
      icons->loadFailedNotice = notice = &scene.CreateRoot("LoadFailed");
      if (withSource)
        pager->source = icons;
    });
  }
  // Until the grid or the notice is shown, and a frame more, in which the
  // shown grid's pager starts.
  bool PumpUntilShown() {
    // Either outcome ends the wait, so true does not mean that the load succeeded. Callers check
    // which of the two objects is shown.
    const bool shown = PumpUntil([&] { return grid->ActiveSelf() || notice->ActiveSelf(); });
    PumpFrames(1);
    return shown;
  }
  // The widths of the cells' pictures, which tell the entries apart (entry
  // i's icon is 1 + i pixels wide).
  std::vector<int> CellWidths() const {
    std::vector<int> widths;
    for (std::size_t i = 0; i < cells->ChildCount(); ++i) {
      const engine::SpritePtr& sprite = cells->Child(i)->GetComponent<engine::Image>()->GetSprite();
      // A cell without a sprite or texture gives -1, a width no entry has, so a missing picture
      // shows up as a mismatch at its place.
      widths.push_back(sprite && sprite->GetTexture() ? sprite->GetTexture()->Width() : -1);
    }
    return widths;
  }
  // The upper bound is left out: Widths(0, 20) gives 1 to 20, the icons of entries 0 to 19.
  static std::vector<int> Widths(int from, int to) {
    std::vector<int> widths;
    for (int i = from; i < to; ++i)
      widths.push_back(i + 1);
    return widths;
  }
  // The frame before the move gives the layout time to take in cells added by the page before, as
  // a normalized position depends on the content's height. OnScroll is called directly, since
  // OpenGrid connects no listener.
  void ScrollTo(float position) {
    PumpFrames(1);
    scroll->SetVerticalNormalizedPosition(position);
    pager->OnScroll();
  }

  engine::SceneObject* grid = nullptr;
  engine::SceneObject* cells = nullptr;
  engine::SceneObject* notice = nullptr;
  engine::ScrollRect* scroll = nullptr;
  app::ImagePagination* pager = nullptr;
  app::CategoryIcons* icons = nullptr;
};

// With 45 entries, page 0 holds entries 0 to 19, page 1 holds 20 to 39 and page 2 the last five.
// Four scrolls to the bottom therefore go two pages beyond the first page and two more that have
// nothing to add.
TEST_F(ImagePaginationTest, FortyFiveEntriesComeInPagesOfTwentyAndThenNothingMore) {
  WriteFeedWithIcons(kFeedPath, 45);
  OpenGrid(PrimaryUrl(kFeedPath));
  ASSERT_TRUE(PumpUntilShown());
  ASSERT_TRUE(icons->Loaded());
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_EQ(pager->TotalItems(), 45);
  EXPECT_EQ(CellWidths(), Widths(0, 20));
  // The icons were downloaded here, once each; the pager asked for none.
  EXPECT_EQ(IconRequests().size(), 45u);

  ScrollTo(0);
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_EQ(CellWidths(), Widths(0, 40));
  ScrollTo(0);
  EXPECT_EQ(CellWidths(), Widths(0, 45));
  // Past the last page the count goes on and nothing is added.
  ScrollTo(0);
  ScrollTo(0);
  EXPECT_EQ(pager->CurrentPage(), 4);
  EXPECT_EQ(cells->ChildCount(), 45u);
  EXPECT_EQ(IconRequests().size(), 45u);
}

TEST_F(ImagePaginationTest, APositionAwayFromTheBottomAddsNothing) {
  WriteFeedWithIcons(kFeedPath, 45);
  OpenGrid(PrimaryUrl(kFeedPath));
  ASSERT_TRUE(PumpUntilShown());
  for (float position : {1.0f, 0.5f, 0.2f}) {
    ScrollTo(position);
    // Reading the position back shows that the view really stands there, so the unchanged page
    // count comes from the margin and not from a position that was never taken.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), position, 1e-4f);
  }
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_EQ(cells->ChildCount(), 20u);
}

TEST(ImagePaginationNearEnd, OnlyPositionsStrictlyWithinFiveHundredthsOfTheBottomAreNear) {
  struct Case {
    float position;
    bool near;
  };
  const Case cases[] = {
      {0.05f, false},      {0.0499999f, true}, {0.02f, true},  {0.0f, true},  {-0.01f, true},
      {-0.0499999f, true}, {-0.05f, false},    {-0.3f, false}, {0.5f, false}, {1.0f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::ImagePagination::IsNearBottom(c.position), c.near) << c.position;
}

// The loader still runs and shows the grid, so the pager starts with a null source. It has to take
// that as zero items, both at its start and on a scroll.
TEST_F(ImagePaginationTest, WithoutASourceTheGridStaysEmpty) {
  WriteFeedWithIcons(kFeedPath, 5);
  OpenGrid(PrimaryUrl(kFeedPath), /*withSource=*/false);
  ASSERT_TRUE(PumpUntilShown());
  EXPECT_EQ(pager->TotalItems(), 0);
  EXPECT_EQ(cells->ChildCount(), 0u);
  ScrollTo(0);
  EXPECT_EQ(cells->ChildCount(), 0u);
}

TEST_F(ImagePaginationTest, AnIconThatFailsIsTheDefaultIconInItsCell) {
  WriteFeedWithIcons(kFeedPath, 3);
  // The feed still names this icon, so only its download fails and the entry itself stays.
  std::filesystem::remove(ContentDir() / "icons" / "1.png");
  OpenGrid(PrimaryUrl(kFeedPath));
  ASSERT_TRUE(PumpUntilShown());
  EXPECT_EQ(cells->Child(1)->GetComponent<engine::Image>()->GetSprite(), defaultIcon);
  EXPECT_EQ(CellWidths()[0], 1);
  EXPECT_EQ(CellWidths()[2], 3);
}

TEST_F(ImagePaginationTest, AFeedThatCannotBeLoadedShowsTheNoticeAndNoGrid) {
  struct Case {
    const char* name;
    tools::FaultRule rule;
  };
  tools::FaultRule refused;
  refused.path = kFeedPath;
  refused.action = tools::FaultAction::kClose;
  tools::FaultRule notAFeed;
  notAFeed.path = kFeedPath;
  notAFeed.action = tools::FaultAction::kStatus;
  notAFeed.status = 200;
  notAFeed.body = "{\"not\": \"an array\"}";
  for (const Case& c : {Case{"Refused", refused}, Case{"NotAFeed", notAFeed}}) {
    SCOPED_TRACE(c.name);
    SetRules({c.rule});
    // Cleared for each case, so the single warning counted below belongs to this case alone.
    t->capture->Clear();
    OpenGrid(PrimaryUrl(kFeedPath));
    ASSERT_TRUE(PumpUntilShown());
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_FALSE(grid->ActiveSelf());
    EXPECT_FALSE(loadingAnimation->ActiveSelf());
    // Just the start is compared, because what follows the colon may differ between a closed
    // connection and a body that is no array.
    EXPECT_EQ(t->capture->CountStartingWith(
                  engine::LogLevel::kWarning,
                  "The pictures could not be loaded from " + PrimaryUrl(kFeedPath) + ": "),
              1u);
  }
}

}  // namespace
}  // namespace wardlux::testing
