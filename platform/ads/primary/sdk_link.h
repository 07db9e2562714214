#pragma once
// What the SDK's ads share with the SDK: a way back to it that is safe from
// any thread and after the SDK is gone. Work that touches the scene (the
// banner's slot, the full-screen overlay) runs on the main thread only:
// at once when the caller is there, else posted to the next frame.

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

#include "engine/core/main_thread_queue.h"

namespace wardlux::platform::primary {

class MobileAds;

struct SdkLink {
  MobileAds* sdk = nullptr;
  // Cleared on the main thread when the SDK goes.
  std::atomic<bool> alive{true};
  engine::MainThreadPoster poster;
  std::thread::id mainThread;

  bool OnMainThreadNow() const { return std::this_thread::get_id() == mainThread; }
};

// Runs `work` with the SDK on the main thread, unless the SDK is gone by
// then. Any thread.
template <typename Link, typename Work>
void RunOnMainThread(const Link& link, Work work) {
  if (link->OnMainThreadNow()) {
    if (link->alive.load())
      work(*link->sdk);
    return;
  }
  link->poster.Post([link, work = std::move(work)]() mutable {
    if (link->alive.load())
      work(*link->sdk);
  });
}

}  // namespace wardlux::platform::primary
