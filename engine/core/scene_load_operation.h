#pragma once
// The handle of a background scene load. Progress rises from 0 to 0.9 while
// the scene is prepared; with activation held back it stops there and the
// load does not count as done. Once activation is allowed the runtime opens
// the scene at the next frame boundary, and the load is done (progress 1).

#include <atomic>
#include <memory>
#include <mutex>

namespace wardlux::engine {

class Scene;

class SceneLoadOperation {
 public:
  SceneLoadOperation(int sceneIndex, int workItems)
      : sceneIndex_(sceneIndex), workItems_(workItems > 0 ? workItems : 1) {}

  int SceneIndex() const { return sceneIndex_; }
  float Progress() const {
    if (done_)
      return 1.0f;
    return 0.9f * static_cast<float>(completedItems_.load()) / static_cast<float>(workItems_);
  }
  bool IsDone() const { return done_; }
  bool ActivationAllowed() const { return allowActivation_; }
  void AllowActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class Runtime;

  const int sceneIndex_;
  const int workItems_;
  std::atomic<int> completedItems_{0};
  std::atomic<bool> allowActivation_{false};
  bool done_ = false;
  bool abandoned_ = false;
  std::mutex stagedMutex_;
  std::unique_ptr<Scene> staged_;
};

}  // namespace wardlux::engine
