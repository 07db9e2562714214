// The window front end under SDL's "dummy" video driver, which needs no
// display: its size, and mouse and wheel events arriving as the phone's
// pointer in screen pixels from the bottom.

#include "platform/desktop/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <thread>

#include "engine/device/input.h"
#include "engine/render/framebuffer.h"
#include "platform/desktop/sdl_clipboard.h"
#include "platform/desktop/sdl_video.h"

namespace wardlux::testing {
namespace {

// Feeds hand-built SDL events to a window and reads their effect from an engine Input. A new
// video, window and Input are set up for each test. Most tests call Handle directly, while the two
// on resting go through SDL's own event queue with WaitForEvents and PumpEvents. Either way the
// events gather in the Input and can be read after Latch, and the next Latch ends one-frame facts
// such as a Back press.
class SdlWindowTest : public ::testing::Test {
 protected:
  // The variable is set before the video starts because SDL chooses its driver at that moment.
  // When an ASSERT fails here googletest leaves out the test body, so the tests use the window
  // without checking it for null.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto started = platform::SdlVideo::Start();
    ASSERT_TRUE(started.Ok()) << started.ErrorMessage();
    video = std::move(*started);
    auto opened = platform::SdlWindow::Open({1080, 2400}, "Wardlux");
    ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
    window = std::move(*opened);
    // The size is read back rather than assumed: a window for a 1080 x 2400 screen need not be
    // that large, and the mouse tests take their positions and tolerances from it.
    width = window->WindowSize().width;
    height = window->WindowSize().height;
  }
  void TearDown() override {
    // The window goes first, while the SDL video it lives on is still running.
    window.reset();
    video.reset();
  }

  // The coordinates are window points counted from the top left, as SDL reports them. Fields not
  // set here are zero.
  SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
  }

  std::unique_ptr<platform::SdlVideo> video;
  std::unique_ptr<platform::SdlWindow> window;
  int width = 0;
  int height = 0;
  engine::Input input;
};

// SDL marks the repeats of a held key with a nonzero repeat, and these must not count as new
// presses. Each case handles one event and latches twice: the first Latch shows the press, the
// second shows that it lasts one frame and leaves the Input clear for the next case.
TEST_F(SdlWindowTest, EscapeIsThePhonesBackKeyOncePerPress) {
  auto key = [](SDL_Keycode code, Uint8 repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
  };
  struct Case {
    const char* name;
    SDL_Event event;
    bool back;
  };
  for (const Case& c :
       {Case{"escape", key(SDLK_ESCAPE, 0), true}, Case{"held escape", key(SDLK_ESCAPE, 1), false},
        Case{"android back", key(SDLK_AC_BACK, 0), true},
        Case{"another key", key(SDLK_a, 0), false}}) {
    // Back leaves the window open; the press is reported through the Input alone.
    EXPECT_EQ(window->Handle(c.event, input), engine::WindowState::kOpen) << c.name;
    input.Latch();
    EXPECT_EQ(input.BackPressed(), c.back) << c.name;
    input.Latch();
    EXPECT_FALSE(input.BackPressed()) << c.name;
  }
}

TEST_F(SdlWindowTest, ARestEndsWhenInputArrivesAndLeavesItForThePump) {
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  // SDL_PushEvent returns 1 when the event was queued. Had it been dropped, the wait below would
  // have nothing to end it.
  ASSERT_EQ(SDL_PushEvent(&escape), 1);
  // With the key already queued the rest ends at once rather than after a
  // minute.
  window->WaitForEvents(60);
  // The rest may notice the key but not take it from the queue, since PumpEvents is what passes it
  // on to the Input.
  EXPECT_EQ(window->PumpEvents(input), engine::WindowState::kOpen);
  input.Latch();
  EXPECT_TRUE(input.BackPressed());
}

TEST_F(SdlWindowTest, ARestEndsWhenAnotherThreadWakesIt) {
  // Nothing fixes whether Wake runs before or after the main thread begins to wait, so either
  // order can occur.
  std::thread other([this] { window->Wake(); });
  // Woken, the rest ends rather than after a minute, and the wake brings
  // no input.
  window->WaitForEvents(60);
  // The thread uses the window, so it has to finish before TearDown, and destroying a std::thread
  // that was not joined ends the program.
  other.join();
  EXPECT_EQ(window->PumpEvents(input), engine::WindowState::kOpen);
  input.Latch();
  EXPECT_FALSE(input.BackPressed());
}

TEST_F(SdlWindowTest, AResizedWindowGetsThePhonesShapeBackDownToItsSmallestSize) {
  auto resized = [](int w, int h) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_RESIZED;
    event.window.data1 = w;
    event.window.data2 = h;
    return event;
  };
  // Wider: the height follows.
  window->Handle(resized(540, height), input);
  // The event repeats the current height, so the new one is worked out from the width: 540 x 2400
  // / 1080 = 1200.
  EXPECT_EQ(window->WindowSize(), (platform::PixelSize{540, 1200}));
  // A sliver: the smallest window of the phone's shape.
  window->Handle(resized(540, 40), input);
  // In the phone's shape a height of 40 would give a width of 18, so the minimum takes over.
  EXPECT_EQ(window->WindowSize(), platform::MinimumWindowSize({1080, 2400}));
}

TEST_F(SdlWindowTest, TheWindowTakesTheAppIcon) {
  auto icon = engine::Texture::Create(64, 64, engine::Color32{200, 100, 50, 255});
  ASSERT_TRUE(icon.Ok());
  EXPECT_TRUE(window->SetIcon(**icon).Ok());
}

TEST_F(SdlWindowTest, TheWindowHasThePhonesShapeAndATitle) {
  EXPECT_EQ(video->DriverName(), "dummy");
  EXPECT_FALSE(video->ShowsOnDesktop());
  ASSERT_GT(width, 0);
  // Whole pixels only come near 2400 / 1080 = 2.222; a window of 425 x 945, for example, has
  // 2.2235.
  EXPECT_NEAR(static_cast<double>(height) / width, 2400.0 / 1080.0, 0.01);
  EXPECT_EQ(window->Title(), "Wardlux");
  engine::Framebuffer frame(1080, 2400, {10, 20, 30, 255});
  window->Present(frame);
}

TEST_F(SdlWindowTest, TheLeftButtonIsTheFingerInScreenPixels) {
  // Screen pixels per window point, which is also the error that rounding to a whole point can
  // bring.
  const float scale = 1080.0f / static_cast<float>(width);
  window->Handle(Button(SDL_MOUSEBUTTONDOWN, width / 2, height / 4), input);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = width / 2;
  motion.motion.y = height / 2;
  window->Handle(motion, input);
  window->Handle(Button(SDL_MOUSEBUTTONUP, width / 2, height / 2), input);
  input.Latch();
  // Press, move and release fall in one frame and are all kept in order, so a quick click is not
  // lost.
  ASSERT_EQ(input.PointerSamples().size(), 3u);
  EXPECT_EQ(input.PointerSamples()[0].action, engine::PointerAction::kDown);
  const engine::Vector2 down = input.PointerSamples()[0].position;
  EXPECT_NEAR(down.x, 540, scale);
  // Window points count down from the top and screen pixels up from the bottom: a quarter of the
  // way down is 2400 x 3/4 = 1800.
  EXPECT_NEAR(down.y, 1800, scale * 2);
  EXPECT_EQ(input.PointerSamples()[2].action, engine::PointerAction::kUp);
  EXPECT_NEAR(input.PointerSamples()[2].position.y, 1200, scale * 2);
  EXPECT_TRUE(input.PointerWentDown());
  EXPECT_TRUE(input.PointerWentUp());

  // Other buttons are not the finger.
  SDL_Event right = Button(SDL_MOUSEBUTTONDOWN, 5, 5);
  right.button.button = SDL_BUTTON_RIGHT;
  window->Handle(right, input);
  input.Latch();
  EXPECT_FALSE(input.PointerWentDown());
}

TEST_F(SdlWindowTest, TheWheelScrollsWherePointed) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 2;
  wheel.wheel.y = 2;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  wheel.wheel.mouseX = 0;
  wheel.wheel.mouseY = height - 1;
  window->Handle(wheel, input);
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.preciseY = 0.5f;
  window->Handle(wheel, input);
  input.Latch();
  // Flipped scrolling counts the other way and both events add up within the frame: 2 - 0.5 = 1.5.
  // The whole-number y is still 2 in the second event, so reading it instead of preciseY would
  // give 0.
  EXPECT_FLOAT_EQ(input.WheelDelta(), 1.5f);
  // The pointer was on the window's bottom row, which is close to 0 in screen pixels.
  EXPECT_LT(input.PointerPosition().y, 1080.0f / static_cast<float>(width) * 2);
}

TEST_F(SdlWindowTest, LosingFocusLetsGoOfAPressAndClosingEnds) {
  window->Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 10), input);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(window->Handle(focus, input), engine::WindowState::kOpen);
  input.Latch();
  // No button release was sent, so losing the focus must itself end the press.
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_TRUE(input.PointerWentUp());

  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_EQ(window->Handle(close, input), engine::WindowState::kClosed);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(window->Handle(quit, input), engine::WindowState::kClosed);
}

TEST_F(SdlWindowTest, TheClipboardGoesThroughSdl) {
  platform::SdlClipboard clipboard;
  clipboard.SetText("5198636461");
  EXPECT_EQ(clipboard.GetText(), "5198636461");
  // Reading through SDL directly shows that the text reached SDL's clipboard and was not just
  // remembered by the object. SDL hands over memory that the caller has to free with SDL_free.
  char* direct = SDL_GetClipboardText();
  EXPECT_STREQ(direct, "5198636461");
  SDL_free(direct);
}

}  // namespace
}  // namespace wardlux::testing
