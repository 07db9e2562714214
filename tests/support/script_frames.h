#pragma once
// Runs an automation script the way the program does: the runner's step,
// then a frame, until the script ends, at most `maxFrames` frames; the
// progress it ended with. Running out of frames fails the test.

#include <gtest/gtest.h>

#include "engine/automation/script_runner.h"
#include "engine/core/runtime.h"

namespace wardlux::testing {

inline engine::ScriptProgress RunScriptFrames(engine::ScriptRunner& runner,
                                              engine::Runtime& runtime, int maxFrames) {
  for (int frame = 0; frame <= maxFrames; ++frame) {
    engine::ScriptProgress progress = runner.Advance();
    if (progress != engine::ScriptProgress::kRunFrame)
      return progress;
    runtime.RunFrame();
  }
  ADD_FAILURE() << "the script did not end within " << maxFrames << " frames";
  return engine::ScriptProgress::kRunFrame;
}

}  // namespace wardlux::testing
