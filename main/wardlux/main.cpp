// wardlux: the app on a desktop, in a phone-shaped window or headless.
// See app_loop.h for what it does and options.cpp for its command line.

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "main/wardlux/app_loop.h"
#include "main/wardlux/options.h"

namespace {

// Set by the signal handler, read by the frame loop between frames: the
// one piece of process-wide state, because a signal handler can reach
// nothing else.
volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) {
  gStopSignal = signal;
}

void InstallSignalHandling() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A parent may pass the stop signals on blocked (the mask outlives exec);
  // unblocked, one that is already waiting reaches the handler now instead
  // of never.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigprocmask(SIG_UNBLOCK, &stopSignals, nullptr);
  // Past a file size limit a write fails with EFBIG, which every writer
  // handles; the signal would end the process instead.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // First of all: a stop asked for while the program starts is a clean
  // stop, not the default end of the process.
  InstallSignalHandling();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  auto options = wardlux::program::ParseOptions(arguments);
  if (!options) {
    std::fprintf(stderr, "wardlux: %s\n%s", options.ErrorMessage().c_str(),
                 wardlux::program::UsageText().c_str());
    return wardlux::program::kExitUsage;
  }
  if (options->help) {
    std::fputs(wardlux::program::UsageText().c_str(), stdout);
    return wardlux::program::kExitOk;
  }
  const std::filesystem::path assetRoot = options->assetsDir.empty()
                                              ? std::filesystem::path(WARDLUX_DEFAULT_ASSET_ROOT)
                                              : std::filesystem::path(options->assetsDir);
  options->paintedArtPath = WARDLUX_UI_ART_FILE;
  return wardlux::program::RunApp(*options, assetRoot, [] { return gStopSignal != 0; });
}
