// The SDL device is opened paused, so the callback cannot run before the
// mixer has the format the device granted, and it is closed (which waits
// for a running callback to return) before the mixer goes away.

#include "platform/desktop/sdl_audio_output.h"

#include <SDL.h>

#include <cstring>
#include <span>

namespace wardlux::platform {

engine::Result<std::unique_ptr<SdlAudioOutput>> SdlAudioOutput::Open(const Options& options) {
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
  if (!options.driver.empty())
    SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return engine::Error{std::string("cannot start SDL audio: ") + SDL_GetError()};
  }
  output->subsystemStarted_ = true;
  if (const char* driver = SDL_GetCurrentAudioDriver())
    output->driverName_ = driver;
  // Opening the default device of a machine without one has the sound
  // library print its complaints on standard error; asking first keeps such
  // a run quiet. Drivers that cannot list devices answer -1 and are tried.
  if (SDL_GetNumAudioDevices(0) == 0)
    return engine::Error{"no audio output device (" + output->driverName_ + ")"};

  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = options.sampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(options.channels);
  wanted.samples = static_cast<Uint16>(options.bufferFrames);
  wanted.callback = &SdlAudioOutput::Callback;
  wanted.userdata = output.get();
  SDL_AudioSpec granted;
  SDL_zero(granted);
  output->device_ =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &granted,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (output->device_ == 0) {
    return engine::Error{std::string("cannot open an audio device: ") + SDL_GetError()};
  }
  if (granted.channels < 1 || granted.freq < 1) {
    return engine::Error{"the audio device granted no usable format"};
  }
  output->SetFormat(engine::AudioFormat{granted.freq, granted.channels}, granted.samples);
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0)
    SDL_CloseAudioDevice(device_);
  if (subsystemStarted_)
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* userdata, std::uint8_t* stream, int length) {
  auto* output = static_cast<SdlAudioOutput*>(userdata);
  // The device was opened for 16-bit samples without allowing a format
  // change, so SDL converts anything else the hardware wants.
  std::size_t samples = static_cast<std::size_t>(length) / sizeof(std::int16_t);
  std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream), samples);
  output->Render(out);
  output->framesRendered_.fetch_add(samples / static_cast<std::size_t>(output->Format().channels),
                                    std::memory_order_relaxed);
}

}  // namespace wardlux::platform
