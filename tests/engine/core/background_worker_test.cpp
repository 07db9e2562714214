// The thread worker: pieces run in the order posted, all on the worker's
// one thread, which is not the caller's; waiting until it is done returns
// once everything posted before has run.

#include "engine/core/background_worker.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace wardlux::testing {
namespace {

TEST(ThreadWorkerTest, PiecesRunInOrderOnTheWorkersThreadAndWaitingSeesThemAll) {
  engine::ThreadWorker worker;
  ASSERT_NE(worker.ThreadId(), std::thread::id());
  ASSERT_NE(worker.ThreadId(), std::this_thread::get_id());
  std::mutex mutex;
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  for (int i = 0; i < 100; ++i) {
    worker.Post([&, i] {
      std::lock_guard lock(mutex);
      ran.push_back(i);
      threads.push_back(std::this_thread::get_id());
    });
  }
  worker.WaitUntilDone();
  std::lock_guard lock(mutex);
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(ran[i], i);
    EXPECT_EQ(threads[i], worker.ThreadId());
  }
}

}  // namespace
}  // namespace wardlux::testing
