#pragma once
// The runtime owns the live scenes and runs the frame loop. One frame:
//
//   1. the frame clock is latched;
//   2. poll hooks run (input, downloads), then the background worker, then
//      the callbacks other threads posted to the main thread;
//   3. start steps of components that became active run;
//   4. event hooks run (pointer events, clicks);
//   5. per-frame steps of active components run, in tree order;
//   6. task steps run, at most one per task;
//   7. due delayed calls run;
//   8. the frame ends: destroyed objects go, and a pending scene change
//      happens (the new scene's creation steps, then its start steps);
//   9. late hooks run (layout, drawing).
//
// The runtime also tells whether a frame may have changed what is shown and
// when the next one is needed (FrameDemand), so that a front end can rest
// while nothing happens. Steps of tasks, delayed calls, start steps and any
// change to the trees count as a change; whatever else changes the picture
// or needs polling says so with NoteChange or RequestNextFrame.
//
// Components reach the services through the runtime that runs them.
//
// Everything here is for the main thread only, except MainThread() and
// Poster(), which other threads use to hand work over. The main-thread
// check (MainThreadCheck) guards the steps and the changes to the trees;
// debug builds turn it on, bound to the thread that makes the runtime.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/frame_demand.h"
#include "engine/core/main_thread_check.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_definition.h"
#include "engine/core/scene_load_operation.h"
#include "engine/core/service_registry.h"
#include "engine/core/task_scheduler.h"

namespace wardlux::engine {

class BackgroundWorker;
class FrameClock;
class Log;
class PreferenceStore;
class Random;

enum class FramePhase { kPoll, kEvents, kLate };

struct RuntimeServices {
  FrameClock* clock = nullptr;
  Log* log = nullptr;
  PreferenceStore* preferences = nullptr;
  Random* random = nullptr;
  BackgroundWorker* worker = nullptr;
};

class Runtime {
 public:
  explicit Runtime(RuntimeServices services);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  FrameClock& Clock() const { return *services_.clock; }
  Log& GetLog() const { return *services_.log; }
  PreferenceStore& Preferences() const { return *services_.preferences; }
  Random& GetRandom() const { return *services_.random; }
  ServiceRegistry& Services() { return registry_; }
  TaskScheduler& Tasks() { return tasks_; }
  DelayedCalls& Calls() { return delayedCalls_; }
  MainThreadCheck& MainThread() { return mainThread_; }
  const MainThreadCheck& MainThread() const { return mainThread_; }
  // Fails loudly when the check is on and the caller is not on the main
  // thread; `what` names what was touched.
  void CheckMainThread(const char* what, const SceneObject* object = nullptr) const {
    mainThread_.Check(what, object);
  }
  // A handle any thread may post callbacks for the main thread through; the
  // callbacks run in step 2 of a frame. Posts made after Shutdown, or after
  // the runtime is gone, are dropped. A post asks for the next frame.
  MainThreadPoster Poster() const { return MainThreadPoster(mainThreadQueue_); }
  // Called on the posting thread after every post, so that a front end
  // resting between frames wakes up; must be safe from any thread.
  void SetPostWake(std::function<void()> wake) { mainThreadQueue_->SetWake(std::move(wake)); }

  // Counts frames from 1; 0 before the first frame.
  std::uint64_t FrameIndex() const { return frameIndex_; }
  // Goes up whenever objects of the live scenes are made, moved, shown,
  // hidden or destroyed, or components are added or removed, so that what
  // is worked out from the trees' shape (the UI's layout) can tell within a
  // frame whether it must be worked out again.
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
  void NoteHierarchyChange() { ++hierarchyVersion_; }

  // Scenes.
  void SetSceneList(std::vector<SceneDefinition> scenes) { sceneList_ = std::move(scenes); }
  const std::vector<SceneDefinition>& SceneList() const { return sceneList_; }
  // The index of the scene named `name` in the list, or -1.
  int SceneIndexOf(std::string_view name) const;
  // Opens the scene at `index` at once, closing every open scene. For use
  // between frames (at launch, in tests).
  void OpenScene(int index);
  // Starts a background load of the scene at `index` with activation held
  // back; the handle reports progress and takes the permission.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);
  // Opens the scene named `name` at the end of this frame, closing every
  // open scene. An unknown name is logged and changes nothing.
  void LoadScene(std::string_view name);
  const std::vector<std::unique_ptr<Scene>>& OpenScenes() const { return openScenes_; }
  // The scene opened last, or none.
  Scene* ActiveScene() const { return openScenes_.empty() ? nullptr : openScenes_.back().get(); }
  // Holds the objects marked to survive scene changes.
  Scene& PersistentScene() { return persistentScene_; }
  // Finds an object by path in the open scenes, then among the survivors.
  SceneObject* FindObject(std::string_view path) const;

  // Objects.
  // A deep copy of `original` with all its components as the last child of
  // `parent` (or a root of the active scene). References inside the copied
  // components that point into the original are pointed at the copy.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Destroys at the end of the frame; references read as none from then on.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  void MarkSurvivesSceneChanges(SceneObject& object);

  // Frames.
  void RunFrame();
  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);

  // What the current frame shows may differ from the last one (input came,
  // something moved); the next frame runs too.
  void NoteChange() { frameChanged_ = true; }
  // Something polls work in flight: the next frame should run, though it
  // need not be drawn.
  void RequestNextFrame() { nextFrameRequested_ = true; }
  // During the late hooks: whether this frame may show anything new.
  bool FrameChanged() const { return frameChanged_; }
  // After a frame: what it asks of the frames to come.
  const FrameDemand& Demand() const { return demand_; }

  // A clean exit: every scene closes (end steps, tasks) and the preferences
  // are saved.
  void Shutdown();

  // Used by SceneObject and Component.
  void ComponentAdded(Component& component);
  void BecameActive(SceneObject& object);
  void ScheduleCall(Component& component, std::string name, double seconds);
  TaskHandle StartTask(Task task, const Component* owner);

 private:
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> run;
  };

  void RunHooks(FramePhase phase);
  // How many start steps ran.
  std::size_t RunPendingStarts();
  FrameDemand WorkOutDemand() const;
  void UpdateObject(SceneObject& object);
  void EndOfFrame();
  void ProcessDestroys();
  void ActivatePendingScene();
  void ActivateScene(std::unique_ptr<Scene> scene);
  void CloseScene(Scene& scene);
  void EndSubtree(SceneObject& object);
  void EndComponent(Component& component);
  void CreateSubtree(SceneObject& object);
  void QueueStarts(SceneObject& object);
  std::unique_ptr<Scene> BuildNow(int index);
  std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, RefRemapper& remapper);
  void RemoveFromOwner(SceneObject& object);

  RuntimeServices services_;
  MainThreadCheck mainThread_;
  std::shared_ptr<MainThreadQueue> mainThreadQueue_ = std::make_shared<MainThreadQueue>();
  ServiceRegistry registry_;
  TaskScheduler tasks_;
  DelayedCalls delayedCalls_;
  std::uint64_t frameIndex_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
  // The hierarchy version the last frame's demand was worked out at.
  std::uint64_t demandVersion_ = ~std::uint64_t{0};
  bool frameChanged_ = false;
  bool nextFrameRequested_ = false;
  FrameDemand demand_;
  std::vector<SceneDefinition> sceneList_;
  std::vector<std::unique_ptr<Scene>> openScenes_;
  Scene persistentScene_{"DontDestroyOnLoad", -1};
  std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
  int pendingSceneByName_ = -1;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<SceneObject>> objectsToDestroy_;
  std::vector<Ref<Component>> componentsToDestroy_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  bool shutDown_ = false;
};

}  // namespace wardlux::engine
