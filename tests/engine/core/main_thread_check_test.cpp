// The main-thread check: with it on, every component step, task step,
// delayed call by name and change to the trees reached from another thread
// ends the process with a message naming what was touched; the same code
// on the main thread passes, a scene built by the background worker before
// it is live passes, and with the check off nothing is checked.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/test_case_name.h"
#include "tests/support/test_runtime.h"
#include "tests/support/thread_check_cases.h"

namespace wardlux::testing {
namespace {

class Worker : public engine::ComponentOf<Worker> {
 public:
  Worker() { RegisterOperation("Ping", &Worker::Ping); }
  void Ping() { ++pings; }
  void Later() { CallLater("Ping", 1.0); }
  void Begin() {
    StartTask([]() -> engine::Task { co_await engine::NextFrame(); }());
  }
  int pings = 0;
};

struct Scene {
  TestRuntime t;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* hidden = nullptr;
  Worker* worker = nullptr;

  Scene() {
    t.OpenSceneBuiltBy([this](engine::Scene& s) {
      root = &s.CreateRoot("Root");
      worker = &root->AddComponent<Worker>();
      hidden = &root->CreateChild("Hidden");
      hidden->SetActive(false);
    });
    t.Frames(1);
  }
};

struct TouchCase {
  const char* name;
  // What the message names.
  const char* what;
  std::function<void(Scene&)> touch;
};

void PrintTo(const TouchCase& c, std::ostream* out) {
  *out << c.name;
}

const TouchCase kTouchCases[] = {
    {"a component's creation step", "a component's creation step on \"Root\"",
     [](Scene& s) { s.root->AddComponent<Worker>(); }},
    {"the steps of a frame", "a frame", [](Scene& s) { s.t.runtime->RunFrame(); }},
    {"a start step", "SceneObject::SetActive on \"Hidden\"",
     [](Scene& s) { s.hidden->SetActive(true); }},
    {"an end step", "Runtime::Destroy on \"Root\"",
     [](Scene& s) { s.t.runtime->Destroy(*s.worker); }},
    {"the end steps of a shutdown", "Runtime::Shutdown", [](Scene& s) { s.t.runtime->Shutdown(); }},
    {"a task's first step", "a task step on \"Root\"", [](Scene& s) { s.worker->Begin(); }},
    {"a task's resumption", "a task step",
     [](Scene& s) { s.t.runtime->Tasks().Step(s.t.clock.Now(), s.t.runtime->FrameIndex() + 1); }},
    {"a delayed call by name", "a delayed call by name on \"Root\"",
     [](Scene& s) { s.worker->Later(); }},
    {"a call of an operation by name", "a call of an operation by name on \"Root\"",
     [](Scene& s) { s.worker->CallOperation("Ping"); }},
    {"a new child", "SceneObject::CreateChild on \"Root\"",
     [](Scene& s) { s.root->CreateChild("New"); }},
    {"a new root", "Scene::CreateRoot",
     [](Scene& s) { s.t.runtime->ActiveScene()->CreateRoot("New"); }},
    {"a new object", "Runtime::CreateObject", [](Scene& s) { s.t.runtime->CreateObject("New"); }},
    {"a change of parent", "SceneObject::SetParent on \"Hidden\"",
     [](Scene& s) { s.hidden->SetParent(nullptr); }},
    {"a change of order", "SceneObject::SetSiblingIndex on \"Hidden\"",
     [](Scene& s) { s.hidden->SetSiblingIndex(0); }},
    {"a change of name", "SceneObject::SetName on \"Root\"",
     [](Scene& s) { s.root->SetName("Renamed"); }},
    {"a scene change", "Runtime::LoadScene", [](Scene& s) { s.t.runtime->LoadScene("Test"); }},
};

// What a runtime made outside the test kit needs besides its worker.
struct RuntimeParts {
  engine::ManualFrameClock clock;
  engine::Log log;
  engine::PreferenceStore preferences;
  engine::Random random{1};
  engine::RuntimeServices With(engine::BackgroundWorker& worker) {
    return {&clock, &log, &preferences, &random, &worker};
  }
};

std::string CaseName(const ::testing::TestParamInfo<TouchCase>& info) {
  return TestCaseName(info.param.name);
}

class MainThreadCheckTest : public ::testing::TestWithParam<TouchCase> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(MainThreadCheckTest, TouchingFromAnotherThreadEndsTheProcessNamingWhatWasTouched) {
  Scene scene;
  EXPECT_DEATH(OnAnotherThread([&] { GetParam().touch(scene); }),
               ThreadCheckMessage(GetParam().what));
}

TEST_P(MainThreadCheckTest, TouchingFromTheMainThreadPasses) {
  Scene scene;
  GetParam().touch(scene);
  scene.t.Frames(2);
}

TEST_P(MainThreadCheckTest, WithTheCheckOffNothingIsChecked) {
  Scene scene;
  scene.t.runtime->MainThread().TurnOff();
  // The thread is joined before the main thread goes on, so this touch is
  // no race; it only shows that nothing is checked.
  OnAnotherThread([&] { GetParam().touch(scene); });
  scene.t.runtime->MainThread().TurnOn();
  scene.t.Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Touches, MainThreadCheckTest, ::testing::ValuesIn(kTouchCases), CaseName);

TEST(MainThreadCheck, IsBoundToTheThreadThatTurnsItOn) {
  engine::MainThreadCheck check;
  EXPECT_FALSE(check.IsOn());
  bool offThreadPasses = false;
  OnAnotherThread([&] { offThreadPasses = check.OnMainThread(); });
  EXPECT_TRUE(offThreadPasses) << "while off, every thread passes";
  check.TurnOn();
  EXPECT_TRUE(check.IsOn());
  EXPECT_TRUE(check.OnMainThread());
  OnAnotherThread([&] { offThreadPasses = check.OnMainThread(); });
  EXPECT_FALSE(offThreadPasses);
}

TEST(MainThreadCheck, IsOnInADebugBuildFromTheStartAndOffInARelease) {
  RuntimeParts parts;
  engine::FrameStepWorker worker;
  engine::Runtime runtime(parts.With(worker));
#ifdef NDEBUG
  EXPECT_FALSE(runtime.MainThread().IsOn());
#else
  EXPECT_TRUE(runtime.MainThread().IsOn());
#endif
}

TEST(MainThreadCheck, AScenePreparedByABackgroundThreadBeforeItIsLivePasses) {
  RuntimeParts parts;
  engine::ThreadWorker worker;
  engine::Runtime runtime(parts.With(worker));
  runtime.MainThread().TurnOn();
  runtime.SetSceneList({{"Prepared", {}, [](engine::Scene& s) {
                           engine::SceneObject& root = s.CreateRoot("Root");
                           root.AddComponent<Worker>();
                           root.CreateChild("Child").SetActive(false);
                           root.SetName("Renamed");
                         }}});
  auto load = runtime.LoadSceneAsync(0);
  load->AllowActivation(true);
  // The worker is a real thread, which a busy machine may not run for a
  // while: frames go on, a millisecond apart, for up to ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!load->IsDone() && std::chrono::steady_clock::now() < deadline) {
    runtime.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(load->IsDone());
  EXPECT_NE(runtime.FindObject("Renamed/Child"), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
