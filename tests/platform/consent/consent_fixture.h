#pragma once
// The consent SDK stand-in against the real content server on loopback,
// on the manual frame clock: a runtime with a phone-shaped screen, the UI
// and its scene driver, the HTTP client, a data directory, and an app
// scene below the form whose one full-screen button and back key count
// what reaches them. Each test writes the consent server's answer into its
// own content folder.
//
// The network needs real time, so frames are pumped with a millisecond
// between them; the frame clock moves by its fixed step all the same.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/automation/scene_driver.h"
#include "engine/device/device_profile.h"
#include "engine/net/http_client.h"
#include "engine/ui/ui_system.h"
#include "platform/consent/consent_service.h"
#include "tests/support/content_folder_fixture.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

inline constexpr const char* kAnswerPath = "/ads/consent.json";
inline constexpr int kScreenWidth = 540;
inline constexpr int kScreenHeight = 960;

// What the completions of one call brought, and where they ran.
struct Completions {
  int successes = 0;
  int failures = 0;
  std::optional<platform::ConsentError> error;
  // Frames of the runtime at the call and at each completion.
  std::uint64_t calledInFrame = 0;
  std::vector<std::uint64_t> completedInFrames;
  bool allOnTheCallingThread = true;

  int Count() const { return static_cast<int>(completedInFrames.size()); }
};

class ConsentFixture : public ContentFolderFixture {
 protected:
  ConsentFixture();
  ~ConsentFixture() override;

  void SetUp() override;
  void TearDown() override;

  void WriteAnswerBody(const std::string& body) const { WriteFile(kAnswerPath, body); }
  void WriteAnswer(bool consentRequired) const {
    WriteAnswerBody(consentRequired ? R"({"consentRequired":true})"
                                    : R"({"consentRequired":false})");
  }
  void SetRules(const std::vector<tools::FaultRule>& rules);

  platform::ConsentSettings Settings() const;
  // A new service, as a program run makes one; the earlier one goes first.
  platform::ConsentService& StartService(std::optional<platform::ConsentSettings> settings = {});
  void StopService() { service.reset(); }

  // Update, and pump until its completion has run.
  Completions UpdateAndWait(platform::ConsentRequestParameters parameters = {});
  // Asks for the form and runs `frames` frames, without waiting for an
  // answer; the completions arrive in the returned record.
  std::shared_ptr<Completions> LoadAndShow(int frames = 2);

  bool PumpUntil(const std::function<bool()>& done, int maxFrames = 20000);
  void Frames(int count);

  std::filesystem::path FilePath() const { return dataDir / platform::ConsentFile::kFileName; }
  std::string FileBytes() const;
  std::size_t Errors() const;

  std::filesystem::path dataDir;
  engine::DeviceProfile profile;
  std::unique_ptr<TestRuntime> t;
  std::unique_ptr<engine::HttpClient> client;
  std::unique_ptr<engine::UiSystem> ui;
  std::unique_ptr<engine::SceneDriver> driver;
  std::unique_ptr<platform::ConsentService> service;

  // The app below the form.
  int appClicks = 0;
  int appBacks = 0;

 private:
  void Track(Completions& completions) const;
  int httpHook_ = 0;
  std::thread::id testThread_;
};

}  // namespace wardlux::testing
