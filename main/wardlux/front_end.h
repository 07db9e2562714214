#pragma once
// What shows the app's frames to a person and brings their input in: the
// desktop window. A headless run has none. The frame loop calls PumpEvents
// before each frame and Present after it.

#include "engine/render/framebuffer.h"

namespace wardlux {

class Input;

enum class WindowState { kOpen, kClosed };

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Passes on what the desktop sent since the last call; kClosed once the
  // user has closed the window.
  virtual WindowState PumpEvents(Input& input) = 0;
  virtual void Present(const Framebuffer& frame) = 0;
};

}  // namespace wardlux
