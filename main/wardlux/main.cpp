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

void InstallStopHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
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
  InstallStopHandlers();
  const std::filesystem::path assetRoot = options->assetsDir.empty()
                                              ? std::filesystem::path(WARDLUX_DEFAULT_ASSET_ROOT)
                                              : std::filesystem::path(options->assetsDir);
  return wardlux::program::RunApp(*options, assetRoot, [] { return gStopSignal != 0; });
}
