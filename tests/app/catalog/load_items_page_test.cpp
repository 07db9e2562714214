// The catalog's paged lists: pages of `subsetSize` rows in feed order, the
// page's icons downloaded side by side and each row made after its own, the
// default icon for an icon that fails, and the one busy flag that scroll
// notifications respect while a page is built.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/media/png_encoder.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "tests/app/catalog/catalog_screen_test.h"

namespace wardlux::testing {
namespace {

constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";

tools::FaultRule DelayRule(const std::string& path, int delayMs) {
  tools::FaultRule rule;
  rule.path = path;
  rule.delayMs = delayMs;
  return rule;
}

class PageTest : public CatalogScreenTest {
 protected:
  // A main camera high above the lists, so every list counts as near its
  // end and scroll notifications are refused only while a page is built.
  void NearTheEnd() { PlaceMainCamera(100000); }
};

TEST_F(PageTest, TwentyFiveEntriesArePagedTenTenFiveAndAPageBeyondTheEndBuildsNothing) {
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 25);
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  NearTheEnd();

  ASSERT_TRUE(PumpUntilRows(0, 10));
  PumpFrames(20);
  EXPECT_EQ(RowNames(0), NamesOf(entries, 0, 10));
  EXPECT_EQ(catalog->CurrentPage(0), 0);

  catalog->OnScroll(0);
  EXPECT_EQ(catalog->CurrentPage(0), 1);
  // The page task's first step ran inside the call.
  EXPECT_TRUE(catalog->IsLoadingPage());
  ASSERT_TRUE(PumpUntilRows(0, 20));
  EXPECT_EQ(RowNames(0), NamesOf(entries, 0, 20));

  catalog->OnScroll(0);
  ASSERT_TRUE(PumpUntilRows(0, 25));
  PumpFrames(20);
  EXPECT_EQ(RowNames(0), NamesOf(entries, 0, 25));
  EXPECT_EQ(catalog->CurrentPage(0), 2);

  // Page 3 starts at 30: no row, but the task still hides the animation and
  // clears the flag, and the page number stays up.
  loadingAnimation->Show();
  catalog->OnScroll(0);
  EXPECT_EQ(catalog->CurrentPage(0), 3);
  EXPECT_FALSE(catalog->IsLoadingPage());
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  catalog->OnScroll(0);
  EXPECT_EQ(catalog->CurrentPage(0), 4);
  PumpFrames(20);
  EXPECT_EQ(Rows(0).size(), 25u);
  EXPECT_EQ(IconRequests().size(), 25u);

  // Each row shows the whole downloaded icon, pivot at its lower-left
  // corner; the list's entries keep no picture.
  std::vector<engine::SceneObject*> rows = Rows(0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::SpritePtr icon = RowIcon(*rows[i]);
    ASSERT_NE(icon, nullptr) << "row " << i;
    EXPECT_EQ(icon->GetTexture()->Width(), static_cast<int>(i) + 1);
    EXPECT_EQ(icon->GetRect().x, 0);
    EXPECT_EQ(icon->GetRect().y, 0);
    EXPECT_EQ(icon->GetRect().width, static_cast<float>(i) + 1);
    EXPECT_EQ(icon->GetRect().height, 3);
    EXPECT_EQ(icon->Pivot(), (engine::Vector2{0, 0}));
    EXPECT_EQ(catalog->CategoryItems(0)[i].Icon, nullptr);
  }
}

TEST_F(PageTest, ASubsetSizeOfSevenPagesSevenAtATime) {
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 9);
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}, .subsetSize = 7});
  NearTheEnd();
  ASSERT_TRUE(PumpUntilRows(0, 7));
  PumpFrames(20);
  EXPECT_EQ(RowNames(0), NamesOf(entries, 0, 7));
  catalog->OnScroll(0);
  ASSERT_TRUE(PumpUntilRows(0, 9));
  EXPECT_EQ(RowNames(0), NamesOf(entries, 0, 9));
}

struct BrokenIconCase {
  const char* name;
  // What icon 1's file holds instead of a picture, or none to keep it.
  const char* bytes;
  // What the server does to requests for icon 1 (kServe: nothing).
  tools::FaultAction action;
};

void PrintTo(const BrokenIconCase& c, std::ostream* out) {
  *out << c.name;
}

class BrokenIconTest : public PageTest, public ::testing::WithParamInterface<BrokenIconCase> {
 protected:
  // A stalled icon gives up after a second rather than the client's minute.
  BrokenIconTest() { stallSeconds = 1; }
};

TEST_P(BrokenIconTest, GetsTheDefaultIconAndTheNextRowIsStillBuilt) {
  const BrokenIconCase& c = GetParam();
  WriteFeedWithIcons(kFeedPath, 3);
  if (c.bytes)
    WriteFile("/icons/1.png", c.bytes);
  if (c.action != tools::FaultAction::kServe) {
    tools::FaultRule rule;
    rule.path = "/icons/1.png";
    rule.action = c.action;
    rule.status = 404;
    SetRules({rule});
  }
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  ASSERT_TRUE(PumpUntilRows(0, 3));

  std::vector<engine::SceneObject*> rows = Rows(0);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(RowIcon(*rows[1]), defaultIcon);
  ASSERT_NE(RowIcon(*rows[0]), nullptr);
  ASSERT_NE(RowIcon(*rows[2]), nullptr);
  EXPECT_EQ(RowIcon(*rows[0])->GetTexture()->Width(), 1);
  EXPECT_EQ(RowIcon(*rows[2])->GetTexture()->Width(), 3);
  EXPECT_EQ(RowName(*rows[1]), "1000001");
  // Icon failures are silent.
  EXPECT_EQ(Warnings(), 0u);
  EXPECT_EQ(t->capture->CountAt(engine::LogLevel::kError), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenIconTest,
    ::testing::Values(BrokenIconCase{"NotFound", nullptr, tools::FaultAction::kStatus},
                      BrokenIconCase{"NotAPicture", "<html>gone</html>",
                                     tools::FaultAction::kServe},
                      BrokenIconCase{"EmptyBody", "", tools::FaultAction::kServe},
                      BrokenIconCase{"ConnectionDropped", nullptr, tools::FaultAction::kClose},
                      BrokenIconCase{"BodyCutShort", nullptr, tools::FaultAction::kTruncate},
                      BrokenIconCase{"Stalled", nullptr, tools::FaultAction::kStall}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTest, AnIconComesAtMostTwiceTheSizeTheTemplateShowsIt) {
  // The template shows icons at 80 x 80 on a canvas of one pixel per unit.
  WriteFeedWithIcons(kFeedPath, 2);
  auto huge = engine::Texture::Create(1000, 600, engine::Color32{10, 200, 30, 255}).Value();
  std::vector<std::uint8_t> png = engine::EncodePng(*huge).Value();
  WriteFile("/icons/0.png", std::string(png.begin(), png.end()));
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  ASSERT_TRUE(PumpUntilRows(0, 2));

  std::vector<engine::SceneObject*> rows = Rows(0);
  ASSERT_NE(RowIcon(*rows[0]), nullptr);
  const engine::TexturePtr& reduced = RowIcon(*rows[0])->GetTexture();
  EXPECT_EQ(reduced->Width(), 143);
  EXPECT_EQ(reduced->Height(), 86);
  EXPECT_EQ(reduced->GetPixel(70, 40), (engine::Color32{10, 200, 30, 255}));
  // A small icon keeps its size.
  EXPECT_EQ(RowIcon(*rows[1])->GetTexture()->Width(), 2);
}

// A page asks for all its icons at once and makes its rows in list order,
// each only once its own icon has been answered: with icons held for
// different times, the rows still come 0, 1, 2, ..., in groups as the
// longest answered prefix of the page grows.
TEST_F(PageTest, APageAsksForAllItsIconsAtOnceAndMakesItsRowsInListOrderEachAfterItsIcon) {
  constexpr int kDelaysMs[] = {60, 200, 0, 30, 120, 90, 10, 240, 20, 40};
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 15);
  std::vector<tools::FaultRule> rules;
  for (int i = 0; i < 10; ++i)
    rules.push_back(DelayRule("/icons/" + std::to_string(i) + ".png", kDelaysMs[i]));
  SetRules(rules);
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});

  std::size_t largestGroup = 0;
  std::size_t rowsBefore = 0;
  ASSERT_TRUE(PumpUntil([&] {
    const std::vector<engine::SceneObject*> rows = Rows(0);
    // Always a prefix of the page, in list order, each row with its own
    // icon (1 + i pixels wide), and only rows whose icon has been answered.
    std::vector<tools::LoggedRequest> icons = IconRequests();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(RowName(*rows[i]), entries[i].name);
      EXPECT_EQ(RowIcon(*rows[i])->GetTexture()->Width(), static_cast<int>(i) + 1);
      const std::string path = "/icons/" + std::to_string(i) + ".png";
      const auto icon = std::find_if(icons.begin(), icons.end(),
                                     [&](const tools::LoggedRequest& r) { return r.path == path; });
      EXPECT_TRUE(icon != icons.end() && icon->status == 200) << "row " << i << " came first";
    }
    largestGroup = std::max(largestGroup, rows.size() - rowsBefore);
    rowsBefore = rows.size();
    return rows.size() == 10 && !catalog->IsLoadingPage();
  }));
  // Rows whose icons were in already were made in the same step.
  EXPECT_GT(largestGroup, 1u);

  // All ten were asked for before the quickest held answer came back, one
  // after the other as the page once did would have taken over a second.
  std::vector<tools::LoggedRequest> icons = IconRequests();
  ASSERT_EQ(icons.size(), 10u);
  std::set<std::string> paths;
  double first = icons.front().secondsSinceStart;
  double last = first;
  for (const tools::LoggedRequest& icon : icons) {
    paths.insert(icon.path);
    first = std::min(first, icon.secondsSinceStart);
    last = std::max(last, icon.secondsSinceStart);
  }
  EXPECT_EQ(paths.size(), 10u);
  // One after the other they would spread over the holds of the first
  // nine at least (570 ms); side by side, over the set-up of their
  // connections, which a loaded machine can stretch to tens of ms.
  EXPECT_LT(last - first, 0.24);
  // Never more than the page's own downloads at once.
  int mostAtOnce = 0;
  for (const FrameRecord& frame : FrameLog())
    mostAtOnce = std::max(mostAtOnce, frame.inFlightAfterFrame);
  EXPECT_EQ(mostAtOnce, 10);
}

// The next page's icons come over the connections the first page's opened,
// which the client keeps. The first page's icons are held a moment, so
// that each of them has a connection of its own.
TEST_F(PageTest, TheNextPageReusesTheConnectionsOfTheFirst) {
  WriteFeedWithIcons(kFeedPath, 20);
  std::vector<tools::FaultRule> rules;
  for (int i = 0; i < 10; ++i)
    rules.push_back(DelayRule("/icons/" + std::to_string(i) + ".png", 50));
  SetRules(rules);
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  NearTheEnd();
  ASSERT_TRUE(PumpUntilRows(0, 10));
  std::set<int> firstPagePorts;
  for (const tools::LoggedRequest& request : Server().Log())
    firstPagePorts.insert(request.remotePort);
  Server().ClearLog();

  catalog->OnScroll(0);
  ASSERT_TRUE(PumpUntilRows(0, 20));
  std::vector<tools::LoggedRequest> icons = IconRequests();
  ASSERT_EQ(icons.size(), 10u);
  // A connection whose last answer the client has not yet taken back when
  // the next page asks can give way to a new one on a loaded machine; the
  // page opening its own set instead would show as ten.
  int newConnections = 0;
  for (const tools::LoggedRequest& icon : icons)
    newConnections += firstPagePorts.count(icon.remotePort) == 0 ? 1 : 0;
  EXPECT_LE(newConnections, 1);
}

TEST_F(PageTest, AScrollWhileAPageIsBuiltChangesNothing) {
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 25);
  SetRules({DelayRule("/icons/*", 20)});
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  NearTheEnd();
  ASSERT_TRUE(PumpUntil([&] { return catalog->IsLoadingPage(); }));

  int refused = 0;
  while (catalog->IsLoadingPage() && refused < 20000) {
    catalog->OnScroll(0);
    ++refused;
    EXPECT_EQ(catalog->CurrentPage(0), 0);
    PumpFrames(1);
  }
  EXPECT_GT(refused, 10);
  PumpFrames(30);
  EXPECT_EQ(RowNames(0), NamesOf(entries, 0, 10));
  EXPECT_EQ(catalog->CurrentPage(0), 0);

  catalog->OnScroll(0);
  EXPECT_EQ(catalog->CurrentPage(0), 1);
}

TEST_F(PageTest, TheFirstPageToFinishClearsTheFlagThatEveryCategoryShares) {
  constexpr const char* kQuickFeed = "/apps/Wardlux/feeds/quick.json";
  constexpr const char* kSlowFeed = "/apps/Wardlux/feeds/slow.json";
  WriteFeedWithIcons(kQuickFeed, 1, "/icons/quick/");
  std::vector<FeedEntry> slow = WriteFeedWithIcons(kSlowFeed, 25, "/icons/slow/");
  // The quick icon is held long enough for the slow feed to arrive and its
  // first page to begin; the slow page's last icon keeps that page going
  // well after.
  SetRules({DelayRule("/icons/quick/*", 200), DelayRule("/icons/slow/9.png", 800),
            DelayRule("/icons/slow/*", 100)});
  OpenCatalog({.categoryUrls = {PrimaryUrl(kQuickFeed), PrimaryUrl(kSlowFeed)}});
  NearTheEnd();

  // Until the slow feed has arrived a scroll on its empty list would count a
  // page it never built.
  ASSERT_TRUE(PumpUntil([&] {
    return Rows(0).size() == 1 && !catalog->IsLoadingPage() && !catalog->CategoryItems(1).empty();
  }));
  // The slow category is still building page 0, yet the flag is down and
  // the animation hidden, so a scroll on it is taken.
  EXPECT_LT(Rows(1).size(), 10u);
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  catalog->OnScroll(1);
  EXPECT_EQ(catalog->CurrentPage(1), 1);

  // Both pages of the slow category build side by side; their rows come in
  // the order their icons arrive, each page's in its own list order.
  ASSERT_TRUE(PumpUntil([&] { return Rows(1).size() == 20 && !catalog->IsLoadingPage(); }));
  std::vector<std::string> names = RowNames(1);
  // Page 1's rows, whose icons were held a tenth of a second, came before
  // page 0's last, whose icon was held for most of one.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9), NamesOf(slow, 0, 9));
  EXPECT_EQ(std::vector<std::string>(names.begin() + 9, names.begin() + 19), NamesOf(slow, 10, 20));
  EXPECT_EQ(names[19], slow[9].name);
  // Page 0's held icon and page 1's ten were in flight together.
  int mostAtOnce = 0;
  for (const FrameRecord& frame : FrameLog()) {
    mostAtOnce = std::max(mostAtOnce, frame.inFlightAfterFrame);
  }
  EXPECT_EQ(mostAtOnce, 11);
}

}  // namespace
}  // namespace wardlux::testing
