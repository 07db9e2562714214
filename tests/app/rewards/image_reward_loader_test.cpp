// The reward gallery's catalog against the loopback content server: tiles
// in batches as the list reaches its bottom, the primary host then the
// fallback once (200 with a body, or nothing), primary-host URL prefixes
// pointed at the fallback in what the fallback served, one error line when
// both fail or the text does not map, and a preview that fails as a
// warning that leaves its tile working.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/rewards/image_reward_data.h"
#include "engine/json/json.h"
#include "engine/ui/image.h"
#include "tests/app/rewards/reward_gallery_test.h"
#include "tests/app/rewards/reward_tile_template.h"

namespace wardlux::testing {
namespace {

using tools::FaultAction;
using tools::HostMatch;

// Each constant is the fixed start of one kind of log line. The tests below add the URLs or the
// mapper's message and match the result exactly, so a changed space or colon in the loader's
// wording fails them.
constexpr const char* kBothFailed = "Failed to load JSON from both: ";
constexpr const char* kParseError = "JSON parse error: ";
constexpr const char* kPreviewFailed = "Failed to load preview image: ";

// The width of the picture a tile shows.
int PreviewWidth(const app::ImageReward& tile) {
  // Gives -1 when there is no sprite or no texture, so a missing picture fails as a wrong width
  // instead of crashing the test.
  const engine::SpritePtr& sprite = tile.previewImage->GetSprite();
  return sprite && sprite->GetTexture() ? sprite->GetTexture()->Width() : -1;
}

// The range is half open: Ids(0, 10) gives pic0 to pic9, and Ids(0, 25) ends at pic24.
std::vector<std::string> Ids(int from, int to) {
  std::vector<std::string> ids;
  for (int i = from; i < to; ++i)
    ids.push_back("pic" + std::to_string(i));
  return ids;
}

using CatalogTest = RewardGalleryTest;

TEST_F(CatalogTest, TwentyFiveEntriesComeTenThenTenThenFiveAsTheListReachesItsBottom) {
  // Entry i gets a picture i + 1 pixels wide. That lets a width alone show whose preview landed on
  // a tile: pic4 must read 5.
  const std::vector<CatalogEntry> entries = WriteCatalog(25);
  OpenGallery();
  ASSERT_TRUE(PumpUntilTiles(10));
  EXPECT_EQ(TileIds(), Ids(0, 10));
  std::vector<app::ImageReward*> tiles = Tiles();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]->PreviewUrl(), entries[i].previewUrl);
    EXPECT_EQ(PreviewWidth(*tiles[i]), 1 + static_cast<int>(i)) << "each preview on its own tile";
  }
  EXPECT_EQ(RequestsFor("/gfx/pic9.png").size(), 1u);
  EXPECT_TRUE(RequestsFor("/gfx/pic10.png").empty()) << "previews come batch by batch";

  // Above the bottom 5 % nothing happens, whatever the horizontal position.
  loader->OnScroll({0.0f, 0.06f});
  EXPECT_EQ(Tiles().size(), 10u);
  // A batch is made whole inside the call.
  loader->OnScroll({1.0f, 0.05f});
  // The bound itself counts, as 0.05 makes a batch where 0.06 did not. No frame is pumped between
  // the call and this check.
  EXPECT_EQ(TileIds(), Ids(0, 20));
  loader->OnScroll({0.5f, 0.0f});
  // The last batch is a short one: 25 entries less the 20 already made leave 5.
  EXPECT_EQ(TileIds(), Ids(0, 25));
  // Making the last tile does not set the flag. Only the next scroll, which finds no entry left,
  // does. That scroll's position is below zero, as when a list is pulled past its end, and still
  // counts as the bottom.
  EXPECT_FALSE(loader->AllLoaded());
  loader->OnScroll({0.5f, -0.2f});
  EXPECT_TRUE(loader->AllLoaded());
  loader->OnScroll({0.5f, 0.0f});
  EXPECT_EQ(Tiles().size(), 25u);
  EXPECT_EQ(loader->LoadedCount(), 25);

  // The later batches' previews may still be on their way, so their widths can be read only once
  // no request is open.
  ASSERT_TRUE(PumpUntil([&] { return client->InFlightCount() == 0; }));
  // Fetched again because the earlier vector holds just the first ten tiles.
  tiles = Tiles();
  for (std::size_t i = 0; i < tiles.size(); ++i)
    EXPECT_EQ(PreviewWidth(*tiles[i]), 1 + static_cast<int>(i));
  // One catalog request serves all the batches; a scroll takes its entries from the list already
  // parsed.
  EXPECT_EQ(RequestsFor(kCatalogPath).size(), 1u);
  EXPECT_EQ(RequestsFor("/gfx/pic24.png").size(), 1u);
  EXPECT_TRUE(Lines(engine::LogLevel::kWarning, "").empty());
  EXPECT_TRUE(Lines(engine::LogLevel::kError, "").empty());
}

TEST_F(CatalogTest, MovingTheScrollViewToItsBottomMakesTheNextBatch) {
  WriteCatalog(25);
  OpenGallery();
  ASSERT_TRUE(PumpUntilTiles(10));
  PumpFrames(2);
  // Here the loader is not called directly, so the batch has to come through the scroll view's own
  // notification. One move to the bottom gives one batch, 10 + 10, and not the whole catalog.
  scroll->SetVerticalNormalizedPosition(0);
  PumpFrames(2);
  EXPECT_EQ(Tiles().size(), 20u);
}

TEST_F(CatalogTest, WithoutItsScrollViewOnlyTheFirstBatchIsEverMade) {
  WriteCatalog(25);
  GalleryOptions options;
  // The scroll view still exists and is moved below; what the loader lacks is its link to it, so
  // the moves go unheard.
  options.withScrollRect = false;
  OpenGallery(options);
  ASSERT_TRUE(PumpUntilTiles(10));
  PumpFrames(2);
  // Going back to the top after each pass makes the next move to the bottom a real change of
  // position.
  for (int i = 0; i < 3; ++i) {
    scroll->SetVerticalNormalizedPosition(0);
    PumpFrames(2);
    scroll->SetVerticalNormalizedPosition(1);
    PumpFrames(2);
  }
  EXPECT_EQ(Tiles().size(), 10u);
  // Fifteen entries are still unmade, and no scroll has come to find the list used up.
  EXPECT_FALSE(loader->AllLoaded());
}

TEST_F(CatalogTest, AnEmptyCatalogMakesNoTileAndIsAllLoadedAtOnce) {
  WriteCatalogText({});
  OpenGallery();
  // No tile will ever appear to wait for, so the end of the catalog task is the signal.
  ASSERT_TRUE(PumpUntil([&] { return loader->CatalogTaskDone(); }));
  EXPECT_TRUE(Tiles().empty());
  // The first batch already finds nothing to make, which sets the flag without a scroll. With 25
  // entries it took one scroll more than the batches.
  EXPECT_TRUE(loader->AllLoaded());
  EXPECT_EQ(RequestsFor(kCatalogPath).size(), 1u) << "an empty list is an answer";
  EXPECT_TRUE(Lines(engine::LogLevel::kError, "").empty());
}

TEST_F(CatalogTest, ANullCatalogIsAnEmptyGallery) {
  // The served text is mapped as the value of an "items" member, so this arrives as
  // {"items":null}. A null member leaves the list empty and is no parse error.
  WriteFile(kCatalogPath, "null");
  OpenGallery();
  ASSERT_TRUE(PumpUntil([&] { return loader->CatalogTaskDone(); }));
  EXPECT_TRUE(Tiles().empty());
  EXPECT_TRUE(loader->AllLoaded());
  EXPECT_TRUE(Lines(engine::LogLevel::kError, "").empty());
}

TEST_F(CatalogTest, AScrollBeforeTheCatalogFindsNothingAndTheCatalogStillMakesItsFirstBatch) {
  WriteCatalog(12);
  tools::FaultRule slow = Rule(HostMatch::kPrimary, kCatalogPath, FaultAction::kServe);
  // The delay keeps the catalog away long enough for the scroll below to come first.
  slow.delayMs = 300;
  SetRules({slow});
  OpenGallery();
  loader->OnScroll({0, 0});
  // The list is still empty, so the scroll finds nothing left and sets the flag. It must not
  // stick: if the catalog's arrival did not clear it, the gallery would stay empty.
  EXPECT_TRUE(loader->AllLoaded());
  EXPECT_TRUE(Tiles().empty());
  ASSERT_TRUE(PumpUntilTiles(10));
  EXPECT_FALSE(loader->AllLoaded());
  EXPECT_EQ(TileIds(), Ids(0, 10));
  loader->OnScroll({0, 0});
  // Twelve entries less the first ten leave a batch of two.
  EXPECT_EQ(Tiles().size(), 12u);
}

// One way for the primary host's answer not to count. Each row must end the same way: the fallback
// is asked once and its catalog fills the gallery.
struct FailedPrimaryCase {
  const char* name;
  FaultAction action;
  int status;
  // Whether the primary's answer carries the catalog itself, which must
  // not be taken from an answer that does not count.
  bool bodyIsTheCatalog;
};

class FailedPrimaryTest : public RewardGalleryTest,
                          public ::testing::WithParamInterface<FailedPrimaryCase> {};

TEST_P(FailedPrimaryTest, GivesWayToTheFallbackOnce) {
  const FailedPrimaryCase& c = GetParam();
  const std::vector<CatalogEntry> entries = WriteCatalog(3);
  // The rule is bound to the primary host, so the fallback goes on serving the three entries just
  // written.
  tools::FaultRule rule = Rule(HostMatch::kPrimary, kCatalogPath, c.action, c.status);
  rule.contentType = "application/json";
  // The refused answer carries a valid catalog of one entry with an id of its own. Were it taken,
  // there would be one tile instead of three, so the wait for three would fail.
  if (c.bodyIsTheCatalog)
    rule.body = CatalogText({{"from-the-primary", entries[0].previewUrl, 0}});
  SetRules({rule});

  OpenGallery();
  ASSERT_TRUE(PumpUntilTiles(3));
  EXPECT_EQ(TileIds(), Ids(0, 3));
  EXPECT_TRUE(loader->LoadedFromFallback());
  const std::vector<tools::LoggedRequest> catalogs = RequestsFor(kCatalogPath);
  // Two requests in all, the primary's first: neither host is tried a second time.
  ASSERT_EQ(catalogs.size(), 2u);
  EXPECT_EQ(catalogs[0].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(catalogs[1].host, tools::ServedHost::kFallback);
  // The fallback's previews name the fallback host, and come from there.
  for (app::ImageReward* tile : Tiles())
    EXPECT_TRUE(tile->PreviewUrl().starts_with(FallbackUrl("/gfx/"))) << tile->PreviewUrl();
  for (const tools::LoggedRequest& preview : RequestsFor("/gfx/pic0.png"))
    EXPECT_EQ(preview.host, tools::ServedHost::kFallback);
  // The third picture is 2 + 1 pixels wide, so the preview itself arrived from the rewritten URL,
  // not just its address.
  EXPECT_EQ(PreviewWidth(*Tiles()[2]), 3);
  EXPECT_TRUE(Lines(engine::LogLevel::kError, "").empty());
}

// The 203 and 204 rows show that a success status is not enough, and the first row that 200 is not
// either when the body is empty. The names become part of the test names, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedPrimaryTest,
    ::testing::Values(FailedPrimaryCase{"EmptyBodyWith200", FaultAction::kStatus, 200, false},
                      FailedPrimaryCase{"NotFound", FaultAction::kStatus, 404, true},
                      FailedPrimaryCase{"ServerError", FaultAction::kStatus, 500, true},
                      FailedPrimaryCase{"NonAuthoritative203", FaultAction::kStatus, 203, true},
                      FailedPrimaryCase{"NoContent204", FaultAction::kStatus, 204, false},
                      FailedPrimaryCase{"ConnectionDropped", FaultAction::kClose, 500, false},
                      FailedPrimaryCase{"BodyCutShort", FaultAction::kTruncate, 500, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogTest, APrimaryThatDoesNotAnswerInTimeGivesWayInTheFrameItsTimeRunsOut) {
  WriteCatalog(2);
  tools::FaultRule silent = Rule(HostMatch::kPrimary, kCatalogPath, FaultAction::kServe);
  // The server holds its answer for a minute of real time, while the time-out runs on the frame
  // clock that the test steps by hand.
  silent.delayMs = 60000;
  SetRules({silent});
  // The request goes out in the start step, at 0.0 on the frame clock.
  t->clock.SetStep(0.5);
  GalleryOptions options;
  options.requestTimeoutSeconds = 10;
  OpenGallery(options);
  // Nineteen steps of 0.5 from 0.0 reach 9.5, one step short of the 10 s limit.
  ASSERT_TRUE(PumpUntil([&] { return t->clock.Now() >= 9.5 - 1e-9; }));

  // Half a second short, real time passes and nothing more is asked.
  t->clock.SetStep(0);
  // Frames go on while the clock stands, so a time-out counted in frames instead of clock time
  // would send the fallback request here.
  PumpFrames(200);
  EXPECT_TRUE(Tiles().empty());
  for (const tools::LoggedRequest& request : RequestsFor(kCatalogPath))
    EXPECT_EQ(request.host, tools::ServedHost::kPrimary);

  // The frame that reaches 10 s sends the fallback, and its catalog makes
  // the tiles while the frame clock stands still.
  t->clock.SetStep(0.5);
  // A single frame takes the clock from 9.5 to 10.0. Reaching the limit is enough; it need not be
  // passed.
  Frame();
  EXPECT_DOUBLE_EQ(t->clock.Now(), 10.0);
  // With the clock still, the fallback's request cannot time out in its turn, however long the
  // real exchange takes.
  t->clock.SetStep(0);
  ASSERT_TRUE(PumpUntilTiles(2));
  EXPECT_TRUE(loader->LoadedFromFallback());
  const std::vector<tools::LoggedRequest> catalogs = RequestsFor(kCatalogPath);
  ASSERT_EQ(catalogs.size(), 2u);
  EXPECT_EQ(catalogs[1].host, tools::ServedHost::kFallback);
  EXPECT_TRUE(Lines(engine::LogLevel::kError, "").empty());
}

TEST_F(CatalogTest, BothHostsFailingIsOneErrorLineNamingBothUrlsAndNoTile) {
  WriteCatalog(3);
  SetRules({Rule(HostMatch::kPrimary, kCatalogPath, FaultAction::kStatus, 500),
            Rule(HostMatch::kFallback, kCatalogPath, FaultAction::kClose)});
  OpenGallery();
  ASSERT_TRUE(PumpUntil([&] { return loader->CatalogTaskDone(); }));
  // These extra frames give a retry or a second log line the chance to show before the counts are
  // checked.
  PumpFrames(20);
  // Comparing the whole list checks the number of lines along with the text: primary URL first,
  // then " and ", then the fallback's.
  EXPECT_EQ(Lines(engine::LogLevel::kError, ""),
            std::vector<std::string>{std::string(kBothFailed) + PrimaryUrl(kCatalogPath) + " and " +
                                     FallbackUrl(kCatalogPath)});
  EXPECT_TRUE(Tiles().empty());
  EXPECT_TRUE(Lines(engine::LogLevel::kWarning, "").empty());
  EXPECT_EQ(RequestsFor(kCatalogPath).size(), 2u) << "no retry";
}

class ParseErrorTest : public RewardGalleryTest,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P(ParseErrorTest, IsOneErrorLineWithTheMappersMessageAndNoTile) {
  const std::string text = GetParam();
  WriteFile(kCatalogPath, text);
  OpenGallery();
  ASSERT_TRUE(PumpUntil([&] { return loader->CatalogTaskDone(); }));
  // The expected message comes from running the same mapper over the same wrapped text. This ties
  // the loader to that exact wrapping without writing the mapper's wording into the test.
  const auto expected = engine::FromJson<app::ImageRewardList>("{\"items\":" + text + "}");
  // Guards the rows themselves: a text that maps without error would have no message to compare.
  ASSERT_FALSE(expected.Ok());
  EXPECT_EQ(Lines(engine::LogLevel::kError, ""),
            std::vector<std::string>{std::string(kParseError) + expected.ErrorMessage()});
  EXPECT_TRUE(Tiles().empty());
  // Nothing is kept from a text that fails part of the way through.
  EXPECT_TRUE(loader->AllItems().empty());
  EXPECT_EQ(RequestsFor(kCatalogPath).size(), 1u) << "a catalog that came is not asked again";
}

// In order: a number where the id should be text, a page that is not JSON, an array left open, an
// object where the array belongs, and a fraction for a whole number. The fourth is wrapped once
// more, to {"items":{"items": []}}, so a catalog that brings its own wrapper is refused too.
INSTANTIATE_TEST_SUITE_P(Texts, ParseErrorTest,
                         ::testing::Values("[{\"id\": 5, \"previewUrl\": \"x\"}]",
                                           "<html>Service unavailable</html>",
                                           "[{\"id\": \"a\", \"requiredViews\": 1}",
                                           "{\"items\": []}",
                                           "[{\"id\": \"a\", \"requiredViews\": 1.5}]"));

struct PrefixCase {
  const char* name;
  bool fromFallback;
};

class FallbackPrefixTest : public RewardGalleryTest,
                           public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(FallbackPrefixTest, OnlyFallbackServedTextHasItsFourPrimaryPrefixesRewritten) {
  // The URL as the catalog holds it, and what it must become if the fallback served that catalog.
  // From the primary it must come through unchanged.
  struct Url {
    std::string id;
    std::string served;
    std::string fromFallback;
  };
  // Rows e and f match no prefix and stay. Row g holds a prefix twice, the second time inside its
  // path, and both change because the rewrite works on plain text.
  const std::vector<Url> urls = {
      {"a", "https://www.content.wardlux.com/gfx/a.png?size=2",
       "https://content.wardlux.net/gfx/a.png?size=2"},
      {"b", "http://www.content.wardlux.com/gfx/b.png", "https://content.wardlux.net/gfx/b.png"},
      {"c", "https://content.wardlux.com/gfx/c.png", "https://content.wardlux.net/gfx/c.png"},
      {"d", "http://content.wardlux.com/gfx/d.png", "https://content.wardlux.net/gfx/d.png"},
      {"e", "https://cdn.content.wardlux.com/gfx/e.png",
       "https://cdn.content.wardlux.com/gfx/e.png"},
      {"f", "content.wardlux.com/gfx/f.png", "content.wardlux.com/gfx/f.png"},
      {"g", "https://content.wardlux.com/a/https://content.wardlux.com/b.png",
       "https://content.wardlux.net/a/https://content.wardlux.net/b.png"},
      {"h", "", ""},
      // The whole text is rewritten, not only the URLs.
      {"see http://content.wardlux.com", "https://x.test/h.png", "https://x.test/h.png"},
  };
  std::vector<CatalogEntry> entries;
  for (const Url& url : urls)
    entries.push_back({url.id, url.served, 1});
  WriteCatalogText(entries);
  if (GetParam().fromFallback)
    SetRules({Rule(HostMatch::kPrimary, kCatalogPath, FaultAction::kStatus, 404)});

  // No template: the entries are looked at, their pictures never fetched.
  OpenGallery();
  // This has to come before frames are pumped, so that the template is gone by the time the first
  // batch would be made. The parsed list is filled all the same.
  loader->prefab = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return loader->CatalogTaskDone(); }));
  const std::vector<app::ImageRewardData>& items = loader->AllItems();
  // An assertion that stops the test, since the loop below indexes both lists by the same number.
  ASSERT_EQ(items.size(), urls.size());
  for (std::size_t i = 0; i < urls.size(); ++i) {
    SCOPED_TRACE(urls[i].served);
    const bool fallback = GetParam().fromFallback;
    EXPECT_EQ(items[i].previewUrl, fallback ? urls[i].fromFallback : urls[i].served);
    EXPECT_EQ(items[i].requiredViews, 1);
  }
  // The host name ends this id with no slash after it and is still rewritten, so a prefix does not
  // need a path behind it.
  EXPECT_EQ(items.back().id, GetParam().fromFallback ? "see https://content.wardlux.net"
                                                     : "see http://content.wardlux.com");
  EXPECT_EQ(loader->LoadedFromFallback(), GetParam().fromFallback);
}

INSTANTIATE_TEST_SUITE_P(Hosts, FallbackPrefixTest,
                         ::testing::Values(PrefixCase{"ServedByThePrimary", false},
                                           PrefixCase{"ServedByTheFallback", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogTest, MembersAreMatchedByExactNameAndAMissingOneLeavesItsDefault) {
  // A width of 7 differs from the 1 that a generated catalog would give its first picture.
  WritePicture("/gfx/pic0.png", 7, 2);
  // "RequiredViews" differs from the member's name by its first letter, and "tags" matches no
  // member; both are passed over, nested values included. The second entry has no id and a null
  // URL.
  WriteFile(kCatalogPath, R"([{"id": "pic0", "previewUrl": ")" + PrimaryUrl("/gfx/pic0.png") +
                              R"(", "RequiredViews": 4, "tags": ["a", {"b": null}]},
                              {"previewUrl": null}])");
  OpenGallery();
  // The entry without id or URL gets its tile as well.
  ASSERT_TRUE(PumpUntilTiles(2));
  const std::vector<app::ImageRewardData>& items = loader->AllItems();
  ASSERT_EQ(items.size(), 2u);
  // The 4 under the wrongly spelled name is not taken, so the default of 0 stays.
  EXPECT_EQ(items[0].requiredViews, 0);
  EXPECT_EQ(items[1].id, "");
  // A null leaves the default just as a missing member does.
  EXPECT_EQ(items[1].previewUrl, "");
  EXPECT_EQ(PreviewWidth(*Tiles()[0]), 7);
}

// One way for a single preview to fail. A delay above zero marks the row that has to run into the
// time-out, and the test takes its extra steps for that row only.
struct PreviewFailure {
  const char* name;
  FaultAction action;
  int status;
  std::string body;
  int delayMs = 0;
};

class PreviewFailureTest : public RewardGalleryTest,
                           public ::testing::WithParamInterface<PreviewFailure> {};

TEST_P(PreviewFailureTest, IsOneWarningAndLeavesItsTileWorking) {
  const PreviewFailure& c = GetParam();
  // The second argument is the number of views needed. With 0 the tiles start unlocked, so the
  // download button is there to press later.
  const std::vector<CatalogEntry> entries = WriteCatalog(3, 0);
  tools::FaultRule rule = Rule(HostMatch::kAny, "/gfx/pic1.png", c.action, c.status);
  rule.body = c.body;
  rule.delayMs = c.delayMs;
  SetRules({rule});
  OpenGallery();
  // One request may stay open because the delayed preview does not answer by itself. The other two
  // must be finished first, or the clock steps below could time them out as well.
  ASSERT_TRUE(PumpUntil([&] { return Tiles().size() == 3 && client->InFlightCount() <= 1; }));
  if (c.delayMs > 0) {
    // The time-out is the frame clock's: steps of a second, then still.
    t->clock.SetStep(1);
    // Eleven steps of a second pass the 10 s limit with one to spare.
    PumpFrames(11);
    t->clock.SetStep(0);
  }
  ASSERT_TRUE(PumpUntil([&] { return client->InFlightCount() == 0; }));

  const std::vector<std::string> warnings = Lines(engine::LogLevel::kWarning, "");
  ASSERT_EQ(warnings.size(), 1u);
  const std::string prefix = std::string(kPreviewFailed) + entries[1].previewUrl + " | ";
  EXPECT_TRUE(warnings[0].starts_with(prefix)) << warnings[0];
  EXPECT_GT(warnings[0].size(), prefix.size()) << "the request's error follows";
  if (c.delayMs > 0) {
    EXPECT_EQ(warnings[0], prefix + "timed out after 10 s");
  }

  const std::vector<app::ImageReward*> tiles = Tiles();
  // The placeholder stays for a body that cannot be decoded, just as for a request that failed.
  EXPECT_EQ(tiles[1]->previewImage->GetSprite(), placeholder);
  // The neighbours have their own pictures, 0 + 1 and 2 + 1 pixels wide, so one failure does not
  // stop or shift the others.
  EXPECT_EQ(PreviewWidth(*tiles[0]), 1);
  EXPECT_EQ(PreviewWidth(*tiles[2]), 3);
  // The tile without its preview still downloads its picture.
  EXPECT_TRUE(Shown(tiles[1]->buttonDownload.Get()));
  Press(tiles[1]->buttonDownload.Get());
  ASSERT_TRUE(PumpUntilToasts(1));
  EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(app::ImageReward::kSaved)});
  // The picture is saved under the tile's id with ".png" added.
  EXPECT_TRUE(std::filesystem::exists(DataDir() / "pic1.png"));
}

// The third row answers 200 with a body, so the request itself succeeds and the failure comes only
// when the bytes are read as a picture.
INSTANTIATE_TEST_SUITE_P(
    Failures, PreviewFailureTest,
    ::testing::Values(PreviewFailure{"NotFound", FaultAction::kStatus, 404, "gone"},
                      PreviewFailure{"ConnectionDropped", FaultAction::kClose, 500, ""},
                      PreviewFailure{"NotAPicture", FaultAction::kStatus, 200, "not a picture"},
                      PreviewFailure{"NoAnswerInTime", FaultAction::kServe, 200, "", 60000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
