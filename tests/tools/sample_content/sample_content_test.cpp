// The generated sample content: the same bytes on every run, feeds and the
// reward catalog that parse, URLs that all lead to files in the tree, and
// a committed content/ folder that matches the generator.

#include "tools/sample_content/sample_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "engine/json/json.h"
#include "engine/media/picture_decoder.h"
#include "tests/support/file_tree.h"
#include "tests/support/loopback_content_server.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

constexpr const char* kPrimaryPrefix = "https://content.wardlux.com/";

struct FeedEntry {
  std::string Name;
  std::string IconUrl;
  WARDLUX_JSON(FeedEntry, Name, IconUrl)
};

struct RewardEntry {
  std::string id;
  std::string previewUrl;
  std::int32_t requiredViews = -100;
  WARDLUX_JSON(RewardEntry, id, previewUrl, requiredViews)
};

// The tree path a primary-host URL points at, or "" for other URLs.
std::string PathOf(const std::string& url) {
  const std::string prefix = kPrimaryPrefix;
  return url.rfind(prefix, 0) == 0 ? url.substr(prefix.size()) : "";
}

class SampleContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    generated_ = new TempDir();
    engine::Status written = tools::WriteSampleContent(generated_->Path() / "content", {});
    ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
    tree_ = new std::map<std::string, std::string>(FileTree(generated_->Path() / "content"));
  }
  static void TearDownTestSuite() {
    delete tree_;
    delete generated_;
  }

  static const std::map<std::string, std::string>& Files() { return *tree_; }
  static bool Has(const std::string& path) { return tree_->count(path) == 1; }
  static const std::string& File(const std::string& path) { return tree_->at(path); }

 private:
  static TempDir* generated_;
  static std::map<std::string, std::string>* tree_;
};

TempDir* SampleContentTest::generated_ = nullptr;
std::map<std::string, std::string>* SampleContentTest::tree_ = nullptr;

TEST_F(SampleContentTest, GeneratingAgainGivesTheSameBytes) {
  TempDir again;
  engine::Status written = tools::WriteSampleContent(again.Path() / "content", {});
  ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
  std::map<std::string, std::string> second = FileTree(again.Path() / "content");
  ASSERT_EQ(second.size(), Files().size());
  for (const auto& [path, bytes] : Files()) {
    ASSERT_TRUE(second.count(path)) << path;
    EXPECT_TRUE(second.at(path) == bytes) << path << " differs between runs";
  }
}

TEST_F(SampleContentTest, FeedsParseAndEveryIconIsInTheTree) {
  std::set<std::string> names;
  int feeds = 0;
  for (const auto& [path, bytes] : Files()) {
    if (path.rfind("apps/Wardlux/feeds/", 0) != 0) {
      continue;
    }
    SCOPED_TRACE(path);
    ++feeds;
    EXPECT_EQ(path.substr(path.size() - 5), ".json");
    auto entries = engine::FromJson<std::vector<FeedEntry>>(bytes);
    ASSERT_TRUE(entries.Ok()) << entries.ErrorMessage();
    EXPECT_GE(entries->size(), 25u);
    EXPECT_LE(entries->size(), 60u);
    for (const FeedEntry& entry : *entries) {
      EXPECT_EQ(entry.Name.size(), 10u) << entry.Name;
      EXPECT_TRUE(std::all_of(entry.Name.begin(), entry.Name.end(), [](unsigned char c) {
        return std::isdigit(c);
      })) << entry.Name;
      EXPECT_NE(entry.Name[0], '0');
      EXPECT_TRUE(names.insert(entry.Name).second) << "duplicate ID " << entry.Name;
      const std::string icon = PathOf(entry.IconUrl);
      ASSERT_FALSE(icon.empty()) << entry.IconUrl << " does not name the primary host";
      ASSERT_TRUE(Has(icon)) << entry.IconUrl;
      const std::string& png = File(icon);
      auto picture = engine::DecodePicture(
          std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
      ASSERT_TRUE(picture.Ok()) << icon << ": " << picture.ErrorMessage();
      EXPECT_EQ((*picture)->Width(), 96);
      EXPECT_EQ((*picture)->Height(), 96);
    }
  }
  EXPECT_GE(feeds, 4);
}

TEST_F(SampleContentTest, RewardCatalogNamesItsPreviewsAndFullPictures) {
  ASSERT_TRUE(Has("apps/Wardlux/gfx/images.json"));
  auto entries = engine::FromJson<std::vector<RewardEntry>>(File("apps/Wardlux/gfx/images.json"));
  ASSERT_TRUE(entries.Ok()) << entries.ErrorMessage();
  EXPECT_GE(entries->size(), 10u);
  EXPECT_LE(entries->size(), 16u);
  std::set<std::string> ids;
  int unlocked = 0;
  int locked = 0;
  for (const RewardEntry& entry : *entries) {
    SCOPED_TRACE(entry.id);
    EXPECT_TRUE(ids.insert(entry.id).second);
    EXPECT_GE(entry.requiredViews, 0);
    EXPECT_LE(entry.requiredViews, 3);
    (entry.requiredViews == 0 ? unlocked : locked) += 1;
    EXPECT_EQ(entry.previewUrl,
              std::string(kPrimaryPrefix) + "apps/Wardlux/gfx/" + entry.id + ".png");
    const std::string preview = PathOf(entry.previewUrl);
    ASSERT_TRUE(Has(preview));
    std::string full = preview;
    full.replace(full.rfind(".png"), 4, "_full.png");
    ASSERT_TRUE(Has(full)) << full;
    const std::string& png = File(full);
    auto picture = engine::DecodePicture(
        std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
    EXPECT_EQ((*picture)->Width(), 585);
    EXPECT_EQ((*picture)->Height(), 559);
  }
  EXPECT_GT(unlocked, 0);
  EXPECT_GT(locked, 0);
}

TEST_F(SampleContentTest, RandomPictureListHoldsCrLfSeparatedUrlsOfPictures) {
  ASSERT_TRUE(Has("apps/Wardlux/random/images.txt"));
  const std::string& text = File("apps/Wardlux/random/images.txt");
  EXPECT_EQ(text.find("\n"), text.find("\r\n") + 1) << "lines end in CR LF";
  int lines = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "the last line ends in CR LF too";
    const std::string url = text.substr(start, end - start);
    EXPECT_EQ(url.find('\n'), std::string::npos);
    EXPECT_TRUE(Has(PathOf(url))) << url;
    EXPECT_EQ(url.substr(url.size() - 4), ".png");
    ++lines;
    start = end + 2;
  }
  EXPECT_GE(lines, 3);
}

TEST_F(SampleContentTest, TheGalleryBannerIsAPictureOfTheHeadersSize) {
  const std::string path = "apps/Wardlux/featured/gallery_banner.png";
  ASSERT_TRUE(Has(path));
  const std::string& png = File(path);
  auto picture = engine::DecodePicture(
      std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
  EXPECT_EQ((*picture)->Width(), 1024);
  EXPECT_EQ((*picture)->Height(), 300);
}

struct AdAnswerRecord {
  std::string status;
  std::string kind;
  std::string pictureUrl;
  std::string clickUrl;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::optional<double> watchSeconds;
  WARDLUX_JSON(AdAnswerRecord, status, kind, pictureUrl, clickUrl, width, height, watchSeconds)
};

TEST_F(SampleContentTest, EachAdServerFillsEveryKindWithACreativeAtTwiceItsSize) {
  for (const char* network : {"primary", "secondary"}) {
    for (const char* kind : {"banner", "interstitial", "rewarded"}) {
      const std::string path = std::string("ads/") + network + "/" + kind + ".json";
      SCOPED_TRACE(path);
      ASSERT_TRUE(Has(path));
      auto answer = engine::FromJson<AdAnswerRecord>(File(path));
      ASSERT_TRUE(answer.Ok()) << answer.ErrorMessage();
      EXPECT_EQ(answer->status, "fill");
      EXPECT_EQ(answer->kind, kind);
      EXPECT_EQ(answer->watchSeconds.has_value(), std::string(kind) == "rewarded");
      EXPECT_TRUE(answer->clickUrl.starts_with(kPrimaryPrefix)) << answer->clickUrl;
      const std::string picture = PathOf(answer->pictureUrl);
      ASSERT_TRUE(Has(picture)) << answer->pictureUrl;
      EXPECT_TRUE(picture.starts_with(std::string("ads/") + network + "/creatives/" + kind + "_"))
          << picture;
      const std::string& png = File(picture);
      auto decoded = engine::DecodePicture(
          std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
      ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
      EXPECT_EQ((*decoded)->Width(), 2 * answer->width);
      EXPECT_EQ((*decoded)->Height(), 2 * answer->height);
    }
  }
  ASSERT_TRUE(Has("consent/region.json"));
  EXPECT_EQ(File("consent/region.json"), "{\"region\":\"EEA\",\"consentRequired\":true}\n");
}

TEST_F(SampleContentTest, TheIntroHasItsPromotionBannersAndOneLineOfNotice) {
  // The names the app's scene binds to the banners' handlers.
  std::vector<std::string> names = {"kestrum", "app_1", "app_2", "app_3", "app_4", "link"};
  for (int n : {16, 20, 21, 22, 23, 24})
    names.push_back("kestrum_" + std::to_string(n));
  std::set<std::string> expected;
  for (const std::string& name : names)
    expected.insert("apps/Wardlux/promo/" + name + ".png");
  std::set<std::string> found;
  for (const auto& [path, bytes] : Files()) {
    if (!path.starts_with("apps/Wardlux/promo/"))
      continue;
    found.insert(path);
    auto picture = engine::DecodePicture(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(picture.Ok()) << path << ": " << picture.ErrorMessage();
    EXPECT_EQ((*picture)->Width(), 720) << path;
    EXPECT_EQ((*picture)->Height(), 120) << path;
  }
  EXPECT_EQ(found, expected);

  ASSERT_TRUE(Has("apps/Wardlux/notice.txt"));
  const std::string& notice = File("apps/Wardlux/notice.txt");
  ASSERT_FALSE(notice.empty());
  EXPECT_EQ(notice.find('\n'), notice.size() - 1) << "one line, ending in a line feed";
  EXPECT_LT(notice.size(), 200u);
}

TEST_F(SampleContentTest, StaysSmall) {
  size_t total = 0;
  for (const auto& [path, bytes] : Files()) {
    total += bytes.size();
  }
  EXPECT_LT(total, 3u * 1024 * 1024);
}

TEST_F(SampleContentTest, CommittedContentFolderMatchesTheGenerator) {
  // Pictures are compared by name only: their bytes depend on the
  // compressor's version, the text files do not.
  std::map<std::string, std::string> committed = FileTree(SampleContentDir());
  std::set<std::string> generatedPaths;
  std::set<std::string> committedPaths;
  for (const auto& [path, bytes] : Files()) {
    generatedPaths.insert(path);
  }
  for (const auto& [path, bytes] : committed) {
    committedPaths.insert(path);
  }
  EXPECT_EQ(committedPaths, generatedPaths)
      << "content/ is out of date: run wardlux-make-sample-content content";
  for (const auto& [path, bytes] : Files()) {
    if (path.size() > 4 && path.substr(path.size() - 4) != ".png" && committed.count(path)) {
      EXPECT_EQ(committed.at(path), bytes) << path << " is out of date";
    }
  }
}

TEST(SampleContentWriteTest, ReplacesEarlierOutputAndRefusesOtherFolders) {
  TempDir scratch;
  const std::filesystem::path folder = scratch.Path() / "content";
  ASSERT_TRUE(tools::WriteSampleContent(folder, {}).Ok());
  std::ofstream(folder / "apps" / "stale.json") << "[]";
  ASSERT_TRUE(tools::WriteSampleContent(folder, {}).Ok());
  EXPECT_FALSE(std::filesystem::exists(folder / "apps" / "stale.json"));

  const std::filesystem::path other = scratch.Path() / "other";
  std::filesystem::create_directories(other);
  std::ofstream(other / "notes.txt") << "mine";
  engine::Status refused = tools::WriteSampleContent(other, {});
  EXPECT_FALSE(refused.Ok());
  EXPECT_EQ(ReadFileBytes(other / "notes.txt"), "mine");
  EXPECT_FALSE(std::filesystem::exists(other / "apps"));
}

TEST(SampleContentWriteTest, NamesAnotherPrimaryHostWhenAsked) {
  tools::SampleContentOptions options;
  options.primaryHost = "cdn.example.test";
  auto files = tools::MakeSampleContent(options);
  ASSERT_TRUE(files.Ok()) << files.ErrorMessage();
  for (const tools::ContentFile& file : *files) {
    if (file.path.ends_with(".json") || file.path.ends_with(".txt")) {
      std::string text(file.bytes.begin(), file.bytes.end());
      EXPECT_EQ(text.find("content.wardlux.com"), std::string::npos) << file.path;
      // The consent server's answer names no URL at all.
      if (text.find("://") != std::string::npos) {
        EXPECT_NE(text.find("https://cdn.example.test/"), std::string::npos) << file.path;
      }
    }
  }
}

}  // namespace
}  // namespace wardlux::testing
