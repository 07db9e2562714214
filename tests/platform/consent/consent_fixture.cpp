// The consent tests' runtime, app scene, content folder and frame pump.

#include "tests/platform/consent/consent_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/net/http_client_service.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "tests/support/pump_until.h"

namespace wardlux::testing {

namespace {

// Fine enough that no timed rule of the SDK comes near while a test pumps.
constexpr double kFrameStep = 0.001;

}  // namespace

// Gives consent tests an Android-like app with a runtime, an HTTP client, a user interface and a
// scene that counts the clicks and back presses reaching it. SetUp builds these from the runtime
// outwards and TearDown takes them apart in a set order. A test starts the service itself and may
// start it again on the same data directory, as a new run of the app would. Updates and forms are
// then driven by frames run by hand, while completions are recorded with their frame and thread.
ConsentFixture::ConsentFixture() : dataDir(ScratchDir() / "data") {
  std::filesystem::create_directories(dataDir);
  profile.platform = engine::RuntimePlatform::kAndroid;
  profile.screenWidth = kScreenWidth;
  profile.screenHeight = kScreenHeight;
  profile.safeArea = {0, 0, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)};
  testThread_ = std::this_thread::get_id();
}

ConsentFixture::~ConsentFixture() = default;

void ConsentFixture::SetUp() {
  ContentFolderFixture::SetUp();
  // A fatal failure in the base returns from its own SetUp but not from this one. Stopping here
  // leaves the runtime pointer empty, which TearDown allows for.
  if (HasFatalFailure())
    return;
  t = std::make_unique<TestRuntime>(kFrameStep);
  engine::Runtime& runtime = *t->runtime;
  runtime.Services().Provide(profile);
  client = std::make_unique<engine::HttpClient>(ClientSettings());
  httpHook_ = engine::InstallHttpClient(runtime, *client);
  ui = engine::InstallUi(runtime);
  driver = std::make_unique<engine::SceneDriver>(runtime, ui->GetInput());

  t->OpenSceneBuiltBy([this](engine::Scene& scene) {
    engine::SceneObject& canvas = scene.CreateRoot("App");
    canvas.AddComponent<engine::LayoutRect>();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& button = canvas.CreateChild("Button");
    engine::LayoutRect& rect = button.AddComponent<engine::LayoutRect>();
    // Anchors from corner to corner with no extra size stretch the button over the whole canvas,
    // so a click that gets through to the app is counted wherever it lands.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    button.AddComponent<engine::Image>().SetColor({0.95f, 0.75f, 0.2f, 1});
    button.AddComponent<engine::Button>().OnClick().AddListener([this] { ++appClicks; });
    canvas.AddComponent<engine::BackKey>().OnBack().AddListener([this] { ++appBacks; });
  });
}

// The service goes first because it was given the runtime and the client by reference. The client
// goes after the runtime, once its hook has been uninstalled with both still alive. The checks on
// t cover a SetUp that stopped early.
void ConsentFixture::TearDown() {
  service.reset();
  if (t)
    t->runtime->Shutdown();
  driver.reset();
  ui.reset();
  if (t)
    engine::UninstallHttpClient(*t->runtime, httpHook_);
  t.reset();
  client.reset();
  ContentFolderFixture::TearDown();
}

void ConsentFixture::SetRules(const std::vector<tools::FaultRule>& rules) {
  engine::Status status = Server().SetRules(rules);
  ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
}

platform::ConsentSettings ConsentFixture::Settings() const {
  platform::ConsentSettings settings;
  settings.serverUrl = Url(tools::ServedHost::kPrimary, kAnswerPath);
  settings.dataDirectory = dataDir;
  return settings;
}

platform::ConsentService& ConsentFixture::StartService(
    std::optional<platform::ConsentSettings> settings) {
  // Assigning the new service alone would construct it while the old one still lived, with two
  // services on one data directory for a moment.
  service.reset();
  service = std::make_unique<platform::ConsentService>(*t->runtime, *client,
                                                       settings ? *settings : Settings());
  return *service;
}

// Notes the frame of each completion and whether it ran on the thread that built the fixture; one
// wrong thread clears the flag for good.
void ConsentFixture::Track(Completions& completions) const {
  completions.completedInFrames.push_back(t->runtime->FrameIndex());
  if (std::this_thread::get_id() != testThread_)
    completions.allOnTheCallingThread = false;
}

Completions ConsentFixture::UpdateAndWait(platform::ConsentRequestParameters parameters) {
  Completions completions;
  completions.calledInFrame = t->runtime->FrameIndex();
  // The callbacks refer to the local record, so the frames are run here until one of them has
  // come. Three more frames then give a second, unwanted completion the chance to show up in the
  // counts.
  service->Update(
      parameters,
      [&] {
        ++completions.successes;
        Track(completions);
      },
      [&](platform::ConsentError error) {
        ++completions.failures;
        completions.error = std::move(error);
        Track(completions);
      });
  EXPECT_EQ(completions.Count(), 0) << "a completion ran inside the call";
  EXPECT_TRUE(PumpUntil([&] { return completions.Count() > 0; }));
  // Nothing more comes later.
  Frames(3);
  return completions;
}

// The record is shared with the callback because a form may still be open when the given frames
// have run; its completion can then arrive after this method has returned.
std::shared_ptr<Completions> ConsentFixture::LoadAndShow(int frames) {
  auto completions = std::make_shared<Completions>();
  completions->calledInFrame = t->runtime->FrameIndex();
  service->LoadAndShowConsentFormIfRequired(
      [this, completions](std::optional<platform::ConsentError> error) {
        completions->error = std::move(error);
        Track(*completions);
      });
  EXPECT_EQ(completions->Count(), 0) << "a completion ran inside the call";
  Frames(frames);
  return completions;
}

bool ConsentFixture::PumpUntil(const std::function<bool()>& done, int maxFrames) {
  // The namespace is spelled out because the member of the same name would otherwise hide the free
  // function.
  return testing::PumpUntil(
      done, [&] { t->runtime->RunFrame(); }, maxFrames);
}

void ConsentFixture::Frames(int count) {
  for (int i = 0; i < count; ++i)
    t->runtime->RunFrame();
}

std::string ConsentFixture::FileBytes() const {
  std::ifstream in(FilePath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t ConsentFixture::Errors() const {
  return t->capture->CountAt(engine::LogLevel::kError);
}

}  // namespace wardlux::testing
