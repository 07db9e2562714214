#pragma once
// Opening URLs (store pages, banners) with the desktop's opener, for the
// window front end: the opener program (xdg-open) is started with the URL
// as its one argument, never through a shell, with nothing of ours on its
// standard input and output. Open returns at once; a thread of the
// opener's own waits for the program to end, and a link it could not open
// (it exits with a failure, or cannot be started at all) is one warning
// line in the log, naming the URL:
//
//   Cannot open https://example.com/: xdg-open exited with status 3
//
// A URL the opener would read as an option (a leading '-') or that holds
// control characters is refused with a warning and nothing is started.
// Going away does not wait for programs still running; they are left to
// finish on their own.

#include <sys/types.h>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/device/url_opener.h"

namespace wardlux::engine {
class Log;
}  // namespace wardlux::engine

namespace wardlux::platform {

inline constexpr const char* kDesktopOpener = "xdg-open";

class DesktopUrlOpener final : public engine::UrlOpener {
 public:
  // `program` is looked up on the PATH unless it holds a '/'.
  explicit DesktopUrlOpener(engine::Log& log, std::string program = kDesktopOpener);
  ~DesktopUrlOpener() override;
  DesktopUrlOpener(const DesktopUrlOpener&) = delete;
  DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

  void Open(std::string_view url) override;

  // Openers started and not yet seen to end. Any thread.
  std::size_t RunningCount() const;

 private:
  struct Running {
    pid_t pid;
    std::string url;
  };

  void Reap();
  // Whether the opener of `running` has ended (and says how, if badly).
  bool Ended(const Running& running);

  engine::Log& log_;
  std::string program_;
  // Its file name, as the warnings say it.
  std::string programName_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Running> running_;
  bool stopping_ = false;
  std::thread reaper_;
};

}  // namespace wardlux::platform
