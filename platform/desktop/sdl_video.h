#pragma once
// SDL's video subsystem, held for the life of the object. The window, the
// SDL clipboard and the SDL URL opener all need it started first.

#include <memory>
#include <string>

#include "engine/core/result.h"

namespace wardlux::platform {

// Holds SDL's video subsystem for its lifetime.
class SdlVideo {
 public:
  // Fails where SDL finds no display it can use.
  static engine::Result<std::unique_ptr<SdlVideo>> Start();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // The driver SDL chose ("x11", "wayland", "offscreen", "dummy"...).
  const std::string& DriverName() const { return driver_; }
  // Whether windows show on a real desktop (not an off-screen driver).
  bool ShowsOnDesktop() const;

 private:
  SdlVideo() = default;
  std::string driver_;
};

}  // namespace wardlux::platform
