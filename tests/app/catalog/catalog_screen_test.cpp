// The catalog screen's test scene, content folder and frame pump.

#include "tests/app/catalog/catalog_screen_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/math/color32.h"
#include "engine/media/png_encoder.h"
#include "engine/media/texture.h"
#include "engine/net/http_client_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/app/services/wired_audio_manager.h"

namespace wardlux::testing {
namespace {

LayoutRect& AddRect(SceneObject& object, Vector2 size, Vector2 anchored = {}) {
  LayoutRect& rect = object.AddComponent<LayoutRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchored);
  return rect;
}

}  // namespace

CatalogScreenTest::CatalogScreenTest() : dataDir_(ScratchDir() / "data") {
  std::filesystem::create_directories(dataDir_);
  std::ofstream(dataDir_ / SaveToFav::kFileName) << R"({"savedGames":[]})";
  profile.platform = RuntimePlatform::kAndroid;
  profile.screenWidth = 1000;
  profile.screenHeight = 2000;
  profile.safeArea = {0, 0, 1000, 2000};
}

CatalogScreenTest::~CatalogScreenTest() = default;

void CatalogScreenTest::SetUp() {
  ContentFolderFixture::SetUp();
  if (HasFatalFailure())
    return;
  t = std::make_unique<TestRuntime>(kSlowFrameStep);
  audio = std::make_unique<SilentAudioOutput>(&t->clock);
  client = std::make_unique<HttpClient>(ClientSettings());

  Runtime& runtime = *t->runtime;
  runtime.Services().Provide(profile);
  runtime.Services().Provide<AudioOutput>(*audio);
  runtime.Services().Provide<Haptics>(haptics);
  runtime.Services().Provide<Clipboard>(clipboard);
  httpHook_ = InstallHttpClient(runtime, *client);
  // Runs right after the client's poll, so it sees what the poll finished.
  probeHook_ = runtime.AddFrameHook(FramePhase::kPoll, [this] {
    frames_.push_back({t->clock.Now(), client->InFlightCount(), 0});
  });
  ui = InstallUi(runtime);

  auto texture = Texture::Create(2, 2, Color32{255, 0, 255, 255}).Value();
  defaultIcon = Sprite::WholeTexture(texture, Vector2{0.5f, 0.5f});
}

void CatalogScreenTest::TearDown() {
  // Scenes end first (their tasks drop their requests), then the client and
  // the services the scene used, then the server.
  if (t)
    t->runtime->Shutdown();
  ui.reset();
  t.reset();
  client.reset();
  audio.reset();
  ContentFolderFixture::TearDown();
}

void CatalogScreenTest::WriteIcon(const std::string& requestPath, int width) const {
  auto texture = Texture::Create(width, 3, Color32{10, 200, 30, 255}).Value();
  std::vector<std::uint8_t> png = EncodePng(*texture).Value();
  WriteFile(requestPath, std::string(png.begin(), png.end()));
}

std::string CatalogScreenTest::FeedText(const std::vector<FeedEntry>& entries) {
  std::string text = "[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0)
      text += ",";
    text += R"({"Name":")" + entries[i].name + R"(","IconUrl":")" + entries[i].iconUrl + R"("})";
  }
  return text + "]";
}

void CatalogScreenTest::WriteFeed(const std::string& requestPath,
                                  const std::vector<FeedEntry>& entries) const {
  WriteFile(requestPath, FeedText(entries));
}

std::vector<FeedEntry> CatalogScreenTest::WriteFeedWithIcons(const std::string& requestPath,
                                                             int count,
                                                             const std::string& iconDir) const {
  std::vector<FeedEntry> entries;
  for (int i = 0; i < count; ++i) {
    std::string iconPath = iconDir + std::to_string(i) + ".png";
    WriteIcon(iconPath, 1 + i);
    entries.push_back({std::to_string(1000000 + i), PrimaryUrl(iconPath)});
  }
  WriteFeed(requestPath, entries);
  return entries;
}

void CatalogScreenTest::SetRules(const std::vector<FaultRule>& rules) {
  Status status = Server().SetRules(rules);
  ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
}

std::vector<LoggedRequest> CatalogScreenTest::RequestsFor(const std::string& requestPath) {
  std::vector<LoggedRequest> found;
  for (const LoggedRequest& request : Server().Log()) {
    if (request.path == requestPath)
      found.push_back(request);
  }
  return found;
}

std::vector<LoggedRequest> CatalogScreenTest::IconRequests() {
  std::vector<LoggedRequest> found;
  for (const LoggedRequest& request : Server().Log()) {
    if (request.path.starts_with("/icons/"))
      found.push_back(request);
  }
  return found;
}

void CatalogScreenTest::OpenCatalog(const CatalogOptions& options) {
  panels.clear();
  t->OpenSceneBuiltBy([&](Scene& scene) {
    SceneObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<LayoutRect>();
    canvas.AddComponent<Canvas>();
    for (std::size_t c = 0; c < options.categoryUrls.size(); ++c) {
      SceneObject& list = canvas.CreateChild("List" + std::to_string(c));
      panels.push_back(&AddRect(list, {800, 1000}));
      list.AddComponent<VerticalLayoutGroup>();
    }

    loadingAnimation = &scene.CreateRoot("Loading");
    loadingAnimation->Hide();

    rowTemplate = &scene.CreateTemplate("Row");
    AddRect(*rowTemplate, {800, 100});
    rowTemplate->AddComponent<Image>();
    rowTemplate->AddComponent<Button>();
    SceneObject& icon = rowTemplate->CreateChild("Icon");
    AddRect(icon, {80, 80}, {-350, 0});
    icon.AddComponent<Image>();
    SceneObject& name = rowTemplate->CreateChild("Name");
    AddRect(name, {500, 80});
    name.AddComponent<Text>();
    SceneObject& favourite = rowTemplate->CreateChild("Favourite");
    AddRect(favourite, {80, 80}, {350, 0});
    favourite.AddComponent<Image>();
    favourite.AddComponent<Toggle>().SetIsOnWithoutNotify(false);

    audioManager = &AddWiredAudioManager(scene);

    // An empty favourites file, so the store starts without its first-launch
    // warning; it has no list of its own here.
    favourites = &scene.CreateRoot("Favourites").AddComponent<SaveToFav>();
    favourites->dataDirectory = dataDir_;

    SceneObject& screen = scene.CreateRoot("Catalog");
    vibration = nullptr;
    if (options.withVibrationController) {
      vibration = &screen.CreateChild("Vibration").AddComponent<VibrationController>();
    }
    catalog = &screen.AddComponent<LoadItems>();
    for (std::size_t c = 0; c < options.categoryUrls.size(); ++c) {
      catalog->categoryContentPanels.push_back({options.categoryUrls[c], panels[c]});
    }
    catalog->buttonTemplate = rowTemplate;
    catalog->subsetSize = options.subsetSize;
    catalog->defaultIcon = defaultIcon;
    catalog->loadingAnimationObject = loadingAnimation;
    catalog->vibrationController = vibration;
    catalog->primaryHostName = options.primaryHostName;
    catalog->fallbackHostName = options.fallbackHostName;
  });
}

Camera& CatalogScreenTest::PlaceMainCamera(float y) {
  SceneObject* object = t->runtime->FindObject("MainCamera");
  if (!object) {
    object = &t->runtime->CreateObject("MainCamera");
    Camera& camera = object->AddComponent<Camera>();
    camera.SetProjection(Projection::kOrthographic);
    camera.SetOrthographicSize(5);
    camera.SetRole(CameraRole::kMain);
  }
  object->SetLocalPosition({0, y, -10});
  return *object->GetComponent<Camera>();
}

void CatalogScreenTest::Frame() {
  t->runtime->RunFrame();
  if (!frames_.empty())
    frames_.back().inFlightAfterFrame = client->InFlightCount();
}

bool CatalogScreenTest::PumpUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done())
      return true;
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

void CatalogScreenTest::PumpFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool CatalogScreenTest::PumpUntilRows(int category, std::size_t rows) {
  return PumpUntil([&] { return Rows(category).size() >= rows && !catalog->IsLoadingPage(); });
}

std::vector<SceneObject*> CatalogScreenTest::Rows(int category) const {
  std::vector<SceneObject*> rows;
  SceneObject& list = panels.at(static_cast<std::size_t>(category))->Owner();
  for (std::size_t i = 0; i < list.ChildCount(); ++i)
    rows.push_back(list.Child(i));
  return rows;
}

std::string CatalogScreenTest::RowName(const SceneObject& row) const {
  return row.Child(1)->GetComponent<Text>()->GetText();
}

SpritePtr CatalogScreenTest::RowIcon(const SceneObject& row) const {
  return row.Child(0)->GetComponent<Image>()->GetSprite();
}

std::vector<std::string> CatalogScreenTest::RowNames(int category) const {
  std::vector<std::string> names;
  for (SceneObject* row : Rows(category))
    names.push_back(RowName(*row));
  return names;
}

std::size_t CatalogScreenTest::Warnings() const {
  return t->capture->CountAt(LogLevel::kWarning);
}

}  // namespace wardlux::testing
