#pragma once
// The desktop window: an SDL2 window shaped like the phone's screen and
// scaled to fit the desktop, keeping that shape when resized (down to a
// smallest size). Each frame is shown scaled into it with its aspect kept;
// while the app rests the last frame stays up, shown again when the window
// is uncovered or resized. The left mouse button is the finger, in the
// screen's pixels; the wheel scrolls; Escape is the phone's back key.
// Frames are paced by the display's vertical sync where the renderer
// offers it.
//
// SDL's video subsystem must be started (SdlVideo, sdl_video.h) before a
// window opens, and stays up while the window, the SDL clipboard or the URL
// opener are in use.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/device/front_end.h"
#include "engine/media/texture.h"
#include "platform/desktop/window_geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace wardlux::platform {

class SdlWindow final : public engine::FrontEnd {
 public:
  static engine::Result<std::unique_ptr<SdlWindow>> Open(PixelSize screen,
                                                         const std::string& title);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  std::string_view Name() const override { return "window"; }
  bool ShowsFrames() const override { return true; }
  // The picture's share of the screen's size as the window shows it now.
  float PictureScale() const override;
  engine::WindowState PumpEvents(engine::Input& input) override;
  void Present(const engine::Framebuffer& frame) override;
  // SDL's own wait, which sleeps on the display connection.
  void WaitForEvents(double seconds) override;
  // Pushes an event that carries nothing, which ends SDL's wait.
  void Wake() override;

  // The picture the desktop shows for the window (title bar, task bar).
  engine::Status SetIcon(const engine::Texture& icon);

  // The window's size in window coordinates (what mouse events use).
  PixelSize WindowSize() const;
  std::string Title() const;
  // Whether presenting waits for the display's vertical sync.
  bool PacedByVsync() const { return vsync_; }
  const std::string& RendererName() const { return rendererName_; }

  // Passes one SDL event to `input`; kClosed for the events that end the
  // program. Public so that tests can feed synthetic events.
  engine::WindowState Handle(const SDL_Event& event, engine::Input& input);

 private:
  SdlWindow() = default;
  engine::Vector2 ToScreen(int windowX, int windowY) const;
  // Gives a window the person resized the phone's shape again.
  void KeepShape(PixelSize resized);
  // Shows the last frame again, for a window uncovered or resized while
  // the app has nothing new to draw.
  void Repaint();

  PixelSize screen_;
  // The size last given to keep the phone's shape.
  PixelSize shapedSize_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool MakeTexture(PixelSize size);
  SDL_Texture* texture_ = nullptr;
  PixelSize textureSize_;
  bool vsync_ = false;
  bool needsRepaint_ = false;
  bool pressed_ = false;
  engine::Vector2 lastPoint_;
  std::string rendererName_;
};

}  // namespace wardlux::platform
