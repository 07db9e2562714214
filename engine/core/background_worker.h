#pragma once
// Where background scene loads do their work. The app uses a thread; tests
// and scripted runs use a worker that does one piece of work per frame on
// the main thread, so progress moves the same way on every run.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wardlux::engine {

class BackgroundWorker {
 public:
  virtual ~BackgroundWorker() = default;
  // Queues `work`; pieces run in the order they were posted.
  virtual void Post(std::function<void()> work) = 0;
  // Called by the runtime once per frame on the main thread.
  virtual void Poll() {}
};

// Pieces run one after another on a thread of the worker's own. Going away
// lets the piece that runs finish and drops the ones still queued.
class ThreadWorker final : public BackgroundWorker {
 public:
  ThreadWorker();
  ~ThreadWorker() override;
  void Post(std::function<void()> work) override;
  std::thread::id ThreadId() const { return thread_.get_id(); }
  // Returns once every piece posted before the call has run. Not from the
  // worker's own thread, which would wait for itself.
  void WaitUntilDone();

 private:
  void Run();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

class FrameStepWorker final : public BackgroundWorker {
 public:
  void Post(std::function<void()> work) override { queue_.push_back(std::move(work)); }
  void Poll() override;
  bool Idle() const { return queue_.empty(); }

 private:
  std::deque<std::function<void()>> queue_;
};

}  // namespace wardlux::engine
