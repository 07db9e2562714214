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
#include "tests/support/pump_until.h"
#include "tests/support/wired_audio_manager.h"

namespace wardlux::testing {
namespace {

// Gives an object its layout rectangle and returns it, so a caller such as BuildLists can keep its
// address. Without an offset the rectangle stays at its anchored origin.
engine::LayoutRect& AddRect(engine::SceneObject& object, engine::Vector2 size,
                            engine::Vector2 anchored = {}) {
  engine::LayoutRect& rect = object.AddComponent<engine::LayoutRect>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchored);
  return rect;
}

}  // namespace

// Fills the device profile here rather than in SetUp, so a derived fixture's constructor can still
// change it before SetUp hands it to the runtime.
CatalogScreenTest::CatalogScreenTest() : dataDir_(ScratchDir() / "data") {
  // The folder must exist first, since opening an output file does not create its parent
  // directories.
  std::filesystem::create_directories(dataDir_);
  std::ofstream(dataDir_ / app::SaveToFav::kFileName) << R"({"savedGames":[]})";
  profile.platform = engine::RuntimePlatform::kAndroid;
  profile.screenWidth = 1000;
  profile.screenHeight = 2000;
  profile.safeArea = {0, 0, 1000, 2000};
}

CatalogScreenTest::~CatalogScreenTest() = default;

void CatalogScreenTest::SetUp() {
  ContentFolderFixture::SetUp();
  // A fatal failure in the base SetUp returns only from that function, so it is checked here
  // before anything is built on the content server. The runtime then stays null.
  if (HasFatalFailure())
    return;
  // At 0.0001 s a frame, even PumpUntil's default budget of 20000 frames moves the frame clock
  // only 2 s, short of the 3.0 s rule.
  t = std::make_unique<TestRuntime>(kSlowFrameStep);
  audio = std::make_unique<engine::SilentAudioOutput>(&t->clock);
  engine::HttpClientSettings settings = ClientSettings();
  // Read once, when the client is made; changing the member later has no effect on it.
  settings.stallSeconds = stallSeconds;
  client = std::make_unique<engine::HttpClient>(settings);

  engine::Runtime& runtime = *t->runtime;
  runtime.Services().Provide(profile);
  runtime.Services().Provide<engine::AudioOutput>(*audio);
  runtime.Services().Provide<platform::Haptics>(haptics);
  runtime.Services().Provide<platform::Toasts>(toasts);
  runtime.Services().Provide<engine::Clipboard>(clipboard);
  httpHook_ = engine::InstallHttpClient(runtime, *client);
  // Runs right after the client's poll, so it sees what the poll finished.
  probeHook_ = runtime.AddFrameHook(engine::FramePhase::kPoll, [this] {
    // The last field stays 0 until Frame() fills it in after the whole frame has run.
    frames_.push_back({t->clock.Now(), client->InFlightCount(), 0});
  });
  ui = engine::InstallUi(runtime);

  // Magenta and 2 pixels high, while WriteIcon's images are green and 3 high, so the default can
  // be told from a loaded icon even when both are 2 wide.
  auto texture = engine::Texture::Create(2, 2, engine::Color32{255, 0, 255, 255}).Value();
  defaultIcon = engine::Sprite::WholeTexture(texture, engine::Vector2{0.5f, 0.5f});
}

// GoogleTest calls this even when SetUp failed, so the runtime may be null here; resetting the
// other empty pointers does nothing.
void CatalogScreenTest::TearDown() {
  // Scenes end first (their tasks drop their requests), then the client and
  // the services the scene used, then the server.
  if (t)
    t->runtime->Shutdown();
  // The UI was installed into the runtime, so it is released while the runtime still exists.
  ui.reset();
  t.reset();
  client.reset();
  audio.reset();
  ContentFolderFixture::TearDown();
}

void CatalogScreenTest::WriteIcon(const std::string& requestPath, int width) const {
  auto texture = engine::Texture::Create(width, 3, engine::Color32{10, 200, 30, 255}).Value();
  std::vector<std::uint8_t> png = engine::EncodePng(*texture).Value();
  // Built from the iterator range, so zero bytes inside the PNG do not cut the string short.
  WriteFile(requestPath, std::string(png.begin(), png.end()));
}

// Builds the JSON by hand. Names and URLs go in unescaped, so they must hold no quote, backslash
// or control character; UTF-8 letters and blanks pass through unchanged. An empty list gives "[]".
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

// Feeds written with the same iconDir point at the same icon files, so a test that must tell whose
// icons were requested needs a directory for each feed.
std::vector<FeedEntry> CatalogScreenTest::WriteFeedWithIcons(const std::string& requestPath,
                                                             int count,
                                                             const std::string& iconDir) const {
  std::vector<FeedEntry> entries;
  for (int i = 0; i < count; ++i) {
    std::string iconPath = iconDir + std::to_string(i) + ".png";
    // The width starts at 1 and grows with the index, so a loaded sprite's width tells which entry
    // it belongs to: 3 pixels means entry 2.
    WriteIcon(iconPath, 1 + i);
    entries.push_back({std::to_string(1000000 + i), PrimaryUrl(iconPath)});
  }
  WriteFeed(requestPath, entries);
  return entries;
}

void CatalogScreenTest::SetRules(const std::vector<tools::FaultRule>& rules) {
  engine::Status status = Server().SetRules(rules);
  // Ends only this function on failure; a caller that cannot go on without the rules has to check
  // HasFatalFailure().
  ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
}

// Matches the whole path and returns copies, so the result is a snapshot: call it again to see
// requests that arrive later.
std::vector<tools::LoggedRequest> CatalogScreenTest::RequestsFor(const std::string& requestPath) {
  std::vector<tools::LoggedRequest> found;
  for (const tools::LoggedRequest& request : Server().Log()) {
    if (request.path == requestPath)
      found.push_back(request);
  }
  return found;
}

// Sees only icons below the default directory: "/icons/b/0.png" counts, while an iconDir such as
// "/pics/" is missed.
std::vector<tools::LoggedRequest> CatalogScreenTest::IconRequests() {
  std::vector<tools::LoggedRequest> found;
  for (const tools::LoggedRequest& request : Server().Log()) {
    if (request.path.starts_with("/icons/"))
      found.push_back(request);
  }
  return found;
}

// The index ties the parts together: panels[c] and loadFailedNotices[c] belong to category c. Both
// vectors are emptied first, so opening a second scene leaves no pointers to objects of the one
// before.
void CatalogScreenTest::BuildLists(engine::Scene& scene, std::size_t count) {
  panels.clear();
  loadFailedNotices.clear();
  engine::SceneObject& canvas = scene.CreateRoot("Canvas");
  canvas.AddComponent<engine::LayoutRect>();
  canvas.AddComponent<engine::Canvas>();
  for (std::size_t c = 0; c < count; ++c) {
    engine::SceneObject& list = canvas.CreateChild("List" + std::to_string(c));
    panels.push_back(&AddRect(list, {800, 1000}));
    list.AddComponent<engine::VerticalLayoutGroup>();
  }

  loadingAnimation = &scene.CreateRoot("Loading");
  loadingAnimation->Hide();
  for (std::size_t c = 0; c < count; ++c) {
    loadFailedNotices.push_back(&scene.CreateRoot("LoadFailed" + std::to_string(c)));
    // Notices and the loading animation start hidden, so one that is visible later was shown by
    // the screen under test.
    loadFailedNotices.back()->Hide();
  }
}

// The order of the children is a contract: 0 is the icon, 1 the name and 2 the toggle. RowIcon,
// RowName and the tap tests find them by index, so a new child has to go at the end.
engine::SceneObject& CatalogScreenTest::BuildRowTemplate(engine::Scene& scene, std::string name,
                                                         bool withToggle) {
  rowTemplate = &scene.CreateTemplate(std::move(name));
  AddRect(*rowTemplate, {800, 100});
  rowTemplate->AddComponent<engine::Image>();
  rowTemplate->AddComponent<engine::Button>();
  engine::SceneObject& icon = rowTemplate->CreateChild("Icon");
  AddRect(icon, {80, 80}, {-350, 0});
  icon.AddComponent<engine::Image>();
  engine::SceneObject& label = rowTemplate->CreateChild("Name");
  AddRect(label, {500, 80});
  label.AddComponent<engine::Text>();
  if (withToggle) {
    engine::SceneObject& favourite = rowTemplate->CreateChild("Favourite");
    // Its offset is 350 and its half width 40, while the name's half width is 250. That leaves a
    // gap of 60 units, so a tap at the toggle's centre does not land on the name.
    AddRect(favourite, {80, 80}, {350, 0});
    favourite.AddComponent<engine::Image>();
    favourite.AddComponent<engine::Toggle>().SetIsOnWithoutNotify(false);
  }
  return *rowTemplate;
}

// Needs BuildLists and BuildRowTemplate to have run, with at least as many lists as there are
// URLs, since panels[c] is not range-checked. The categories are appended, so wire each screen
// once.
void CatalogScreenTest::WireListScreen(app::CatalogListScreen& screen,
                                       const std::vector<std::string>& categoryUrls) {
  for (std::size_t c = 0; c < categoryUrls.size(); ++c)
    screen.categoryContentPanels.push_back({categoryUrls[c], panels[c]});
  screen.buttonTemplate = rowTemplate;
  screen.defaultIcon = defaultIcon;
  screen.loadingAnimationObject = loadingAnimation;
  screen.loadFailedNotices.assign(loadFailedNotices.begin(), loadFailedNotices.end());
}

// Builds the whole scene and points the fixture's members at its parts; Rows, PumpUntilRows and
// the tests work through those, so they need this call first. Opening again redirects them to the
// new scene.
void CatalogScreenTest::OpenCatalog(const CatalogOptions& options) {
  t->OpenSceneBuiltBy([&](engine::Scene& scene) {
    BuildLists(scene, options.categoryUrls.size());
    BuildRowTemplate(scene, "Row", /*withToggle=*/true);
    audioManager = &AddWiredAudioManager(scene);

    // An empty favourites file, so the store starts without its first-launch
    // warning; it has no list of its own here.
    favourites = &scene.CreateRoot("Favourites").AddComponent<app::SaveToFav>();
    favourites->dataDirectory = dataDir_;

    engine::SceneObject& screen = scene.CreateRoot("Catalog");
    // Cleared first, so that reopening without a controller hands the screen null and not the
    // controller of an earlier scene.
    vibration = nullptr;
    if (options.withVibrationController) {
      vibration = &screen.CreateChild("Vibration").AddComponent<app::VibrationController>();
    }
    catalog = &screen.AddComponent<app::LoadItems>();
    WireListScreen(*catalog, options.categoryUrls);
    catalog->subsetSize = options.subsetSize;
    catalog->vibrationController = vibration;
    catalog->primaryHostName = options.primaryHostName;
    catalog->fallbackHostName = options.fallbackHostName;
  });
}

// The first call creates and sets up the camera; later calls find it by name and only move it. The
// view is 10 units high on a 2000-pixel screen, so one unit covers 200 pixels.
engine::Camera& CatalogScreenTest::PlaceMainCamera(float y) {
  engine::SceneObject* object = t->runtime->FindObject("MainCamera");
  if (!object) {
    object = &t->runtime->CreateObject("MainCamera");
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    camera.SetProjection(engine::Projection::kOrthographic);
    camera.SetOrthographicSize(5);
    camera.SetRole(engine::CameraRole::kMain);
  }
  object->SetLocalPosition({0, y, -10});
  return *object->GetComponent<engine::Camera>();
}

// The poll hook appends a record while the frame runs, and this completes that same record
// afterwards. The difference between its two counts shows what the frame's tasks sent after the
// poll.
void CatalogScreenTest::Frame() {
  t->runtime->RunFrame();
  if (!frames_.empty())
    frames_.back().inFlightAfterFrame = client->InFlightCount();
}

bool CatalogScreenTest::PumpUntil(const std::function<bool()>& done, int maxFrames) {
  // Qualified, so that it calls the free function in wardlux::testing; the bare name would find
  // this method again.
  return testing::PumpUntil(
      done, [&] { Frame(); }, maxFrames);
}

void CatalogScreenTest::PumpFrames(int count) {
  for (int i = 0; i < count; ++i) {
    Frame();
    // Real time for the network: 30 frames sleep at least 30 ms, yet move the frame clock only 3
    // ms at the default step.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Rows can be present while their page is still being built, so the count alone is not enough.
// Works only after OpenCatalog, which sets the catalog pointer.
bool CatalogScreenTest::PumpUntilRows(int category, std::size_t rows) {
  return PumpUntil([&] { return Rows(category).size() >= rows && !catalog->IsLoadingPage(); });
}

// Every child of the list counts as a row, in child order. A category out of range throws from
// at(), a negative one too, as the cast turns it into a huge index.
std::vector<engine::SceneObject*> CatalogScreenTest::Rows(int category) const {
  std::vector<engine::SceneObject*> rows;
  engine::SceneObject& list = panels.at(static_cast<std::size_t>(category))->Owner();
  for (std::size_t i = 0; i < list.ChildCount(); ++i)
    rows.push_back(list.Child(i));
  return rows;
}

std::string CatalogScreenTest::RowName(const engine::SceneObject& row) const {
  return row.Child(1)->GetComponent<engine::Text>()->GetText();
}

engine::SpritePtr CatalogScreenTest::RowIcon(const engine::SceneObject& row) const {
  return row.Child(0)->GetComponent<engine::Image>()->GetSprite();
}

std::vector<std::string> CatalogScreenTest::RowNames(int category) const {
  std::vector<std::string> names;
  for (engine::SceneObject* row : Rows(category))
    names.push_back(RowName(*row));
  return names;
}

// A running total, so a test interested in one step compares the count before and after it.
std::size_t CatalogScreenTest::Warnings() const {
  return t->capture->CountAt(engine::LogLevel::kWarning);
}

}  // namespace wardlux::testing
