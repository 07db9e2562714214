#pragma once
// The favourites tests' fixture: the loopback content server with the
// sample content (whose shirt icons are the favourites' pictures), a data
// directory of the test's own, and the favourites screen on it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/favourites/favourite_game.h"
#include "tests/app/favourites/favourites_scene.h"
#include "tests/support/content_server_fixture.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {

class FavouritesTest : public ContentServerFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  FavouritesScene& S() { return *scene_; }
  app::SaveToFav& Store() { return *scene_->store; }
  // A new screen on the same data directory, as after a restart; not open.
  void Restart();

  std::filesystem::path FilePath() const { return dataDir_.Path() / "savedGames.json"; }
  std::string FileText() const;
  void WriteFileText(const std::string& text) const;
  // A file holding the first `count` sample shirts, in feed order.
  void WriteShirts(int count) const;

  // The sample shirts feed: 48 favourites with pictures on the server.
  const std::vector<app::FavouriteGame>& Shirts() const { return shirts_; }
  std::vector<std::string> ShirtNames(int from, int to) const;
  // How many times the server was asked for `url`'s path.
  int RequestsFor(const std::string& url);

  TempDir dataDir_;

 private:
  std::vector<app::FavouriteGame> shirts_;
  std::unique_ptr<FavouritesScene> scene_;
};

// The entry as the file writes it.
std::string EntryJson(const std::string& name, const std::string& iconUrl);

}  // namespace wardlux::testing
