#pragma once
// A runtime for tests: a manual frame clock, a log captured in memory, an
// in-memory preference store, a seeded random source and a background
// worker that does one piece of work per frame. Tests step it frame by frame.
// The main-thread check is on, bound to the thread that makes the runtime,
// so that any test in which scene state is touched from another thread
// fails at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/background_worker.h"
#include "engine/core/log.h"
#include "engine/core/log_sinks.h"
#include "engine/core/manual_frame_clock.h"
#include "engine/core/preference_store.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace wardlux::testing {

class TestRuntime {
 public:
  explicit TestRuntime(double frameStep = 1.0 / 60.0)
      : clock(frameStep), capture(std::make_shared<engine::CaptureLogSink>()), random(12345) {
    log.AddSink(capture);
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeServices{&clock, &log, &preferences, &random, &worker});
    runtime->MainThread().TurnOn();
  }

  // Opens a one-scene list whose scene is built by `build`.
  engine::Scene& OpenSceneBuiltBy(std::function<void(engine::Scene&)> build,
                                  std::string name = "Test") {
    runtime->SetSceneList({engine::SceneDefinition{std::move(name), {}, std::move(build)}});
    runtime->OpenScene(0);
    return *runtime->ActiveScene();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      runtime->RunFrame();
  }
  // Runs frames until at least `seconds` have passed on the frame clock.
  void RunFor(double seconds) {
    double end = clock.Now() + seconds;
    while (clock.Now() + 1e-9 < end)
      runtime->RunFrame();
  }
  // Runs frames until `done` holds, at most `maxFrames`; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done())
        return true;
      runtime->RunFrame();
    }
    return done();
  }

  engine::ManualFrameClock clock;
  engine::Log log;
  std::shared_ptr<engine::CaptureLogSink> capture;
  engine::PreferenceStore preferences;
  engine::Random random;
  engine::FrameStepWorker worker;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace wardlux::testing
