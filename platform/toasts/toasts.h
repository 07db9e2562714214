#pragma once
// Short messages for the user that come and go on their own, as a phone
// shows them at the bottom of the screen: one at a time, each for about two
// seconds, later ones waiting their turn. A runtime service; the desktop
// program draws them over the frame and records them for automation dumps.
//
// Show may be called from any thread: the phone's UI thread of the Java
// bridge stand-in posts toasts from there, so implementations take the
// message under a lock and pick it up on the main thread.

#include <string>

namespace wardlux::platform {

class Toasts {
 public:
  virtual ~Toasts() = default;
  virtual void Show(std::string message) = 0;
};

}  // namespace wardlux::platform
