/*
 * Gives the favourites tests sample shirts to save and a screen they can throw away and rebuild on
 * the same data directory. SetUp parses the shirts feed, then makes a screen that is not yet open,
 * so a test can write the saved file first; opening the screen is what reads it. The file helpers
 * go straight to disk, past the store, and so show what it really wrote.
 */
#include "tests/app/favourites/favourites_test.h"

#include <fstream>
#include <sstream>

#include "app/favourites/save_data.h"
#include "engine/core/files.h"
#include "engine/json/json.h"
#include "tests/support/loopback_content_server.h"

namespace wardlux::testing {

void FavouritesTest::SetUp() {
  ContentServerFixture::SetUp();
  if (HasFatalFailure())
    return;
  auto feed = engine::ReadTextFile(SampleContentDir() / "apps/Wardlux/feeds/shirts.json");
  ASSERT_TRUE(feed.Ok()) << feed.ErrorMessage();
  auto shirts = engine::FromJson<std::vector<app::FavouriteGame>>(*feed);
  ASSERT_TRUE(shirts.Ok()) << shirts.ErrorMessage();
  shirts_ = *shirts;
  ASSERT_GE(shirts_.size(), 23u);
  Restart();
}

void FavouritesTest::TearDown() {
  scene_.reset();
  ContentServerFixture::TearDown();
}

void FavouritesTest::Restart() {
  // Without this reset the new screen would be built while the old one was still alive.
  scene_.reset();
  scene_ = std::make_unique<FavouritesScene>(ClientSettings(), dataDir_.Path());
}

std::string FavouritesTest::FileText() const {
  std::ifstream in(FilePath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void FavouritesTest::WriteFileText(const std::string& text) const {
  std::ofstream(FilePath(), std::ios::binary) << text;
}

void FavouritesTest::WriteShirts(int count) const {
  app::SaveData data;
  data.savedGames.assign(shirts_.begin(), shirts_.begin() + count);
  WriteFileText(engine::ToJson(data));
}

std::vector<std::string> FavouritesTest::ShirtNames(int from, int to) const {
  std::vector<std::string> names;
  for (int i = from; i < to; ++i)
    names.push_back(shirts_[static_cast<std::size_t>(i)].Name);
  return names;
}

int FavouritesTest::RequestsFor(const std::string& url) {
  std::string path = url.substr(url.find('/', url.find("://") + 3));
  int count = 0;
  for (const tools::LoggedRequest& request : Server().Log())
    count += request.path == path ? 1 : 0;
  return count;
}

std::string EntryJson(const std::string& name, const std::string& iconUrl) {
  return R"({"Name":")" + name + R"(","IconUrl":")" + iconUrl + R"("})";
}

}  // namespace wardlux::testing
