// The reward gallery tests' scene, content folder and frame pump.

#include "tests/app/rewards/reward_gallery_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/math/color32.h"
#include "engine/json/json.h"
#include "engine/media/png_encoder.h"
#include "engine/media/texture.h"
#include "engine/net/http_client_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "platform/gallery/gallery_service.h"
#include "tests/app/rewards/reward_tile_template.h"
#include "tests/support/file_tree.h"
#include "tests/support/pump_until.h"
#include "tests/support/wired_audio_manager.h"

namespace wardlux::testing {
namespace {

engine::LayoutRect& AddRect(engine::SceneObject& object, engine::Vector2 size) {
  engine::LayoutRect& rect = object.AddComponent<engine::LayoutRect>();
  rect.SetSizeDelta(size);
  return rect;
}

// A JSON string of `text`, escaped as a serializer would.
std::string JsonString(const std::string& text) {
  struct Holder {
    std::string value;
    WARDLUX_JSON(Holder, value)
  };
  // The cut relies on JSON without spaces. For the text a, {"value":"a"} has 13 characters: 9 are
  // dropped in front and the closing brace at the end, which leaves "a" with its quotes.
  const std::string json = engine::ToJson(Holder{text});
  // {"value":"..."}
  return json.substr(9, json.size() - 10);
}

}  // namespace

// The folders lie two levels down, under "box", so that a path climbing out of the data directory
// by two steps still ends inside the scratch folder. The profile is filled in here, so a test can
// change it before the gallery is made.
RewardGalleryTest::RewardGalleryTest()
    : dataDir_(ScratchDir() / "box" / "data"), picturesDir_(ScratchDir() / "box" / "pictures") {
  std::filesystem::create_directories(dataDir_);
  std::filesystem::create_directories(picturesDir_);
  profile.platform = engine::RuntimePlatform::kAndroid;
  profile.screenWidth = 1000;
  profile.screenHeight = 2000;
  profile.safeArea = {0, 0, 1000, 2000};
}

RewardGalleryTest::~RewardGalleryTest() = default;

void RewardGalleryTest::SetUp() {
  ContentFolderFixture::SetUp();
  // A fatal failure in the base returns from the base's SetUp only. Stopping here leaves the
  // runtime null, which TearDown checks for.
  if (HasFatalFailure())
    return;
  t = std::make_unique<TestRuntime>(kSlowFrameStep);
  audio = std::make_unique<engine::SilentAudioOutput>(&t->clock);
  client = std::make_unique<engine::HttpClient>(ClientSettings());
  analytics = std::make_unique<platform::RecordingAnalytics>(t->runtime->Poster());
  bridge = std::make_unique<platform::JavaBridge>(toasts);

  engine::Runtime& runtime = *t->runtime;
  // The services are in place before any scene opens. No ads service is among them, which is what
  // the tap without ads relies on.
  runtime.Services().Provide(profile);
  runtime.Services().Provide<engine::AudioOutput>(*audio);
  runtime.Services().Provide<platform::Haptics>(haptics);
  runtime.Services().Provide<engine::UrlOpener>(urls);
  runtime.Services().Provide<platform::Analytics>(*analytics);
  runtime.Services().Provide<platform::JavaBridge>(*bridge);
  // The hook is kept because TearDown needs it to uninstall the client while the runtime still
  // exists.
  httpHook_ = engine::InstallHttpClient(runtime, *client);
  ui = engine::InstallUi(runtime);

  auto texture = engine::Texture::Create(2, 2, engine::Color32{255, 0, 255, 255}).Value();
  placeholder = engine::Sprite::WholeTexture(texture, engine::Vector2{0.5f, 0.5f});
}

void RewardGalleryTest::TearDown() {
  // Scenes end first (their tasks drop their requests), then the phone's
  // stand-ins, the client and the services the scene used, then the
  // server.
  if (t)
    t->runtime->Shutdown();
  gallery.reset();
  bridge.reset();
  ui.reset();
  if (t)
    engine::UninstallHttpClient(*t->runtime, httpHook_);
  t.reset();
  client.reset();
  analytics.reset();
  audio.reset();
  ContentFolderFixture::TearDown();
}

// The picture is a single colour; its size is what tests recognise it by.
void RewardGalleryTest::WritePicture(const std::string& requestPath, int width, int height) const {
  auto texture = engine::Texture::Create(width, height, engine::Color32{10, 200, 30, 255}).Value();
  std::vector<std::uint8_t> png = engine::EncodePng(*texture).Value();
  WriteFile(requestPath, std::string(png.begin(), png.end()));
}

// Picture i has a preview of (1 + i) x 2 and a full version of (50 + i) x 3, so pic1 is served as
// 2 x 2 and 51 x 3. The size thus names both the picture and the version.
std::vector<CatalogEntry> RewardGalleryTest::WriteCatalog(int count, std::int32_t requiredViews) {
  std::vector<CatalogEntry> entries;
  for (int i = 0; i < count; ++i) {
    const std::string id = "pic" + std::to_string(i);
    WritePicture("/gfx/" + id + ".png", 1 + i, 2);
    WritePicture("/gfx/" + id + "_full.png", 50 + i, 3);
    entries.push_back({id, PrimaryUrl("/gfx/" + id + ".png"), requiredViews});
  }
  WriteCatalogText(entries);
  return entries;
}

void RewardGalleryTest::WriteCatalogText(const std::vector<CatalogEntry>& entries) const {
  WriteFile(kCatalogPath, CatalogText(entries));
}

std::string RewardGalleryTest::CatalogText(const std::vector<CatalogEntry>& entries) {
  std::string text = "[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0)
      text += ",\n";
    // Ids and URLs are escaped, so an id with a backslash or a line break still makes valid JSON
    // and reaches the tile as written.
    text += R"({"id":)" + JsonString(entries[i].id) + R"(,"previewUrl":)" +
            JsonString(entries[i].previewUrl) + R"(,"requiredViews":)" +
            std::to_string(entries[i].requiredViews) + "}";
  }
  return text + "]";
}

void RewardGalleryTest::SetRules(const std::vector<tools::FaultRule>& rules) {
  engine::Status status = Server().SetRules(rules);
  // A failure here leaves this helper but not the test that called it.
  ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
}

// The body keeps its default; a test that needs one sets it on the returned rule.
tools::FaultRule RewardGalleryTest::Rule(tools::HostMatch host, const std::string& path,
                                         tools::FaultAction action, int status) {
  tools::FaultRule rule;
  rule.host = host;
  rule.path = path;
  rule.action = action;
  rule.status = status;
  return rule;
}

// The path must match exactly, so asking for a preview does not count its full picture. Requests
// to both hosts are included, in the order of the log.
std::vector<tools::LoggedRequest> RewardGalleryTest::RequestsFor(const std::string& requestPath) {
  std::vector<tools::LoggedRequest> found;
  for (const tools::LoggedRequest& request : Server().Log()) {
    if (request.path == requestPath)
      found.push_back(request);
  }
  return found;
}

void RewardGalleryTest::UseRecordingGallery() {
  // Takes effect when the next gallery is made; one that is already open stays as it is.
  useRecordingGallery_ = true;
}

void RewardGalleryTest::KeepPreferencesOnDisk() {
  // This replaces the whole store, so values set earlier in the test are gone unless the file
  // holds them. The file lies in the data directory and so shows up in WrittenFiles once it is
  // written.
  t->preferences = engine::PreferenceStore(dataDir_ / "preferences.txt", &t->log);
  t->preferences.Load();
}

void RewardGalleryTest::MakeGallery() {
  engine::Runtime& runtime = *t->runtime;
  if (gallery) {
    // On a second opening the old gallery is withdrawn before it is destroyed, so the runtime
    // never offers a service that no longer exists.
    runtime.Services().Withdraw<platform::Gallery>();
    gallery.reset();
  }
  recordingGallery = nullptr;
  if (useRecordingGallery_) {
    auto recording = std::make_unique<platform::RecordingGallery>(runtime.Poster());
    // This plain pointer does not own the gallery and is good only until the next one is made,
    // which is why it is cleared above on each call.
    recordingGallery = recording.get();
    gallery = std::move(recording);
  } else {
    platform::GalleryConfig config;
    config.picturesFolder = picturesDir_;
    config.applicationId = "com.dovecraft.wardlux";
    gallery = std::make_unique<platform::GalleryService>(runtime, profile, urls, config);
  }
  runtime.Services().Provide<platform::Gallery>(*gallery);
}

void RewardGalleryTest::OpenGallery(const GalleryOptions& options) {
  // The gallery service has to be registered before the scene that uses it opens.
  MakeGallery();
  t->OpenSceneBuiltBy([&](engine::Scene& scene) {
    engine::SceneObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::LayoutRect>();
    canvas.AddComponent<engine::Canvas>();

    engine::SceneObject& grid = canvas.CreateChild("Grid");
    AddRect(grid, {1000, 1200});
    engine::SceneObject& viewport = grid.CreateChild("Viewport");
    engine::LayoutRect& viewportRect = viewport.AddComponent<engine::LayoutRect>();
    // Anchors at opposite corners with no size of its own make the viewport fill the grid.
    viewportRect.SetAnchors({0, 0}, {1, 1});
    viewportRect.SetSizeDelta({0, 0});
    viewport.AddComponent<engine::RectMask>();
    viewport.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    engine::SceneObject& contentObject = viewport.CreateChild("Content");
    content = &contentObject.AddComponent<engine::LayoutRect>();
    // The content hangs from the top edge and grows downwards. Five tiles in two columns make
    // three rows of 400, so the fitter makes it 1200 high, apart from any spacing.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    engine::GridLayoutGroup& layout = contentObject.AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize({300, 400});
    layout.SetConstraint(engine::GridConstraint::kFixedColumnCount, 2);
    contentObject.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::FitMode::kPreferredSize);
    scroll = &grid.AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(&viewportRect);

    popup = &canvas.CreateChild("ImageSavedPopUp");
    AddRect(*popup, {600, 100});
    // Hidden from the start, so that finding it active means a save was reported.
    popup->Hide();
    audioManager = &AddWiredAudioManager(scene);
    audioManager->ImageSavedPopUpText = popup;

    tileTemplate = &MakeRewardTileTemplate(scene, dataDir_, placeholder);

    engine::SceneObject& screen = scene.CreateRoot("Gallery");
    loader = &screen.AddComponent<app::ImageRewardLoader>();
    // An empty URL in the options stands for the catalog on the loopback server.
    loader->jsonUrl = options.jsonUrl.empty() ? PrimaryUrl(kCatalogPath) : options.jsonUrl;
    loader->batchSize = options.batchSize;
    loader->requestTimeoutSeconds = options.requestTimeoutSeconds;
    loader->prefab = tileTemplate;
    loader->contentParent = content;
    // Without the option the loader's scroll view stays unset, though the scene still has one.
    if (options.withScrollRect)
      loader->scrollRect = scroll;
    loader->primaryHostName = kPrimaryHost;
    loader->fallbackHostName = kFallbackHost;
  });
}

bool RewardGalleryTest::PumpUntil(const std::function<bool()>& done, int maxFrames) {
  // The qualified name picks the free function; the bare name would find this member again.
  return testing::PumpUntil(
      done, [&] { Frame(); }, maxFrames);
}

void RewardGalleryTest::PumpFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Frame();
    // The short sleep gives the server and the network real time to work, which scene time does
    // not, as it follows the test clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Tiles alone are not enough: the catalog task must have ended and no preview may still be
// loading. Requests counted afterwards then belong to what the test does next.
bool RewardGalleryTest::PumpUntilTiles(std::size_t count) {
  return PumpUntil([&] {
    return loader->CatalogTaskDone() && Tiles().size() >= count && client->InFlightCount() == 0;
  });
}

std::vector<std::string> RewardGalleryTest::Toasts() {
  // Toasts are shown on the bridge's own thread. Without this wait, one already posted could be
  // missing from the list.
  bridge->WaitForUiThread();
  return toasts.Messages();
}

bool RewardGalleryTest::PumpUntilToasts(std::size_t count) {
  return PumpUntil([&] { return Toasts().size() >= count; });
}

// Gives one entry per child, in order, and null for a child without the component, so an index
// always matches the child's place.
std::vector<app::ImageReward*> RewardGalleryTest::Tiles() const {
  std::vector<app::ImageReward*> tiles;
  engine::SceneObject& grid = content->Owner();
  for (std::size_t i = 0; i < grid.ChildCount(); ++i)
    tiles.push_back(grid.Child(i)->GetComponent<app::ImageReward>());
  return tiles;
}

std::vector<std::string> RewardGalleryTest::TileIds() const {
  std::vector<std::string> ids;
  for (const app::ImageReward* tile : Tiles())
    ids.push_back(tile ? tile->ImageId() : "<no tile>");
  return ids;
}

// If two tiles share an id, the first one is returned.
app::ImageReward* RewardGalleryTest::TileWithId(const std::string& id) const {
  for (app::ImageReward* tile : Tiles()) {
    if (tile && tile->ImageId() == id)
      return tile;
  }
  return nullptr;
}

// The level has to match exactly, and an empty prefix accepts any text.
std::vector<std::string> RewardGalleryTest::Lines(engine::LogLevel level,
                                                  const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const engine::LogEntry& entry : t->capture->Entries()) {
    if (entry.level == level && entry.text.starts_with(prefix))
      lines.push_back(entry.text);
  }
  return lines;
}

// Paths are relative to the scratch folder. The served content is left out because the tests write
// it themselves, so what remains came from the code under test or from a test's own setup.
std::map<std::string, std::string> RewardGalleryTest::WrittenFiles() const {
  std::map<std::string, std::string> files;
  for (const auto& [path, bytes] : FileTree(ScratchDir())) {
    if (!path.starts_with("content/"))
      files.emplace(path, bytes);
  }
  return files;
}

}  // namespace wardlux::testing
