// The preference store: typed values with defaults, persistence across a
// restart, atomic saving, a damaged file kept aside, and a file that cannot
// be read left as it is.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/log_sinks.h"
#include "engine/core/preference_store.h"
#include "tests/support/read_faults.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

// Exercises the store in memory first and then through a file in a temporary folder, where Load
// reads the values, the setters change them in memory and Save writes them out. A second store on
// the same path plays the next run. Two failing loads are told apart: contents that do not parse
// are kept under another name and saving goes on, while a file that cannot be read stays in place
// and saving fails.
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
    // Tabs separate the fields of the file and newlines end its entries, so a key or string
    // holding either, or a backslash, has to be escaped on the way out to come back whole.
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
  // This store reads the file while the first still holds its change, so a setter that wrote
  // through to disk would show up here.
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
  // The message has to name the new path, since that is where a user finds the old contents.
  EXPECT_NE(capture->Entries()[0].text.find(aside.string()), std::string::npos);

  // After the failed parse the store goes on empty, and its next save writes the usual path
  // without touching the copy kept aside.
  store.SetInt("MusicEnabled", 0);
  ASSERT_TRUE(store.Save().Ok());
  EXPECT_EQ(*engine::ReadTextFile(aside), "garbage\x01 not a store");
}

class PreferenceStoreReadFault : public ::testing::TestWithParam<ReadFault> {};

TEST_P(PreferenceStoreReadFault, LeavesTheFileAndKeepsTheRunsChangesInMemory) {
  const ReadFault& fault = GetParam();
  TempDir dir;
  engine::Log log;
  auto capture = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(capture);
  const std::filesystem::path path = dir / "preferences.txt";
  fault.place(path);
  // symlink_status describes the entry itself and does not follow a link, so the comparison after
  // the saves notices an entry replaced by one of another type.
  const std::filesystem::file_status before = std::filesystem::symlink_status(path);

  engine::PreferenceStore store(path, &log);
  // A fault with an around function is in force only while that function runs, so the load has to
  // happen inside it; the others are complete once placed.
  if (fault.around) {
    fault.around([&] { store.Load(); });
  } else {
    store.Load();
  }
  EXPECT_TRUE(store.Values().empty());
  ASSERT_EQ(capture->Entries().size(), 1u);
  const std::string line = capture->Entries()[0].text;
  EXPECT_EQ(capture->Entries()[0].level, engine::LogLevel::kError);
  // The reason in the brackets depends on the fault, so only the text before and after it is
  // compared.
  EXPECT_TRUE(line.starts_with("The preferences file " + path.string() + " could not be read ("))
      << line;
  EXPECT_TRUE(line.ends_with(
      "); it is left as it is, and changes to the preferences are not saved in this run"))
      << line;

  store.SetInt("MusicEnabled", 0);
  EXPECT_EQ(store.GetInt("MusicEnabled", 1), 0);
  EXPECT_FALSE(store.Save().Ok());
  // The second attempt shows that a refused save does not lift the block. The store also stays
  // dirty, and neither attempt adds a line to the log.
  EXPECT_FALSE(store.Save().Ok());
  EXPECT_TRUE(store.Dirty());
  EXPECT_EQ(capture->Entries().size(), 1u);
  EXPECT_EQ(std::filesystem::symlink_status(path).type(), before.type());
  // One entry in the folder means that no copy was put aside and no temporary file was left behind
  // by the saves.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// The fault's name becomes part of the test's name, so it has to be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Faults, PreferenceStoreReadFault, ::testing::ValuesIn(ReadFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStore, ParseRejectsDamagedLines) {
  // In order: no header, another format version, a missing value, a fraction for an int, a float
  // that is no number, an unknown type, an unknown escape, and a number too large for a 32-bit
  // int.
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
  // The header alone is a valid store with no values.
  EXPECT_TRUE(engine::PreferenceStore::Parse("wardlux-preferences 1\n").Ok());
}

}  // namespace
}  // namespace wardlux::testing
