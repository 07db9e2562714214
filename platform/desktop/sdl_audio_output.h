#pragma once
// The audio output of the desktop window: an SDL2 audio device whose
// callback pulls the mix. Opening it fails where there is no audio device
// (a server, a container); the program then provides the silent output
// instead and logs why.
//
// SDL's own driver choice applies (the SDL_AUDIODRIVER environment
// variable); Options::driver overrides it, which is how the tests open the
// "dummy" driver that needs no hardware.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/mixer_audio_output.h"
#include "engine/core/result.h"

namespace wardlux::platform {

class SdlAudioOutput : public engine::MixerAudioOutput {
 public:
  struct Options {
    // Empty for SDL's usual choice.
    std::string driver;
    // What is asked for; the device may give another rate or channel count,
    // and the mix follows what it gives.
    int sampleRate = 44100;
    int channels = 2;
    // Frames per callback: about 23 ms at 44.1 kHz, short enough that an
    // effect follows its tap without a noticeable lag.
    int bufferFrames = 1024;
  };

  static engine::Result<std::unique_ptr<SdlAudioOutput>> Open(const Options& options);
  static engine::Result<std::unique_ptr<SdlAudioOutput>> Open() { return Open(Options{}); }
  ~SdlAudioOutput() override;

  // The driver SDL opened ("pulseaudio", "alsa", "dummy"...).
  const std::string& DriverName() const { return driverName_; }
  // Frames the device has pulled so far; read from any thread.
  std::uint64_t FramesRendered() const { return framesRendered_.load(std::memory_order_relaxed); }

 private:
  SdlAudioOutput() = default;
  static void Callback(void* userdata, std::uint8_t* stream, int length);

  std::uint32_t device_ = 0;
  bool subsystemStarted_ = false;
  std::string driverName_;
  std::atomic<std::uint64_t> framesRendered_{0};
};

}  // namespace wardlux::platform
