// The day-long cache of the intro's notice, against the real content
// server, on a wall clock set by hand: a fresh stamp uses the stored text
// and asks nothing; a stale, missing or future one fetches the text again
// and stores it with the time; a failed fetch stores nothing; and a fetch
// handed to the shared task runner outlives the screen that asked for it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/catalog/data_caching.h"
#include "app/shell/coroutine_manager.h"
#include "engine/device/wall_clock.h"
#include "engine/ui/text.h"
#include "tests/app/catalog/catalog_screen_test.h"

namespace wardlux::testing {
namespace {

constexpr const char* kNoticePath = "/apps/Wardlux/notice.txt";
// Whole multiples of 128 s, which a float of this size holds exactly.
constexpr double kNow = 1'800'000'000;
constexpr const char* kStored = "Last week's notice";
constexpr const char* kServed = "This week's notice";

class DataCachingTest : public CatalogScreenTest {
 protected:
  void SetUp() override {
    CatalogScreenTest::SetUp();
    if (HasFatalFailure())
      return;
    wallClock.Set(kNow);
    t->runtime->Services().Provide<engine::WallClock>(wallClock);
    WriteFile(kNoticePath, std::string(kServed) + "\n");
  }

  // A stored text stamped `age` seconds before now, or no stamp at all.
  void Store(std::optional<double> age) {
    t->preferences.SetString(app::DataCaching::kDataKey, kStored);
    if (age)
      t->preferences.SetFloat(app::DataCaching::kTimestampKey, static_cast<float>(kNow - *age));
  }
  void Open(bool withTaskRunner = false) {
    t->runtime->SetSceneList(
        {{"Intro",
          {},
          [this, withTaskRunner](engine::Scene& scene) {
            if (withTaskRunner)
              scene.CreateRoot("TaskRunner").AddComponent<app::CoroutineManager>();
            engine::SceneObject& notice = scene.CreateRoot("Notice");
            text = &notice.AddComponent<engine::Text>();
            cache = &notice.AddComponent<app::DataCaching>();
            cache->dataUrl = PrimaryUrl(kNoticePath);
            cache->shownIn = text;
          }},
         {"Elsewhere", {}, [](engine::Scene& scene) { scene.CreateRoot("Elsewhere"); }}});
    t->runtime->OpenScene(0);
  }
  std::size_t NoticeRequests() { return RequestsFor(kNoticePath).size(); }
  std::string StoredText() const { return t->preferences.GetString(app::DataCaching::kDataKey); }
  float Stamp() const { return t->preferences.GetFloat(app::DataCaching::kTimestampKey, -1); }
  std::size_t Info(const std::string& line) const {
    return t->capture->Count(engine::LogLevel::kInfo, line);
  }
  bool PumpUntilStored() {
    return PumpUntil([&] { return StoredText() == kServed; });
  }

  engine::ManualWallClock wallClock;
  engine::Text* text = nullptr;
  app::DataCaching* cache = nullptr;
};

TEST_F(DataCachingTest, AStampLessThanADayOldUsesTheStoredTextAndAsksNothing) {
  for (double age : {0.0, 1024.0, 86400.0 - 128}) {
    SCOPED_TRACE(age);
    t->capture->Clear();
    Store(age);
    const float stamp = Stamp();
    Open();
    PumpFrames(30);
    EXPECT_EQ(Info(std::string("Using cached data: ") + kStored), 1u);
    EXPECT_EQ(text->GetText(), kStored);
    EXPECT_EQ(NoticeRequests(), 0u);
    EXPECT_EQ(StoredText(), kStored);
    EXPECT_EQ(Stamp(), stamp);
  }
}

TEST_F(DataCachingTest, AStaleMissingOrFutureStampFetchesTheTextAgainAndStoresItWithTheTime) {
  struct Case {
    const char* name;
    std::optional<double> age;
  };
  const Case cases[] = {
      {"ExactlyADay", 86400.0},
      {"Older", 10 * 86400.0},
      {"NoStamp", std::nullopt},
      // The system's time was set back since: not trusted as fresh.
      {"InTheFuture", -1280.0},
  };
  int requests = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t->capture->Clear();
    t->preferences.DeleteAll();
    Store(c.age);
    Open();
    // The stored text stands in until the fetch ends.
    EXPECT_EQ(text->GetText(), kStored);
    ASSERT_TRUE(PumpUntilStored());
    ++requests;
    EXPECT_EQ(NoticeRequests(), static_cast<std::size_t>(requests));
    EXPECT_EQ(Info(std::string("Fetched new data from the server: ") + kServed), 1u);
    EXPECT_EQ(Info(std::string("Using cached data: ") + kStored), 0u);
    EXPECT_EQ(text->GetText(), kServed);
    EXPECT_EQ(static_cast<double>(Stamp()), kNow);
  }
}

TEST_F(DataCachingTest, AFirstStartWithNothingStoredFetchesAndShowsTheText) {
  Open();
  EXPECT_EQ(text->GetText(), "");
  ASSERT_TRUE(PumpUntilStored());
  EXPECT_EQ(text->GetText(), kServed);
  EXPECT_EQ(Info(std::string("Fetched new data from the server: ") + kServed), 1u);
}

TEST_F(DataCachingTest, ATextJustStoredIsFreshAtTheNextStartWhateverTheRounding) {
  // Between two multiples of 128: the float stamp is rounded down, never
  // into the future, which would count as expired.
  wallClock.Set(kNow + 100);
  Open();
  ASSERT_TRUE(PumpUntilStored());
  EXPECT_LE(static_cast<double>(Stamp()), kNow + 100);
  EXPECT_GT(static_cast<double>(Stamp()), kNow + 100 - 256);
  t->capture->Clear();
  Open();
  PumpFrames(20);
  EXPECT_EQ(Info(std::string("Using cached data: ") + kServed), 1u);
  EXPECT_EQ(NoticeRequests(), 1u);
}

TEST_F(DataCachingTest, StampsAreNeverAboveTheTimeTheyStandFor) {
  for (double seconds : {0.0, 1.5, 86400.0, kNow, kNow + 1, kNow + 63, kNow + 64, kNow + 65,
                         kNow + 127.9, 4.0e9 + 0.5}) {
    const float stamp = app::DataCaching::StampFor(seconds);
    EXPECT_LE(static_cast<double>(stamp), seconds) << seconds;
    EXPECT_GT(static_cast<double>(stamp), seconds - 512) << seconds;
  }
  EXPECT_TRUE(app::DataCaching::IsFresh(kNow, kNow));
  EXPECT_FALSE(app::DataCaching::IsFresh(kNow, kNow + 1));
  EXPECT_TRUE(app::DataCaching::IsFresh(kNow + 86399.9, kNow));
  EXPECT_FALSE(app::DataCaching::IsFresh(kNow + 86400, kNow));
}

TEST_F(DataCachingTest, AFailedFetchStoresNothingAndTheOldTextStaysShown) {
  tools::FaultRule refused;
  refused.path = kNoticePath;
  refused.action = tools::FaultAction::kStatus;
  refused.status = 503;
  SetRules({refused});
  Store(2 * 86400.0);
  const float stamp = Stamp();
  Open();
  ASSERT_TRUE(PumpUntil([&] {
    return NoticeRequests() == 1 &&
           t->capture->CountStartingWith(engine::LogLevel::kInfo,
                                         "Could not fetch new data from the server: ") == 1;
  }));
  EXPECT_EQ(StoredText(), kStored);
  EXPECT_EQ(Stamp(), stamp);
  EXPECT_EQ(text->GetText(), kStored);
}

TEST_F(DataCachingTest, ATextTooLongForANoticeIsRefused) {
  WriteFile(kNoticePath, std::string(app::DataCaching::kMaxTextBytes + 1, 'x'));
  Open();
  ASSERT_TRUE(PumpUntil([&] {
    return t->capture->CountStartingWith(engine::LogLevel::kInfo,
                                         "Could not fetch new data from the server: ") == 1;
  }));
  EXPECT_FALSE(t->preferences.HasKey(app::DataCaching::kDataKey));
  EXPECT_FALSE(t->preferences.HasKey(app::DataCaching::kTimestampKey));
}

TEST_F(DataCachingTest, OnTheSharedTaskRunnerTheFetchOutlivesTheScreen) {
  tools::FaultRule slow;
  slow.path = kNoticePath;
  slow.delayMs = 300;
  SetRules({slow});
  Open(/*withTaskRunner=*/true);
  ASSERT_NE(app::CoroutineManager::Shared(), nullptr);
  EXPECT_TRUE(app::CoroutineManager::Shared()->CurrentTask().IsRunning());
  // The screen closes while the server still holds the answer.
  t->runtime->OpenScene(1);
  ASSERT_TRUE(PumpUntilStored());
  EXPECT_EQ(Info(std::string("Fetched new data from the server: ") + kServed), 1u);
  EXPECT_EQ(static_cast<double>(Stamp()), kNow);
}

TEST_F(DataCachingTest, WithoutAWallClockTheTextIsFetchedEveryTimeAndNeverStamped) {
  t->runtime->Services().Withdraw<engine::WallClock>();
  Store(0.0);
  Open();
  ASSERT_TRUE(PumpUntilStored());
  EXPECT_FALSE(t->preferences.HasKey(app::DataCaching::kTimestampKey));
}

}  // namespace
}  // namespace wardlux::testing
