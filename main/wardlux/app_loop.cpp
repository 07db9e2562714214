// Choosing the front end and running the frame loop.

#include "main/wardlux/app_loop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "main/wardlux/app_host.h"
#include "main/wardlux/frame_pacer.h"
#include "main/wardlux/script_runner.h"
#include "main/wardlux/sdl_clipboard.h"
#include "main/wardlux/sdl_url_opener.h"
#include "main/wardlux/sdl_window.h"

namespace wardlux {

namespace {

constexpr const char* kWindowTitle = "Wardlux";

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// SDL's video, or none (and the reason on standard error) when the run is
// to be headless.
std::unique_ptr<SdlVideo> StartVideo(const Options& options) {
  if (options.headless)
    return nullptr;
  // An explicit driver (such as "offscreen" or "dummy") needs no display.
  if (!IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fputs(
        "wardlux: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); running headless\n",
        stderr);
    return nullptr;
  }
  auto video = SdlVideo::Start();
  if (!video) {
    std::fprintf(stderr, "wardlux: cannot open a window (%s); running headless\n",
                 video.ErrorMessage().c_str());
    return nullptr;
  }
  return std::move(*video);
}

}  // namespace

int RunApp(const Options& options, const std::filesystem::path& assetRoot,
           const std::function<bool()>& stopRequested) {
  std::optional<Script> script;
  if (!options.scriptPath.empty()) {
    auto loaded = LoadScript(options.scriptPath);
    if (!loaded) {
      std::fprintf(stderr, "%s\n", loaded.ErrorMessage().c_str());
      return kExitUsage;
    }
    script = std::move(*loaded);
  }

  std::unique_ptr<SdlVideo> video = StartVideo(options);
  int status = kExitOk;
  {
    AppHost host;
    AppHostConfig config;
    config.options = options;
    config.assetRoot = assetRoot;
    config.clock = options.fast ? ClockKind::kFixedStep : ClockKind::kReal;
    if (options.fast || script)
      config.worker = WorkerKind::kFrameStep;
    if (video) {
      config.audio = AudioKind::kDevice;
      config.render = RenderSchedule::kEveryFrame;
      config.clipboard = std::make_unique<SdlClipboard>();
      // Off-screen drivers run unattended (tests, automation): no browser
      // should pop up there, so URLs are only recorded.
      if (video->ShowsOnDesktop())
        config.urlOpener = std::make_unique<SdlUrlOpener>(host.GetLog());
    }
    if (Status started = host.Start(std::move(config)); !started) {
      std::fprintf(stderr, "wardlux: %s\n", started.ErrorMessage().c_str());
      return kExitStartFailed;
    }

    std::unique_ptr<SdlWindow> window;
    if (video) {
      const DeviceProfile& profile = host.Profile();
      auto opened = SdlWindow::Open({profile.screenWidth, profile.screenHeight}, kWindowTitle);
      if (opened) {
        window = std::move(*opened);
        host.GetLog().Info("Window open (video " + video->DriverName() + ", renderer " +
                           window->RendererName() + ")");
      } else {
        std::fprintf(stderr, "wardlux: %s; running headless\n", opened.ErrorMessage().c_str());
        host.Presenter().SetSchedule(RenderSchedule::kOnDemand);
      }
    }

    std::optional<ScriptRunner> runner;
    if (script) {
      ScriptTarget target;
      target.runtime = &host.GetRuntime();
      target.input = &host.GetInput();
      target.presenter = &host.Presenter();
      target.dump.clipboard = &host.GetClipboard();
      target.dump.log = &host.Capture();
      target.dump.toasts = &host.GetToasts();
      target.dump.haptics = &host.Pulse();
      target.dump.frontEnd = window ? "window" : "headless";
      target.outputDir = options.outputDir.empty() ? std::filesystem::current_path()
                                                   : std::filesystem::path(options.outputDir);
      if (options.fast) {
        const auto start = std::chrono::steady_clock::now();
        target.realSeconds = [start] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
      }
      runner.emplace(std::move(*script), std::move(target));
    }

    Runtime& runtime = host.GetRuntime();
    FramePacer pacer(options.fast ? Pacing::kUnpaced : Pacing::kRealTime);
    for (;;) {
      if (stopRequested()) {
        host.GetLog().Info("Stopping on a signal");
        break;
      }
      if (window && window->PumpEvents(host.GetInput()) == WindowState::kClosed)
        break;
      if (runner) {
        const ScriptProgress progress = runner->Advance();
        if (progress == ScriptProgress::kFailed) {
          std::fprintf(stderr, "%s\n", runner->Failure().c_str());
          status = kExitUsage;
          break;
        }
        if (progress != ScriptProgress::kRunFrame)
          break;
      }
      const bool framesUp =
          options.frames && runtime.FrameIndex() >= static_cast<std::uint64_t>(*options.frames);
      const bool secondsUp = options.seconds && runtime.Clock().Now() >= *options.seconds;
      if (framesUp || secondsUp) {
        if (runner) {
          std::fprintf(stderr, "wardlux: stopped by %s with the script at line %d\n",
                       framesUp ? "--frames" : "--seconds", runner->CurrentLine());
        }
        break;
      }
      if (window)
        host.Presenter().SetDrawScale(window->PictureScale());
      host.RunFrame();
      if (window)
        window->Present(host.Presenter().PresentedFrame());
      pacer.WaitForNextFrame();
    }
    host.Shutdown();
  }
  return status;
}

}  // namespace wardlux
