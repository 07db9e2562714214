// Starting the app on its front end and running the frame loop.

#include "main/wardlux/app_loop.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/automation/script_runner.h"
#include "engine/core/runtime.h"
#include "main/wardlux/app_host.h"
#include "main/wardlux/frame_pacer.h"
#include "main/wardlux/front_end_choice.h"
#include "platform/ads/ad_dump.h"
#include "platform/analytics/analytics_dump.h"
#include "platform/consent/consent_dump.h"
#include "platform/haptics/haptic_dump.h"
#include "platform/toasts/toast_dump.h"

namespace wardlux::program {

namespace {

// Takes the chosen front end by mutable reference because the clipboard and the URL opener are
// moved out of it; the front end itself stays in `chosen`, which must outlive the host.
AppHostConfig HostConfig(const Options& options, bool scripted, ChosenFrontEnd& chosen) {
  AppHostConfig config;
  config.clock = options.fast ? ClockKind::kFixedStep : ClockKind::kReal;
  // A script without --fast runs on the real clock but still loads in steps by frame; in other
  // runs the worker stays on its thread.
  if (options.fast || scripted)
    config.worker = WorkerKind::kFrameStep;
  config.audio = chosen.audio;
  config.render =
      chosen.frontEnd->ShowsFrames() ? RenderSchedule::kEveryFrame : RenderSchedule::kOnDemand;
  // Either pointer may be null, in which case AppHost::StartServices puts its in-memory or
  // recording version in its place.
  config.clipboard = std::move(chosen.clipboard);
  config.urlOpener = std::move(chosen.urlOpener);
  return config;
}

// Needs a started host, since the runtime, input and presenter exist only after Start. The
// callbacks hold the host by reference and read it when a dump is taken, so the target must not
// outlive it.
engine::ScriptTarget RunnerTarget(const Options& options, AppHost& host,
                                  const engine::FrontEnd& frontEnd) {
  engine::ScriptTarget target;
  target.runtime = &host.GetRuntime();
  target.input = &host.GetInput();
  FramePresenter& presenter = host.Presenter();
  target.currentFrame = [&presenter]() -> const engine::Framebuffer& {
    return presenter.CurrentFrame();
  };
  target.dump.clipboard = &host.GetClipboard();
  target.dump.log = &host.Capture();
  target.dump.toasts = [&host] { return platform::ToastDump(host.GetToasts()); };
  target.dump.haptics = [&host] { return platform::HapticDump(host.Pulse()); };
  target.dump.ads = [&host] {
    engine::DumpAds ads;
    // The dump takes references, so all three must exist; after the shutdown they are null and the
    // ads stay empty. Consent is filled in afterwards because this assignment replaces the whole
    // structure.
    if (host.Banner() && host.Overlay() && host.AdClient())
      ads = platform::AdsDump(*host.Banner(), *host.Overlay(), *host.AdClient());
    if (host.Consent())
      ads.consent = platform::ConsentDump(*host.Consent());
    return ads;
  };
  target.dump.analytics = [&host] {
    return platform::AnalyticsDump(host.StandIns().GetAnalytics().Events());
  };
  target.dump.frontEnd = std::string(frontEnd.Name());
  target.outputDir = options.outputDir.empty() ? std::filesystem::current_path()
                                               : std::filesystem::path(options.outputDir);
  // The fixed-step clock moves 1/60 s a frame, so 600 frames count as 10 seconds however quickly
  // they pass; real time has to come from the steady clock.
  if (options.fast) {
    const auto start = std::chrono::steady_clock::now();
    target.realSeconds = [start] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
  }
  return target;
}

// Frames until the front end closes, the script ends or fails, a limit is
// reached or a stop is asked for; the exit status.
int RunFrames(const Options& options, AppHost& host, engine::FrontEnd& frontEnd,
              std::optional<engine::ScriptRunner>& runner,
              const std::function<bool()>& stopRequested) {
  engine::Runtime& runtime = host.GetRuntime();
  // A callback another thread posts to the main thread ends a rest at once.
  runtime.SetPostWake([&frontEnd] { frontEnd.Wake(); });
  // The loop returns from several places, and the destructor clears the callback on each of them,
  // so the runtime keeps no reference to the front end after the loop.
  struct WakeRelease {
    engine::Runtime& runtime;
    ~WakeRelease() { runtime.SetPostWake({}); }
  } wakeRelease{runtime};
  FramePacer pacer(options.fast ? Pacing::kUnpaced : Pacing::kRealTime,
                   [&host] { return host.DownloadsInFlight(); });
  // A script counts frames, and a headless run is cheap to keep ticking.
  const bool rests = frontEnd.ShowsFrames() && !options.fast && !runner;
  for (;;) {
    if (stopRequested()) {
      host.GetLog().Info("Stopping on a signal");
      return kExitOk;
    }
    // A closed window ends the run normally even if the script has steps left.
    if (frontEnd.PumpEvents(host.GetInput()) == engine::WindowState::kClosed)
      return kExitOk;
    if (runner) {
      const engine::ScriptProgress progress = runner->Advance();
      if (progress == engine::ScriptProgress::kFailed) {
        std::fprintf(stderr, "%s\n", runner->Failure().c_str());
        return kExitUsage;
      }
      // Anything but a request for a frame or a failure ends the run, with no further frame.
      if (progress != engine::ScriptProgress::kRunFrame)
        return kExitOk;
    }
    // Tested before the frame runs: with --frames 3 the loop returns once the index is 3, without
    // starting another frame.
    const bool framesUp =
        options.frames && runtime.FrameIndex() >= static_cast<std::uint64_t>(*options.frames);
    // Measured on the app's clock, so under --fast this limit is fixed-step time, not elapsed
    // time.
    const bool secondsUp = options.seconds && runtime.Clock().Now() >= *options.seconds;
    if (framesUp || secondsUp) {
      if (runner) {
        std::fprintf(stderr, "wardlux: stopped by %s with the script at line %d\n",
                     framesUp ? "--frames" : "--seconds", runner->CurrentLine());
      }
      return kExitOk;
    }
    // Set before RunFrame, because the presenter draws from a hook inside it.
    host.Presenter().SetDrawScale(frontEnd.PictureScale());
    host.RunFrame();
    // A front end that shows frames keeps its last picture when nothing new was drawn.
    if (host.Presenter().Drew() || !frontEnd.ShowsFrames())
      frontEnd.Present(host.Presenter().PresentedFrame());
    if (rests) {
      if (const std::optional<double> rest = RestSeconds(host.Demand(), runtime.Clock().Now())) {
        frontEnd.WaitForEvents(*rest);
        // The rest replaces the usual wait, so the pacer starts afresh and the loop goes straight
        // back to its checks.
        pacer.Restart();
        continue;
      }
    }
    pacer.WaitForNextFrame();
  }
}

}  // namespace

int RunApp(const Options& options, const std::filesystem::path& assetRoot,
           const std::function<bool()>& stopRequested) {
  // Read before the host exists, so a bad script ends the run before the data directory is
  // touched.
  std::optional<engine::Script> script;
  if (!options.scriptPath.empty()) {
    auto loaded = engine::LoadScript(options.scriptPath);
    if (!loaded) {
      std::fprintf(stderr, "%s\n", loaded.ErrorMessage().c_str());
      return kExitUsage;
    }
    script = std::move(*loaded);
  }

  // Declared before the host, so that SDL's video outlives what the host
  // holds of the desktop.
  ChosenFrontEnd chosen;
  // The early returns below leave the cleanup to the destructor, which joins the art thread and
  // shuts down whatever was started.
  AppHost host;
  if (engine::Status configured = host.Configure(options, assetRoot); !configured) {
    std::fprintf(stderr, "wardlux: %s\n", configured.ErrorMessage().c_str());
    return kExitStartFailed;
  }
  chosen = ChooseFrontEnd(options, host.Profile(), host.GetLog());
  if (engine::Status started = host.Start(HostConfig(options, script.has_value(), chosen));
      !started) {
    std::fprintf(stderr, "wardlux: %s\n", started.ErrorMessage().c_str());
    return kExitStartFailed;
  }

  // Declared after the host, so the runner and the references in its target go first.
  std::optional<engine::ScriptRunner> runner;
  if (script)
    runner.emplace(std::move(*script), RunnerTarget(options, host, *chosen.frontEnd));
  const int status = RunFrames(options, host, *chosen.frontEnd, runner, stopRequested);
  // Shuts down while the front end and the runner still exist; the destructor's second call then
  // finds the work done and returns.
  host.Shutdown();
  return status;
}

}  // namespace wardlux::program
