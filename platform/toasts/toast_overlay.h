#pragma once
// The desktop program's toasts: each message is shown at the bottom of the
// screen in a rounded dark pill with white text for kToastSeconds on the
// frame clock, one after the other in the order they were asked for. Every
// toast is recorded (text, when it appeared and when it goes) for the
// automation dump.
//
// Show may be called from any thread and only queues the message; Update,
// on the main thread once per frame, moves the queue along, so a toast's
// times are always frame-clock times. A front end that rests while nothing
// happens would not run that frame for a toast from another thread, so
// Show then calls the wake-up it was given (the program's posts a callback
// to the main thread, which wakes the front end and asks for a frame).

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"
#include "platform/toasts/toasts.h"

namespace wardlux::engine {
class FontSet;
}  // namespace wardlux::engine

namespace wardlux::platform {

struct ToastRecord {
  std::string text;
  // Frame-clock seconds; both unset while the toast waits for its turn.
  std::optional<double> shownAt;
  std::optional<double> hiddenAt;
};

class ToastOverlay final : public Toasts {
 public:
  static constexpr double kToastSeconds = 2.0;
  // The pill fades in and out over this long at either end of its time.
  static constexpr double kFadeSeconds = 0.15;

  void Show(std::string message) override;
  // Called after each Show, on the thread that showed; it must be safe to
  // call from any thread. None by default.
  void SetWake(std::function<void()> wake);

  // Ends the toast whose time is up and starts the next one waiting.
  void Update(double now);
  // Draws the current toast, if any, onto a screen of `screenSize` pixels
  // whose safe area starts `safeBottom` pixels above the bottom edge.
  void Draw(engine::Painter& painter, engine::FontSet& fonts, engine::Vector2 screenSize,
            float safeBottom, double now);

  // The toast on screen at the last Update, or none.
  std::optional<ToastRecord> Current() const;
  // Every toast so far, in the order asked for, including those waiting.
  std::vector<ToastRecord> Records() const;

 private:
  void BuildPill(int width, int height);

  mutable std::mutex mutex_;
  std::function<void()> wake_;
  std::vector<ToastRecord> records_;
  // Index in records_ of the toast on screen, and of the next one to show.
  std::optional<std::size_t> current_;
  std::size_t next_ = 0;

  // Kept between frames: a toast's layout and its pill's coverage.
  engine::TextLayout layout_;
  std::vector<std::uint8_t> pill_;
  int pillWidth_ = 0;
  int pillHeight_ = 0;
};

}  // namespace wardlux::platform
