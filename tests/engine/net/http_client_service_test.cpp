// The client as a runtime service: a component's task awaits a request
// while the runtime's poll hook drives the client, and a download in flight
// ends with the component that started it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/net/http_client_service.h"
#include "tests/engine/net/net_server_test.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

class FeedReader : public engine::ComponentOf<FeedReader> {
 public:
  explicit FeedReader(std::string url) : url_(std::move(url)) {}

  bool finished = false;
  bool succeeded = false;
  std::string body;
  std::uint64_t doneFrame = 0;

 protected:
  void OnStart() override { StartTask(Read()); }

 private:
  engine::Task Read() {
    engine::HttpRequestPtr request =
        GetRuntime().Services().Get<engine::HttpClient>().GetText(url_, 10.0);
    co_await request;
    finished = true;
    succeeded = request->Succeeded();
    body = request->BodyText();
    doneFrame = GetRuntime().FrameIndex();
  }

  std::string url_;
};

class HttpClientServiceTest : public NetServerTest {
 protected:
  void SetUp() override {
    NetServerTest::SetUp();
    client_ = MakeClient();
    hook_ = engine::InstallHttpClient(*runtime_.runtime, *client_);
  }
  void TearDown() override {
    runtime_.runtime.reset();
    client_.reset();
    NetServerTest::TearDown();
  }

  FeedReader& OpenSceneWithReader(const std::string& url) {
    FeedReader* reader = nullptr;
    runtime_.OpenSceneBuiltBy([&](engine::Scene& scene) {
      reader = &scene.CreateRoot("Reader").AddComponent<FeedReader>(url);
    });
    return *reader;
  }

  // Frames follow real network time here, so the loop has a frame budget
  // rather than a duration, and naps between frames instead of spinning.
  bool RunFramesUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 20000 && !done(); ++frame) {
      runtime_.runtime->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // The server holds the feed's answer a moment, so that it is still in
  // flight a frame or two after it was sent, however quickly the machine
  // answers.
  void HoldFeed() {
    tools::FaultRule rule = RuleFor(kFeedPath, tools::FaultAction::kServe);
    rule.delayMs = 100;
    SetRule(rule);
  }

  TestRuntime runtime_;
  std::unique_ptr<engine::HttpClient> client_;
  int hook_ = 0;
};

TEST_F(HttpClientServiceTest, ATaskAwaitsItsRequestThroughThePollHook) {
  HoldFeed();
  FeedReader& reader = OpenSceneWithReader(Url(tools::ServedHost::kPrimary, kFeedPath));
  runtime_.Frames(1);
  EXPECT_FALSE(reader.finished);
  EXPECT_EQ(client_->InFlightCount(), 1);
  ASSERT_TRUE(RunFramesUntil([&] { return reader.finished; }));
  EXPECT_TRUE(reader.succeeded);
  EXPECT_EQ(reader.body, kFeedText);
  EXPECT_EQ(client_->InFlightCount(), 0);
}

TEST_F(HttpClientServiceTest, ADownloadInFlightKeepsFramesComingAndItsAnswerIsDrawn) {
  HoldFeed();
  FeedReader& reader = OpenSceneWithReader(Url(tools::ServedHost::kPrimary, kFeedPath));
  runtime_.Frames(2);
  // Only polls see the answer, though nothing changes while it is awaited.
  EXPECT_TRUE(runtime_.runtime->Demand().nextFrame);
  bool answerFrameChanged = false;
  ASSERT_TRUE(RunFramesUntil([&] {
    answerFrameChanged = runtime_.runtime->Demand().changed;
    return reader.finished;
  }));
  EXPECT_TRUE(answerFrameChanged);
  runtime_.Frames(1);
  EXPECT_FALSE(runtime_.runtime->Demand().Busy());
}

TEST_F(HttpClientServiceTest, TheTaskResumesInTheFrameWhosePollFinishedTheRequest) {
  FeedReader& reader = OpenSceneWithReader(Url(tools::ServedHost::kPrimary, kFeedPath));
  std::uint64_t frameWithoutTransfers = 0;
  ASSERT_TRUE(RunFramesUntil([&] {
    if (runtime_.runtime->FrameIndex() > 0 && client_->InFlightCount() == 0 &&
        frameWithoutTransfers == 0) {
      frameWithoutTransfers = runtime_.runtime->FrameIndex();
    }
    return reader.finished;
  }));
  EXPECT_EQ(reader.doneFrame, frameWithoutTransfers);
}

TEST_F(HttpClientServiceTest, ADownloadInFlightEndsWithItsComponent) {
  tools::FaultRule rule = RuleFor(kFeedPath, tools::FaultAction::kServe);
  rule.delayMs = 5000;
  SetRule(rule);
  FeedReader& reader = OpenSceneWithReader(Url(tools::ServedHost::kPrimary, kFeedPath));
  runtime_.Frames(3);
  EXPECT_EQ(client_->InFlightCount(), 1);
  runtime_.runtime->Destroy(reader);
  runtime_.Frames(1);
  EXPECT_EQ(client_->InFlightCount(), 0);
  runtime_.Frames(3);
}

TEST_F(HttpClientServiceTest, UninstallingStopsThePollsAndWithdrawsTheService) {
  engine::UninstallHttpClient(*runtime_.runtime, hook_);
  EXPECT_EQ(runtime_.runtime->Services().Find<engine::HttpClient>(), nullptr);
  engine::HttpRequestPtr request = client_->GetText("not a url");
  runtime_.Frames(3);
  EXPECT_FALSE(request->IsDone()) << "nothing polls the client any more";
  client_->Poll();
  EXPECT_TRUE(request->IsDone());
}

}  // namespace
}  // namespace wardlux::testing
