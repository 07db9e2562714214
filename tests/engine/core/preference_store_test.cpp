// The preference store: typed values with defaults, persistence across a
// restart, atomic saving, and an unreadable file kept aside.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/log_sinks.h"
#include "engine/core/preference_store.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

TEST(PreferenceStore, TypedValuesWithDefaultsForMissingKeys) {
  engine::PreferenceStore store;
  EXPECT_FALSE(store.HasKey("MusicEnabled"));
  EXPECT_EQ(store.GetInt("MusicEnabled"), 0);
  EXPECT_EQ(store.GetInt("MusicEnabled", 7), 7);
  store.SetInt("MusicEnabled", 1);
  store.SetFloat("CachedDataTimestamp", 12.5f);
  store.SetString("CachedData", "text");
  EXPECT_TRUE(store.HasKey("MusicEnabled"));
  EXPECT_EQ(store.GetInt("MusicEnabled"), 1);
  EXPECT_FLOAT_EQ(store.GetFloat("CachedDataTimestamp"), 12.5f);
  EXPECT_EQ(store.GetString("CachedData"), "text");
  // A value of another type reads as the default.
  EXPECT_EQ(store.GetInt("CachedData", -1), -1);
  store.DeleteKey("MusicEnabled");
  EXPECT_FALSE(store.HasKey("MusicEnabled"));
}

TEST(PreferenceStore, SurvivesARestart) {
  TempDir dir;
  engine::Log log;
  {
    engine::PreferenceStore store(dir / "preferences.txt", &log);
    store.Load();
    store.SetInt("RewardAdWatched_a\tb", 2);
    store.SetFloat("f", -0.1f);
    store.SetString("RateUsMarketURL", "line one\nline two\\ with tab\t");
    ASSERT_TRUE(store.Save().Ok());
  }
  engine::PreferenceStore again(dir / "preferences.txt", &log);
  again.Load();
  EXPECT_EQ(again.GetInt("RewardAdWatched_a\tb"), 2);
  EXPECT_FLOAT_EQ(again.GetFloat("f"), -0.1f);
  EXPECT_EQ(again.GetString("RateUsMarketURL"), "line one\nline two\\ with tab\t");
  EXPECT_EQ(again.Values().size(), 3u);
}

TEST(PreferenceStore, UnsavedChangesAreNotOnDisk) {
  TempDir dir;
  engine::Log log;
  engine::PreferenceStore store(dir / "preferences.txt", &log);
  store.Load();
  store.SetInt("MusicEnabled", 1);
  engine::PreferenceStore other(dir / "preferences.txt", &log);
  other.Load();
  EXPECT_FALSE(other.HasKey("MusicEnabled"));
}

TEST(PreferenceStore, AnUnreadableFileIsKeptAsideAndNotOverwritten) {
  TempDir dir;
  engine::Log log;
  auto capture = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(capture);
  std::filesystem::path path = dir / "preferences.txt";
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("garbage\x01 not a store")).Ok());

  engine::PreferenceStore store(path, &log);
  store.Load();
  EXPECT_TRUE(store.Values().empty());
  std::filesystem::path aside = dir / "preferences.txt.unreadable";
  ASSERT_TRUE(engine::FileExists(aside));
  EXPECT_EQ(*engine::ReadTextFile(aside), "garbage\x01 not a store");
  EXPECT_EQ(capture->CountAt(engine::LogLevel::kError), 1u);
  EXPECT_NE(capture->Entries()[0].text.find(aside.string()), std::string::npos);

  store.SetInt("MusicEnabled", 0);
  ASSERT_TRUE(store.Save().Ok());
  EXPECT_EQ(*engine::ReadTextFile(aside), "garbage\x01 not a store");
}

TEST(PreferenceStore, ParseRejectsDamagedLines) {
  const char* damaged[] = {
      "",
      "wardlux-preferences 2\n",
      "wardlux-preferences 1\nint\tkey\n",
      "wardlux-preferences 1\nint\tkey\t1.5\n",
      "wardlux-preferences 1\nfloat\tkey\tx\n",
      "wardlux-preferences 1\nbool\tkey\t1\n",
      "wardlux-preferences 1\nstring\tkey\tbad\\q\n",
      "wardlux-preferences 1\nint\tkey\t99999999999\n",
  };
  for (const char* text : damaged) {
    EXPECT_FALSE(engine::PreferenceStore::Parse(text).Ok()) << text;
  }
  EXPECT_TRUE(engine::PreferenceStore::Parse("wardlux-preferences 1\n").Ok());
}

}  // namespace
}  // namespace wardlux::testing
