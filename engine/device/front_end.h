#pragma once
// What shows the app's frames to a person and brings their input in. The
// frame loop drives every front end the same way: PumpEvents before each
// frame, Present after a frame that was drawn, and WaitForEvents while the
// app has nothing to do, until Wake from any thread. The desktop window is one (platform/desktop);
// a headless run has the HeadlessFrontEnd, which shows nothing and never
// closes.

#include <string_view>

namespace wardlux::engine {

class Framebuffer;
class Input;

enum class WindowState { kOpen, kClosed };

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // How the automation dump names it: "window" or "headless".
  virtual std::string_view Name() const = 0;
  // Whether a frame is drawn for it every frame. One that shows nothing
  // needs frames drawn only when a screenshot asks for one.
  virtual bool ShowsFrames() const = 0;
  // How large it shows the screen, as a fraction of the screen's size (at
  // most 1): frames drawn at this scale lose nothing on the way.
  virtual float PictureScale() const = 0;
  // Passes on what the person did since the last call; kClosed once they
  // have closed the front end.
  virtual WindowState PumpEvents(Input& input) = 0;
  virtual void Present(const Framebuffer& frame) = 0;
  // Rests until the person does something or `seconds` have passed, when
  // no frame is needed before then; what arrived is left for PumpEvents.
  virtual void WaitForEvents(double seconds) = 0;
  // Ends the rest in progress, or the next one if none is: work another
  // thread handed to the main thread needs a frame. Safe from any thread.
  virtual void Wake() = 0;
};

}  // namespace wardlux::engine
