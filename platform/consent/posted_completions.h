#pragma once
// Completions that a consent SDK owes its caller, held until the next
// frame and run there on the main thread, in the order they were posted;
// one posted while they run waits for the frame after.

#include <functional>
#include <utility>
#include <vector>

namespace wardlux::platform {

class PostedCompletions {
 public:
  void Post(std::function<void()> completion) { posted_.push_back(std::move(completion)); }
  bool Empty() const { return posted_.empty(); }
  void RunPosted() {
    std::vector<std::function<void()>> due;
    due.swap(posted_);
    for (auto& completion : due)
      completion();
  }

 private:
  std::vector<std::function<void()>> posted_;
};

}  // namespace wardlux::platform
