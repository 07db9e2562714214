// The SDL2 window, its renderer and the translation of its input events.

#include "platform/desktop/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/device/input.h"
#include "engine/render/framebuffer.h"

namespace wardlux::platform {

namespace {

// The colour around the phone's picture when the window's shape differs.
constexpr Uint8 kBorderGrey = 24;

std::string SdlError(std::string_view what) {
  return std::string(what) + ": " + SDL_GetError();
}

}  // namespace

engine::Result<std::unique_ptr<SdlWindow>> SdlWindow::Open(PixelSize screen,
                                                           const std::string& title) {
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->screen_ = screen;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
    usable = {0, 0, 0, 0};
  const PixelSize size = WindowSizeFor(screen, {usable.w, usable.h});
  window->window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->window_)
    return engine::Error{SdlError("cannot open a window")};
  const PixelSize minimum = MinimumWindowSize(screen);
  SDL_SetWindowMinimumSize(window->window_, minimum.width, minimum.height);
  window->shapedSize_ = window->WindowSize();

  // Smooth scaling for a frame not (yet) drawn at the size it is shown.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Frames are drawn by the engine on the processor, at the size the window
  // shows them, so presenting one is a copy. SDL's software renderer makes
  // it without a GPU driver, whose loading took most of the window's start
  // (on a desktop without a GPU about 70 ms of work and 120 ms in all) and
  // which there also cost about ten times as much a frame. Without its
  // framebuffer acceleration the software renderer needs no GPU context
  // either.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!window->renderer_) {
    window->renderer_ = SDL_CreateRenderer(window->window_, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!window->renderer_)
    return engine::Error{SdlError("cannot draw into the window")};
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(window->renderer_, &info) == 0) {
    window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    window->rendererName_ = info.name ? info.name : "";
  }
  // The framebuffer's bytes are R, G, B, A in memory, which SDL calls
  // RGBA32 whatever the machine's byte order.
  if (!window->MakeTexture(screen))
    return engine::Error{SdlError("cannot make the window's frame texture")};
  return window;
}

SdlWindow::~SdlWindow() {
  if (texture_)
    SDL_DestroyTexture(texture_);
  if (renderer_)
    SDL_DestroyRenderer(renderer_);
  if (window_)
    SDL_DestroyWindow(window_);
}

engine::Status SdlWindow::SetIcon(const engine::Texture& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface)
    return engine::Error{SdlError("cannot make the window's icon")};
  // The texture's rows go bottom first, the surface's top first.
  for (int y = 0; y < icon.Height(); ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(y) * surface->pitch;
    const engine::Color32* source =
        icon.Pixels().data() + static_cast<std::ptrdiff_t>(icon.Height() - 1 - y) * icon.Width();
    std::memcpy(row, source, static_cast<std::size_t>(icon.Width()) * sizeof(engine::Color32));
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
  return engine::Status::Success();
}

PixelSize SdlWindow::WindowSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

std::string SdlWindow::Title() const {
  const char* title = SDL_GetWindowTitle(window_);
  return title ? title : "";
}

engine::Vector2 SdlWindow::ToScreen(int windowX, int windowY) const {
  // The centre of the pixel the mouse is on.
  return WindowToScreenPoint(
      {static_cast<float>(windowX) + 0.5f, static_cast<float>(windowY) + 0.5f}, screen_,
      WindowSize());
}

void SdlWindow::KeepShape(PixelSize resized) {
  // A maximised or full-screen window has the size the desktop gives it;
  // the picture is centred in it with bars.
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0)
    return;
  const PixelSize kept = KeepAspect(screen_, shapedSize_, resized, MinimumWindowSize(screen_));
  shapedSize_ = kept;
  if (!(kept == resized))
    SDL_SetWindowSize(window_, kept.width, kept.height);
}

engine::WindowState SdlWindow::Handle(const SDL_Event& event, engine::Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      return engine::WindowState::kClosed;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE)
        return engine::WindowState::kClosed;
      if (event.window.event == SDL_WINDOWEVENT_RESIZED)
        KeepShape({event.window.data1, event.window.data2});
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        needsRepaint_ = true;
      }
      // A press must not stay held when the window loses the mouse for good.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
        pressed_ = false;
        input.PointerUp(lastPoint_.x, lastPoint_.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        lastPoint_ = ToScreen(event.button.x, event.button.y);
        pressed_ = true;
        input.PointerDown(lastPoint_.x, lastPoint_.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        lastPoint_ = ToScreen(event.button.x, event.button.y);
        pressed_ = false;
        input.PointerUp(lastPoint_.x, lastPoint_.y);
      }
      break;
    case SDL_MOUSEMOTION:
      // Moves without a press keep the pointer's position current, which is
      // where the wheel scrolls.
      lastPoint_ = ToScreen(event.motion.x, event.motion.y);
      input.PointerMove(lastPoint_.x, lastPoint_.y);
      break;
    case SDL_KEYDOWN:
      // Escape is the phone's back key; a key held down does not repeat it.
      if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
          event.key.repeat == 0) {
        input.BackKey();
      }
      break;
    case SDL_MOUSEWHEEL: {
      lastPoint_ = ToScreen(event.wheel.mouseX, event.wheel.mouseY);
      input.PointerMove(lastPoint_.x, lastPoint_.y);
      float notches = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        notches = -notches;
      input.Wheel(notches);
      break;
    }
    default:
      break;
  }
  return engine::WindowState::kOpen;
}

engine::WindowState SdlWindow::PumpEvents(engine::Input& input) {
  SDL_Event event;
  engine::WindowState state = engine::WindowState::kOpen;
  while (SDL_PollEvent(&event)) {
    if (Handle(event, input) == engine::WindowState::kClosed)
      state = engine::WindowState::kClosed;
  }
  if (needsRepaint_ && state == engine::WindowState::kOpen)
    Repaint();
  return state;
}

void SdlWindow::WaitForEvents(double seconds) {
  const double milliseconds = std::ceil(std::clamp(seconds, 0.0, 3600.0) * 1000.0);
  SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
}

void SdlWindow::Wake() {
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

bool SdlWindow::MakeTexture(PixelSize size) {
  if (texture_)
    SDL_DestroyTexture(texture_);
  // The framebuffer's bytes are R, G, B, A in memory, which SDL calls
  // RGBA32 whatever the machine's byte order.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                               size.width, size.height);
  if (!texture_) {
    textureSize_ = {};
    return false;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  textureSize_ = size;
  return true;
}

float SdlWindow::PictureScale() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Viewport viewport = FitScreen(screen_, {width, height});
  if (screen_.width <= 0 || viewport.width <= 0)
    return 1;
  const float scale = static_cast<float>(viewport.width) / static_cast<float>(screen_.width);
  // In steps of 1/20, so a window dragged wider does not resize the frame
  // on every pixel.
  return std::clamp(std::ceil(scale * 20) / 20, 0.05f, 1.0f);
}

void SdlWindow::Present(const engine::Framebuffer& frame) {
  const PixelSize size{frame.Width(), frame.Height()};
  if (size.width > 0 && size.height > 0 && !(size == textureSize_))
    MakeTexture(size);
  if (texture_ && size == textureSize_)
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Pitch());
  Repaint();
}

void SdlWindow::Repaint() {
  needsRepaint_ = false;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Viewport viewport = FitScreen(screen_, {width, height});
  const SDL_Rect target{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_SetRenderDrawColor(renderer_, kBorderGrey, kBorderGrey, kBorderGrey, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

}  // namespace wardlux::platform
