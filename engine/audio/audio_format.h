#pragma once
// The shape of mixed sound: frames per second and interleaved channels per
// frame. The device decides it; clips in any other shape are converted as
// they are mixed.

namespace wardlux::engine {

struct AudioFormat {
  int sampleRate = 44100;
  int channels = 2;
};

}  // namespace wardlux::engine
