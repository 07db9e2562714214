// The three small picture helpers against the loopback content server:
// a random line of a plain-text list of picture URLs shown in an image
// (the backup picture whenever the list or the picture fails, nothing
// logged), a random picture of a set, and one picture from a URL in the
// raw image of its own object (the default texture when it fails), each
// saying which in the log.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/rewards/girl_loader.h"
#include "app/rewards/random_image_display.h"
#include "app/rewards/random_image_loader.h"
#include "engine/core/math/color32.h"
#include "engine/media/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/raw_image.h"
#include "tests/app/rewards/reward_gallery_test.h"

namespace wardlux::testing {
namespace {

using tools::FaultAction;
using tools::HostMatch;

// Each test builds a small scene around the helper it checks, pumps frames until the image has
// changed or had its chance to, and looks at the picture left in it. Pictures are told apart by
// width or by being the same object: the scene's own is 2 wide, the backup 3, and the served ones
// differ from both. The server's request log and the captured log lines then show how the result
// came about. Random choices are checked by repeating a run and counting the widths.
constexpr const char* kListPath = "/random/images.txt";

// The width serves as the sprite's identity in these tests; the colour and the height of 1 play no
// part.
engine::SpritePtr Solid(int width) {
  auto texture = engine::Texture::Create(width, 1, engine::Color32{1, 2, 3, 255}).Value();
  return engine::Sprite::WholeTexture(texture, engine::Vector2{0.5f, 0.5f});
}

// No picture is -1 wide, so a missing sprite or texture turns up as a key of its own in the counts
// instead of crashing the test.
int WidthOf(const engine::SpritePtr& sprite) {
  return sprite && sprite->GetTexture() ? sprite->GetTexture()->Width() : -1;
}

class PictureHelpersTest : public RewardGalleryTest {
 protected:
  void SetUp() override {
    RewardGalleryTest::SetUp();
    backup = Solid(3);
    sceneSprite = Solid(2);
  }

  // Opens a scene with a list loader on `txtUrl`, and waits until nothing
  // is downloading any more; the picture its image ends with.
  engine::SpritePtr RunListLoader(const std::string& txtUrl) {
    engine::Image* image = nullptr;
    t->OpenSceneBuiltBy([&](engine::Scene& scene) {
      engine::SceneObject& object = scene.CreateRoot("Pick");
      object.AddComponent<engine::LayoutRect>();
      image = &object.AddComponent<engine::Image>();
      // The scene's sprite marks "not decided yet". The wait below ends when it is replaced, by a
      // served picture or by the backup.
      image->SetSprite(sceneSprite);
      app::RandomImageLoader& loader = object.AddComponent<app::RandomImageLoader>();
      loader.txtUrl = txtUrl;
      loader.uiImage = image;
      loader.backupSprite = backup;
    });
    // EXPECT is used because an ASSERT cannot leave a function that returns a value.
    EXPECT_TRUE(PumpUntil([&] { return image->GetSprite() != sceneSprite; }));
    // The extra frames let a late request or a second change of sprite begin. Waiting for the
    // client to go idle then keeps this run's downloads out of the next one and makes the request
    // counts final.
    PumpFrames(3);
    EXPECT_TRUE(PumpUntil([&] { return client->InFlightCount() == 0; }));
    return image->GetSprite();
  }
  // The log's lines of the components, without the runtime's own.
  std::vector<std::string> ComponentLines() const {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : t->capture->Entries()) {
      // The runtime's own lines are recognised by their start, so a component line beginning with
      // the same text would be lost here.
      if (!entry.text.starts_with("Scene \""))
        lines.push_back(entry.text);
    }
    return lines;
  }
  // How many pictures (requests outside the list) the server was asked for.
  std::size_t PictureRequests() {
    std::size_t count = 0;
    for (const tools::LoggedRequest& request : Server().Log())
      count += request.path != kListPath;
    return count;
  }

  engine::SpritePtr backup;
  engine::SpritePtr sceneSprite;
};

// The text after the second URL is a jumble of bare and paired line breaks. Were the empty pieces
// between them candidates, some runs would show the backup, and its width 3 would become a third
// key.
TEST_F(PictureHelpersTest, TwoUrlsBetweenLineBreaksAreTheOnlyCandidatesAndComeAlike) {
  WritePicture("/pictures/a.png", 5, 1);
  WritePicture("/pictures/b.png", 7, 1);
  WriteFile(kListPath, PrimaryUrl("/pictures/a.png") + "\r\n" + PrimaryUrl("/pictures/b.png") +
                           "\r\n\r\n\n\r\r\n");
  std::map<int, int> shown;
  constexpr int kRuns = 60;
  for (int i = 0; i < kRuns; ++i)
    ++shown[WidthOf(RunListLoader(PrimaryUrl(kListPath)))];
  // Checked before the lookups below, because operator[] adds a missing key with the count 0 and
  // would hide that a picture never came.
  EXPECT_EQ(shown.size(), 2u);
  // About 30 of the 60 runs should go to each picture. Asking for 15 leaves chance ample room yet
  // still catches a choice that favours one line.
  EXPECT_GE(shown[5], kRuns / 4);
  EXPECT_GE(shown[7], kRuns / 4);
  EXPECT_EQ(shown[5] + shown[7], kRuns);
  // The list is fetched anew in each run and not kept from the one before.
  EXPECT_EQ(RequestsFor(kListPath).size(), static_cast<std::size_t>(kRuns));
  EXPECT_EQ(PictureRequests(), static_cast<std::size_t>(kRuns)) << "one picture a run";
  EXPECT_TRUE(ComponentLines().empty());
}

struct BackupCase {
  const char* name;
  // The list's body; "<url>" stands for the served picture's URL.
  std::string body;
  // The list itself answers 500 although its body holds a good URL.
  bool listFails;
  // Whether a picture is asked for at all.
  bool picture;
};

class BackupTest : public PictureHelpersTest, public ::testing::WithParamInterface<BackupCase> {};

TEST_P(BackupTest, ShowsTheBackupPictureAndLogsNothing) {
  const BackupCase& c = GetParam();
  WritePicture("/pictures/a.png", 5, 1);
  std::string body = c.body;
  // The cases are built before any server runs, so the real URL is put in here, over the five
  // characters of the mark.
  if (const std::size_t at = body.find("<url>"); at != std::string::npos)
    body.replace(at, 5, PrimaryUrl("/pictures/a.png"));
  WriteFile(kListPath, body);
  std::vector<tools::FaultRule> rules = {
      Rule(HostMatch::kAny, "/pictures/missing.png", FaultAction::kStatus, 404)};
  if (c.listFails)
    rules.push_back(Rule(HostMatch::kAny, kListPath, FaultAction::kStatus, 500));
  SetRules(rules);

  EXPECT_EQ(RunListLoader(PrimaryUrl(kListPath)), backup);
  // Separates lists that offer nothing to fetch from a picture that was asked for and failed; the
  // backup alone looks the same in both.
  EXPECT_EQ(PictureRequests() > 0, c.picture);
  EXPECT_TRUE(ComponentLines().empty());
}

// In the last case the two leading spaces stay part of the line, so it is no URL and nothing is
// requested. Trimming lines would make this case load the picture.
INSTANTIATE_TEST_SUITE_P(
    Lists, BackupTest,
    ::testing::Values(BackupCase{"OnlyLineBreaks", "\r\n\n\r\r\n", false, false},
                      BackupCase{"Empty", "", false, false},
                      BackupCase{"ListFails", "<url>\r\n", true, false},
                      BackupCase{"NotAUrl", "not a url at all\r\n", false, false},
                      BackupCase{"PictureFails",
                                 "https://content.wardlux.com/pictures/missing.png\r\n", false,
                                 true},
                      BackupCase{"LineKeepsItsSpaces", "  <url>\r\n", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureHelpersTest, TheRandomDisplayShowsOneOfItsSetOrLeavesTheSceneAlone) {
  struct Run {
    std::vector<engine::SpritePtr> sprites;
    bool withWidget;
  };
  auto display = [&](const Run& run) {
    engine::Image* image = nullptr;
    t->OpenSceneBuiltBy([&](engine::Scene& scene) {
      engine::SceneObject& object = scene.CreateRoot("Logo");
      object.AddComponent<engine::LayoutRect>();
      image = &object.AddComponent<engine::Image>();
      image->SetSprite(sceneSprite);
      app::RandomImageDisplay& shown = object.AddComponent<app::RandomImageDisplay>();
      if (run.withWidget)
        shown.imageComponent = image;
      shown.imageSprites = run.sprites;
    });
    // One frame is enough, as nothing is downloaded here.
    Frame();
    return image->GetSprite();
  };
  const engine::SpritePtr only = Solid(9);
  // Repeated so that an index just past a set of one would have ten chances to show.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(display({{only}, true}), only);
  // An empty set and an unset widget both leave the scene's sprite where it was.
  EXPECT_EQ(display({{}, true}), sceneSprite);
  EXPECT_EQ(display({{only}, false}), sceneSprite);

  const std::vector<engine::SpritePtr> set = {Solid(4), Solid(5), Solid(6)};
  std::map<int, int> shown;
  for (int i = 0; i < 60; ++i)
    ++shown[WidthOf(display({set, true}))];
  // Three keys mean that each of the widths 4, 5 and 6 came up and that the scene's 2 did not.
  // Each should come about 20 times in 60, and 10 is the floor.
  EXPECT_EQ(shown.size(), 3u);
  for (const auto& [width, count] : shown)
    EXPECT_GE(count, 10) << width;
}

TEST_F(PictureHelpersTest, TheSinglePictureLoaderSaysWhetherItsPictureCame) {
  WritePicture("/featured/banner.png", 12, 4);
  SetRules({Rule(HostMatch::kAny, "/featured/missing.png", FaultAction::kStatus, 404)});
  const engine::TexturePtr fallback =
      engine::Texture::Create(1, 1, engine::Color32{0, 0, 0, 255}).Value();
  auto load = [&](const std::string& path) {
    engine::RawImage* shown = nullptr;
    // Emptied before each load, so that the lines compared afterwards come from that load alone.
    t->capture->Clear();
    t->OpenSceneBuiltBy([&](engine::Scene& scene) {
      engine::SceneObject& object = scene.CreateRoot("Banner");
      object.AddComponent<engine::LayoutRect>();
      shown = &object.AddComponent<engine::RawImage>();
      app::GirlLoader& loader = object.AddComponent<app::GirlLoader>();
      loader.imageUrl = PrimaryUrl(path);
      loader.defaultTexture = fallback;
    });
    // The raw image starts without a texture, and both outcomes give it one, so this wait ends for
    // a failed picture as well.
    EXPECT_TRUE(PumpUntil([&] { return shown->GetTexture() != nullptr; }));
    return shown->GetTexture();
  };

  const engine::TexturePtr loaded = load("/featured/banner.png");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Width(), 12);
  EXPECT_EQ(ComponentLines(), std::vector<std::string>{"Image Loaded"});

  EXPECT_EQ(load("/featured/missing.png"), fallback);
  EXPECT_EQ(ComponentLines(), std::vector<std::string>{"No Image"});
}

}  // namespace
}  // namespace wardlux::testing
