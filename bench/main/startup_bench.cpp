// The start of the real wardlux program, run as a child process: from the
// spawn to the log line of the main scene opening, less the launch screen's
// 1 s hold (the bar waits a second once the main scene has loaded), so what
// is left is the program's own work on the way to its main scene.
//
//   BM_StartToMainScene/headless  --headless, frames paced to real time
//   BM_StartToMainScene/window    the phone-shaped window on the display in
//                                 DISPLAY (scripts/bench starts an Xvfb of
//                                 its own); skipped without one
//
// Each run has a fresh data folder (a first start) and settings whose
// content hosts lead to a closed loopback port, so nothing waits on the
// network. The program is stopped with SIGTERM once the line is seen.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace wardlux::bench {
namespace {

constexpr double kHoldSeconds = 1.0;
constexpr const char* kMainOpened = "Scene \"Main\" opened";

struct Started {
  bool ok = false;
  double seconds = 0;
  std::string error;
};

// Spawns the program with stderr on a pipe and waits for the line.
Started StartOnce(const std::vector<std::string>& arguments) {
  Started result;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    result.error = "no pipe";
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  std::vector<char*> argv;
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned != 0) {
    ::close(pipeFds[0]);
    result.error = "cannot start " + arguments[0];
    return result;
  }

  std::string output;
  const auto deadline = start + std::chrono::seconds(20);
  while (!result.ok && std::chrono::steady_clock::now() < deadline) {
    pollfd readable{pipeFds[0], POLLIN, 0};
    if (::poll(&readable, 1, 100) <= 0)
      continue;
    char buffer[4096];
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0)
      break;
    output.append(buffer, static_cast<std::size_t>(got));
    if (output.find(kMainOpened) != std::string::npos) {
      result.ok = true;
      result.seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  ::kill(pid, SIGTERM);
  // What it says while it stops is read and dropped, so it never blocks on
  // a full pipe.
  char drain[4096];
  while (::read(pipeFds[0], drain, sizeof drain) > 0) {
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!result.ok)
    result.error = "the main scene did not open: " + output;
  return result;
}

void BM_StartToMainScene(benchmark::State& state, bool window) {
  const char* display = std::getenv("DISPLAY");
  if (window && (!display || !*display)) {
    state.SkipWithError("no display: set DISPLAY (scripts/bench starts an Xvfb)");
    return;
  }
  for (auto _ : state) {
    testing::TempDir folder;
    const std::string settings = (folder / "settings.json").string();
    (void)engine::WriteFileAtomically(
        settings, std::string_view(R"({"hostMappings": ["content.wardlux.com:443:127.0.0.1:9",)"
                                   R"("content.wardlux.net:443:127.0.0.1:9"]})"));
    std::vector<std::string> arguments = {WARDLUX_PROGRAM_PATH, "--data-dir",
                                          (folder / "data").string(), "--settings", settings};
    if (!window)
      arguments.push_back("--headless");
    const Started started = StartOnce(arguments);
    if (!started.ok) {
      state.SkipWithError(started.error.c_str());
      break;
    }
    state.SetIterationTime(started.seconds - kHoldSeconds);
  }
}

BENCHMARK_CAPTURE(BM_StartToMainScene, headless, false)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToMainScene, window, true)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wardlux::bench
