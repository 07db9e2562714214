// URLs handed to the desktop's opener program.

#include "platform/desktop/desktop_url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

// Starts one child process per accepted URL and later collects its exit status. Open spawns the
// child and adds its pid and URL to running_; the first successful spawn also starts the thread
// running Reap, which polls the entries through Ended and drops the finished ones. mutex_ guards
// running_ and stopping_, which the destructor sets before joining the thread.
extern char** environ;

namespace wardlux::platform {

namespace {

// How often the thread looks for openers that ended.
constexpr auto kReapInterval = std::chrono::milliseconds(100);

// Why `url` is not handed to the opener, or empty.
std::string RefusalOf(std::string_view url) {
  if (url.empty())
    return "the URL is empty";
  if (url.front() == '-')
    return "it would be read as an option";
  for (char c : url) {
    // Without the cast, bytes from 0x80 up, as in UTF-8 text, would be negative where char is
    // signed and be refused.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return "it holds a control character";
  }
  return {};
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(engine::Log& log, std::string program)
    : log_(log),
      program_(std::move(program)),
      programName_(std::filesystem::path(program_).filename().string()) {}

DesktopUrlOpener::~DesktopUrlOpener() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The lock is released before the join because Reap must take mutex_ again to leave its wait.
  wake_.notify_all();
  if (reaper_.joinable())
    reaper_.join();
}

std::size_t DesktopUrlOpener::RunningCount() const {
  std::lock_guard lock(mutex_);
  return running_.size();
}

void DesktopUrlOpener::Open(std::string_view url) {
  const std::string text(url);
  if (std::string refusal = RefusalOf(url); !refusal.empty()) {
    log_.Warning("Cannot open " + text + ": " + refusal);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {0, 1, 2})
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string program = program_;
  char* arguments[] = {program.data(), const_cast<char*>(text.c_str()), nullptr};
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, so strerror gets that value and not errno.
  if (failed != 0) {
    log_.Warning("Cannot open " + text + ": cannot run " + program_ + ": " + std::strerror(failed));
    return;
  }
  log_.Info("Opening " + text);
  std::lock_guard lock(mutex_);
  running_.push_back({pid, text});
  // A new thread blocks on mutex_ until Open returns, so its first pass already finds this entry.
  if (!reaper_.joinable())
    reaper_ = std::thread([this] { Reap(); });
  wake_.notify_all();
}

bool DesktopUrlOpener::Ended(const Running& running) {
  int status = 0;
  // WNOHANG makes waitpid return 0 for a child still running, so the mutex_ held by Reap is not
  // kept for the child's lifetime.
  const pid_t done = waitpid(running.pid, &status, WNOHANG);
  if (done == 0)
    return false;
  if (done < 0) {
    // Reaped by someone else (a handler of SIGCHLD): nothing more to know.
    return true;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    log_.Warning("Cannot open " + running.url + ": " + programName_ + " exited with status " +
                 std::to_string(WEXITSTATUS(status)));
  } else if (WIFSIGNALED(status)) {
    log_.Warning("Cannot open " + running.url + ": " + programName_ + " was ended by signal " +
                 std::to_string(WTERMSIG(status)));
  }
  return true;
}

void DesktopUrlOpener::Reap() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    std::erase_if(running_, [this](const Running& running) { return Ended(running); });
    // The wait releases mutex_, which lets Open and RunningCount in between passes.
    wake_.wait_for(lock, kReapInterval, [this] { return stopping_; });
  }
}

}  // namespace wardlux::platform
