// The favourites list view: pages of ten rows, one row at a time after its
// picture; pages after adds and removes; the scroll handler and its
// near-end test; the copy action and its toast; pictures that fail or lose their row.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text.h"
#include "tests/app/favourites/favourites_test.h"

namespace wardlux::testing {
namespace {

using Names = std::vector<std::string>;

class FavouritesView : public FavouritesTest {
 protected:
  // Holds back the picture at `url` for `ms` milliseconds.
  void DelayPicture(const std::string& url, int ms) {
    tools::FaultRule rule;
    // The rule is matched by path, so the scheme and host are cut off and the text from "/apps/"
    // on is kept.
    rule.path = url.substr(url.find("/apps/"));
    rule.delayMs = ms;
    ASSERT_TRUE(Server().SetRules({rule}).Ok());
  }
};

TEST_F(FavouritesView, TwentyThreeFavouritesArePagedTenTenThree) {
  WriteShirts(23);
  S().Open();
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), ShirtNames(0, 10));
  EXPECT_EQ(Store().currentPage, 0);

  Store().OnScroll();
  // The page number goes up inside the call itself, before the new page's rows are finished.
  EXPECT_EQ(Store().currentPage, 1);
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), ShirtNames(0, 20));

  Store().OnScroll();
  EXPECT_EQ(Store().currentPage, 2);
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), ShirtNames(0, 23));

  // Page 3 has nothing to build: the flag is cleared at once.
  Store().OnScroll();
  EXPECT_EQ(Store().currentPage, 3);
  EXPECT_FALSE(Store().isLoadingPage);
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().Rows().size(), 23u);

  for (engine::SceneObject* row : S().Rows())
    EXPECT_TRUE(S().ShowsDownloadedPicture(*row));
  // One request per picture also shows that building a later page does not load the earlier pages'
  // pictures again.
  for (int i = 0; i < 23; ++i)
    EXPECT_EQ(RequestsFor(Shirts()[static_cast<std::size_t>(i)].IconUrl), 1);
  // Building pages plays no effect.
  EXPECT_EQ(S().output.CountOneShots("click") + S().output.CountOneShots("mult"), 0u);
  EXPECT_TRUE(S().haptics.Calls().empty());
}

TEST_F(FavouritesView, ARowIsMadeBeforeItsPictureAndTheNextOnlyAfterIt) {
  WriteShirts(3);
  // Must come before Open, which makes the first row and asks for its picture at once.
  DelayPicture(Shirts()[0].IconUrl, 300);
  S().Open();
  ASSERT_EQ(S().Rows().size(), 1u);
  EXPECT_FALSE(S().ShowsDownloadedPicture(*S().Rows()[0]));
  // These frames run without a pause and take far less than the 300 ms delay, so the picture
  // cannot have come yet.
  S().t.Frames(5);
  EXPECT_EQ(S().Rows().size(), 1u);
  ASSERT_TRUE(S().RunUntil([&] { return S().Rows().size() == 2; }));
  EXPECT_TRUE(S().ShowsDownloadedPicture(*S().Rows()[0]));
  // The second row exists but still shows the template's picture: rows are made first and filled
  // later.
  EXPECT_FALSE(S().ShowsDownloadedPicture(*S().Rows()[1]));
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), ShirtNames(0, 3));
}

TEST_F(FavouritesView, AScrollNotificationWhileAPageIsBuiltChangesNothing) {
  WriteShirts(23);
  S().Open();
  ASSERT_TRUE(Store().isLoadingPage);
  Store().OnScroll();
  EXPECT_EQ(Store().currentPage, 0);
  S().t.Frames(1);
  // The first call came before a frame had run and this one comes after; both find the page still
  // being built and are dropped, not kept for later.
  Store().OnScroll();
  EXPECT_EQ(Store().currentPage, 0);
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), ShirtNames(0, 10));

  // The end was near all along: once the page is built, the next one comes.
  Store().OnScroll();
  EXPECT_EQ(Store().currentPage, 1);
}

TEST_F(FavouritesView, PagesAfterAddsAtTheTopShowEveryFavouriteOnce) {
  WriteShirts(12);
  S().Open();
  ASSERT_TRUE(S().Settle());
  Store().SaveItemToMyList("X", Shirts()[30].IconUrl);
  Store().SaveItemToMyList("Y", Shirts()[31].IconUrl);
  // The two adds pushed shirt 10 from entry 10 to entry 12. A page counted by position would start
  // at entry 10, now shirt 8, and show shirts 8 and 9 twice. The next page has to start at the
  // first favourite without a row.
  Store().OnScroll();
  ASSERT_TRUE(S().Settle());

  Names expected{"Y", "X"};
  for (const std::string& name : ShirtNames(0, 12))
    expected.push_back(name);
  EXPECT_EQ(S().RowNames(), expected);
  EXPECT_EQ(S().ListNames(), expected);
  // Every favourite has its row by now, so one more page must add nothing.
  Store().OnScroll();
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), expected);
}

TEST_F(FavouritesView, AFavouriteAddedWhileAPageIsBuiltIsShownOnce) {
  WriteShirts(12);
  S().Open();
  ASSERT_TRUE(Store().isLoadingPage);
  // X goes in at the front while page 0 is still at its first row. The page still builds its own
  // ten, shirts 0 to 9, so eleven rows are expected.
  Store().SaveItemToMyList("X", Shirts()[30].IconUrl);
  ASSERT_TRUE(S().Settle());
  Names expected{"X"};
  for (const std::string& name : ShirtNames(0, 10))
    expected.push_back(name);
  EXPECT_EQ(S().RowNames(), expected);

  Store().OnScroll();
  ASSERT_TRUE(S().Settle());
  expected.push_back(Shirts()[10].Name);
  expected.push_back(Shirts()[11].Name);
  EXPECT_EQ(S().RowNames(), expected);
}

TEST_F(FavouritesView, PagesAfterRemovalsSkipNoFavourite) {
  WriteShirts(23);
  S().Open();
  ASSERT_TRUE(S().Settle());
  for (int i : {1, 2, 3}) {
    FavouritesScene::DeleteButtonOf(*S().RowNamed(Shirts()[static_cast<std::size_t>(i)].Name))
        ->OnClick()
        .Invoke();
  }
  ASSERT_TRUE(S().Settle());
  // With shirts 1 to 3 gone, entry 10 is shirt 13. A page counted by position would start there
  // and skip shirts 10, 11 and 12, which have no rows yet. Ten rows from shirt 10 on end at shirt
  // 19.
  Store().OnScroll();
  ASSERT_TRUE(S().Settle());
  Names expected = ShirtNames(0, 1);
  for (const std::string& name : ShirtNames(4, 20))
    expected.push_back(name);
  EXPECT_EQ(S().RowNames(), expected);

  Store().OnScroll();
  ASSERT_TRUE(S().Settle());
  for (const std::string& name : ShirtNames(20, 23))
    expected.push_back(name);
  EXPECT_EQ(S().RowNames(), expected);
  EXPECT_EQ(S().ListNames(), expected);
}

// The near-end test: the panel's bottom (its world y minus half its height)
// against the screen's bottom edge at the near plane plus 0.11.
struct NearEndCase {
  const char* name;
  float panelY;
  float panelHeight;
  // Moves the visible area: at 1 the screen's bottom edge is at y = -4, at -1 it is at y = -6.
  float cameraY;
  engine::CameraRole cameraRole;
  bool nearEnd;
};

void PrintTo(const NearEndCase& c, std::ostream* out) {
  *out << c.name;
}

class FavouritesNearEnd : public FavouritesTest,
                          public ::testing::WithParamInterface<NearEndCase> {};

TEST_P(FavouritesNearEnd, DecidesWhetherAScrollBuildsTheNextPage) {
  const NearEndCase& c = GetParam();
  S().Open();
  // The list is empty, so no page is being built that could make the scroll be ignored. The page
  // number then depends on the near-end test alone.
  ASSERT_TRUE(S().Settle());
  S().panel->SetSizeDelta({6, c.panelHeight});
  S().panel->SetLocalPosition({0, c.panelY, 0});
  S().camera->Owner().SetLocalPosition({0, c.cameraY, -10});
  S().camera->SetRole(c.cameraRole);
  EXPECT_FLOAT_EQ(Store().scrollThreshold, 0.11f);
  Store().OnScroll();
  // The number goes up even when the new page has no rows, so it shows the decision without any
  // favourites.
  EXPECT_EQ(Store().currentPage, c.nearEnd ? 1 : 0);
}

// A comparison with NaN is false, so a position that cannot be computed must count as not near the
// end and build nothing.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// With the camera at 0 the limit is -5 + 0.11 = -4.89. A panel at 0.1 has its bottom at -4.9,
// below the limit, and loads; at 0.12 it is at -4.88 and does not. Raising the camera by 1 moves
// the limit to -3.89, lowering it by 1 moves it to -5.89, while the panel's bottom stays at -5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FavouritesNearEnd,
    ::testing::Values(
        NearEndCase{"AtTheScreenBottom", 0, 10, 0, engine::CameraRole::kMain, true},
        NearEndCase{"WithinTheMargin", 0.1f, 10, 0, engine::CameraRole::kMain, true},
        NearEndCase{"JustPastTheMargin", 0.12f, 10, 0, engine::CameraRole::kMain, false},
        NearEndCase{"FarBelowTheScreen", -40, 10, 0, engine::CameraRole::kMain, true},
        NearEndCase{"FarAboveTheScreen", 40, 10, 0, engine::CameraRole::kMain, false},
        NearEndCase{"CameraRaised", 0, 10, 1, engine::CameraRole::kMain, true},
        NearEndCase{"CameraLowered", 0, 10, -1, engine::CameraRole::kMain, false},
        NearEndCase{"HeightNotANumber", 0, kNaN, 0, engine::CameraRole::kMain, false},
        NearEndCase{"CameraNotANumber", 0, 10, kNaN, engine::CameraRole::kMain, false},
        NearEndCase{"NoMainCamera", 0, 10, 0, engine::CameraRole::kOther, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FavouritesView, OpeningARowCopiesExactlyTheNameWithOneClickAndAToast) {
  WriteShirts(2);
  S().Open();
  ASSERT_TRUE(S().Settle());
  S().output.ClearEvents();
  S().haptics.Clear();
  FavouritesScene::OpenButtonOf(*S().Rows()[1])->OnClick().Invoke();
  EXPECT_EQ(S().clipboard.GetText(), Shirts()[1].Name);
  EXPECT_EQ(S().clipboard.Writes(), 1);
  EXPECT_EQ(S().output.CountOneShots("click"), 1u);
  // The click is the one sound event of any kind, so no other effect was played beside it.
  EXPECT_EQ(S().output.Events().size(), 1u);
  EXPECT_EQ(S().haptics.Calls(),
            (std::vector<platform::HapticKind>{platform::HapticKind::kHeavyImpact}));
  EXPECT_EQ(S().toasts.Messages(), std::vector<std::string>{"ID copied"});
  EXPECT_EQ(S().ListNames(), ShirtNames(0, 2));
}

TEST_F(FavouritesView, APictureThatAnswers404LogsTheErrorAndTheNextRowIsBuilt) {
  const std::string missing = "https://content.wardlux.com/apps/Wardlux/icons/shirts/missing.png";
  // Written by hand because the first entry's picture does not exist on the server, unlike the
  // sample shirts'.
  WriteFileText(R"({"savedGames":[)" + EntryJson("A", missing) + "," +
                EntryJson("B", Shirts()[1].IconUrl) + "]}");
  S().Open();
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().t.capture->Count(engine::LogLevel::kError, "Failed to load image: " + missing +
                                                               " Error: HTTP/1.1 404 Not Found"),
            1u);
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kError), 1u);
  ASSERT_EQ(S().RowNames(), (Names{"A", "B"}));
  // The failed row keeps the very texture of the template, so it is not left without a picture.
  EXPECT_EQ(FavouritesScene::PictureOf(*S().Rows()[0])->GetSprite()->GetTexture(),
            S().templatePicture);
  EXPECT_TRUE(S().ShowsDownloadedPicture(*S().Rows()[1]));
}

TEST_F(FavouritesView, APictureComesAtMostTwiceTheSizeItsRowShowsItAt) {
  // The sample icons are 96 x 96; the row shows its picture at 40 x 40.
  S().buildRowTemplate = [&](engine::SceneObject& row) {
    row.AddComponent<engine::Button>();
    engine::SceneObject& picture = row.CreateChild("Picture");
    // This size sets the limit: 2 x 40 = 80. An icon of 96 is over it, and half of that, 48, is
    // the size expected below.
    picture.AddComponent<engine::LayoutRect>().SetSizeDelta({40, 40});
    picture.AddComponent<engine::Image>().SetSprite(
        engine::Sprite::WholeTexture(S().templatePicture, {0.5f, 0.5f}));
    row.CreateChild("Id").AddComponent<engine::Text>().SetText("template");
    row.CreateChild("Delete").AddComponent<engine::Button>();
  };
  WriteShirts(1);
  S().Open();
  ASSERT_TRUE(S().Settle());
  ASSERT_EQ(S().Rows().size(), 1u);
  ASSERT_TRUE(S().ShowsDownloadedPicture(*S().Rows()[0]));
  const engine::TexturePtr& texture =
      FavouritesScene::PictureOf(*S().Rows()[0])->GetSprite()->GetTexture();
  EXPECT_EQ(texture->Width(), 48);
  EXPECT_EQ(texture->Height(), 48);
}

TEST_F(FavouritesView, ARowDeletedWhileItsPictureDownloadsGetsNoPictureAndThePageGoesOn) {
  WriteShirts(3);
  DelayPicture(Shirts()[0].IconUrl, 300);
  S().Open();
  ASSERT_EQ(S().Rows().size(), 1u);
  // The reference turns false once the image is destroyed; a plain pointer could not be tested
  // after that.
  engine::Ref<engine::Image> picture = FavouritesScene::PictureOf(*S().Rows()[0]);
  FavouritesScene::DeleteButtonOf(*S().Rows()[0])->OnClick().Invoke();
  // One frame, because a deleted row stays in the panel until the frame ends.
  S().t.Frames(1);
  EXPECT_FALSE(picture);
  // The page is still waiting for the deleted row's picture; it must go on from there to shirts 1
  // and 2 and not stop.
  EXPECT_TRUE(Store().isLoadingPage);

  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), ShirtNames(1, 3));
  for (engine::SceneObject* row : S().Rows())
    EXPECT_TRUE(S().ShowsDownloadedPicture(*row));
  EXPECT_EQ(S().ListNames(), ShirtNames(1, 3));
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kError), 0u);
}

TEST_F(FavouritesView, AnAddedRowDeletedBeforeItsPictureArrivesGetsNoPicture) {
  S().Open();
  // Safe to set after Open here, since the list is empty and no picture has been asked for yet.
  DelayPicture(Shirts()[0].IconUrl, 300);
  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  Store().SaveItemToMyList("B", Shirts()[1].IconUrl);
  // Both rows are there at once: unlike the rows of a page, added rows do not wait for one
  // another's pictures.
  engine::SceneObject* rowA = S().RowNamed("A");
  engine::Ref<engine::Image> picture = FavouritesScene::PictureOf(*rowA);
  FavouritesScene::DeleteButtonOf(*rowA)->OnClick().Invoke();
  ASSERT_TRUE(S().Settle());
  EXPECT_FALSE(picture);
  EXPECT_EQ(S().RowNames(), (Names{"B"}));
  EXPECT_TRUE(S().ShowsDownloadedPicture(*S().Rows()[0]));
  // A picture that arrives for a row that is gone is dropped without an error.
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kError), 0u);
}

}  // namespace
}  // namespace wardlux::testing
