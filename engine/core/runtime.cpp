/*
 * Runs scenes and the life of their components on the main thread. RunFrame runs the pending
 * starts, then the frame steps, then tasks and delayed calls, and ends with EndOfFrame, where
 * queued destroys and requested scene changes are carried out. A component's `created_`,
 * `startQueued_`, `started_` and `ended_` flags decide which of its steps may still run. The
 * queues hold Refs, so an entry whose target has ended by the time it is reached reads as none and
 * is skipped. Background scene loads touch only their SceneLoadOperation, and the main thread
 * collects the finished scene from it.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/background_worker.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/preference_store.h"

namespace wardlux::engine {

Runtime::Runtime(RuntimeServices services)
    : services_(services), tasks_(*services.log, &mainThread_) {
  // Other scenes are attached to the runtime in ActivateScene; the persistent scene never goes
  // through there, so it is attached here.
  persistentScene_.runtime_ = this;
#ifndef NDEBUG
  mainThread_.TurnOn();
#endif
}

// Repeats the teardown of Shutdown() if that was not called, but without saving the preferences.
Runtime::~Runtime() {
  mainThreadQueue_->Close();
  if (!shutDown_) {
    for (auto& scene : openScenes_)
      CloseScene(*scene);
    openScenes_.clear();
    CloseScene(persistentScene_);
    tasks_.StopAll();
  }
  // Worker jobs share ownership of their operation, so one may outlive the runtime; the flag marks
  // it as a load that will not be activated.
  for (auto& load : loads_)
    load->abandoned_ = true;
}

// The first match wins if a name is listed twice; callers test for a negative result.
int Runtime::SceneIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < sceneList_.size(); ++i) {
    if (sceneList_[i].name == name)
      return static_cast<int>(i);
  }
  return -1;
}

// Preloads and builds on the calling thread, so it blocks until the scene is complete. The scene
// is not attached to the runtime yet; ActivateScene does that. An index out of range is logged and
// gives null.
std::unique_ptr<Scene> Runtime::BuildNow(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= sceneList_.size()) {
    GetLog().Error("There is no scene at index " + std::to_string(index));
    return nullptr;
  }
  const SceneDefinition& definition = sceneList_[static_cast<std::size_t>(index)];
  for (const auto& preload : definition.preload)
    preload();
  auto scene = std::make_unique<Scene>(definition.name, index);
  if (definition.build)
    definition.build(*scene);
  return scene;
}

void Runtime::OpenScene(int index) {
  CheckMainThread("Runtime::OpenScene");
  if (std::unique_ptr<Scene> scene = BuildNow(index))
    ActivateScene(std::move(scene));
}

// Counts one work item per preload plus one for the build: three preloads make `workItems_` 4.
// ActivatePendingScene opens the scene once all are completed and activation is allowed.
std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(int index) {
  CheckMainThread("Runtime::LoadSceneAsync");
  if (index < 0 || static_cast<std::size_t>(index) >= sceneList_.size()) {
    GetLog().Error("There is no scene at index " + std::to_string(index));
    // The caller gets an operation rather than null. Its single work item never completes and it
    // never enters `loads_`, so it cannot activate.
    auto never = std::make_shared<SceneLoadOperation>(index, 1);
    never->abandoned_ = true;
    return never;
  }
  const SceneDefinition& definition = sceneList_[static_cast<std::size_t>(index)];
  auto operation =
      std::make_shared<SceneLoadOperation>(index, static_cast<int>(definition.preload.size()) + 1);
  for (const auto& preload : definition.preload) {
    // The jobs capture copies of the callbacks, so they need neither the runtime nor the scene
    // list while they run.
    services_.worker->Post([operation, preload] {
      preload();
      ++operation->completedItems_;
    });
  }
  services_.worker->Post([operation, name = definition.name, build = definition.build, index] {
    auto scene = std::make_unique<Scene>(name, index);
    if (build)
      build(*scene);
    {
      // The scene is stored before the count goes up. In the other order the main thread could see
      // a full count and collect an empty `staged_`.
      std::lock_guard lock(operation->stagedMutex_);
      operation->staged_ = std::move(scene);
    }
    ++operation->completedItems_;
  });
  loads_.push_back(operation);
  return operation;
}

// Only records the index; the scene is built at the end of the frame. A second call before then
// replaces the first.
void Runtime::LoadScene(std::string_view name) {
  CheckMainThread("Runtime::LoadScene");
  int index = SceneIndexOf(name);
  if (index < 0) {
    GetLog().Error("There is no scene named \"" + std::string(name) + "\"");
    return;
  }
  pendingSceneByName_ = index;
}

SceneObject* Runtime::FindObject(std::string_view path) const {
  for (const auto& scene : openScenes_) {
    if (SceneObject* found = scene->Find(path))
      return found;
  }
  return persistentScene_.Find(path);
}

// Opens at most one scene per call. A scene requested by name goes ahead of the background loads,
// which stay in `loads_` for a later frame.
void Runtime::ActivatePendingScene() {
  if (pendingSceneByName_ >= 0) {
    int index = pendingSceneByName_;
    // Cleared before the build, so a LoadScene() made while the new scene is built or created is
    // kept for the next frame.
    pendingSceneByName_ = -1;
    if (std::unique_ptr<Scene> scene = BuildNow(index))
      ActivateScene(std::move(scene));
    return;
  }
  // Takes the first load that is ready, so an earlier one still waiting does not hold up a later
  // one.
  for (auto it = loads_.begin(); it != loads_.end(); ++it) {
    SceneLoadOperation& load = **it;
    if (!load.allowActivation_ || load.completedItems_.load() < load.workItems_)
      continue;
    std::unique_ptr<Scene> scene;
    {
      std::lock_guard lock(load.stagedMutex_);
      scene = std::move(load.staged_);
    }
    load.done_ = true;
    // This may release the last owner of `load`, which must not be used afterwards. It also comes
    // before activation, whose component steps may add to `loads_`.
    loads_.erase(it);
    if (scene)
      ActivateScene(std::move(scene));
    return;
  }
}

// Closes the open scenes before the new one is attached. The new scene enters `openScenes_` before
// any creation step, so those steps can already find its objects through FindObject().
void Runtime::ActivateScene(std::unique_ptr<Scene> scene) {
  for (auto& open : openScenes_)
    CloseScene(*open);
  openScenes_.clear();
  scene->runtime_ = this;
  openScenes_.push_back(std::move(scene));
  NoteHierarchyChange();
  Scene& live = *openScenes_.back();
  GetLog().Info("Scene \"" + live.Name() + "\" opened");
  // Every creation step of the scene runs before any of its start steps. A
  // creation step may move its root to the objects that survive scene
  // changes, which takes it out of the scene's roots; every root the scene
  // was built with is still created and started.
  std::vector<Ref<SceneObject>> roots;
  roots.reserve(live.roots_.size());
  for (const auto& root : live.roots_)
    roots.emplace_back(root.get());
  for (const Ref<SceneObject>& root : roots) {
    if (SceneObject* object = root.Get())
      CreateSubtree(*object);
  }
  for (const Ref<SceneObject>& root : roots) {
    if (SceneObject* object = root.Get())
      QueueStarts(*object);
  }
  RunPendingStarts();
}

// Ends every root before freeing any, so an end step can still reach the memory of other roots.
// The loop goes by index because an end step may change the list.
void Runtime::CloseScene(Scene& scene) {
  for (std::size_t i = 0; i < scene.roots_.size(); ++i)
    EndSubtree(*scene.roots_[i]);
  NoteHierarchyChange();
  scene.roots_.clear();
  scene.templates_.clear();
}

// Creates parents before children, inactive objects included. `created_` is set before OnCreate(),
// so a component that ComponentAdded has already handled, or one met again by a nested walk, is
// not created twice.
void Runtime::CreateSubtree(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.created_)
      continue;
    component.created_ = true;
    component.OnCreate();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i)
    CreateSubtree(*object.children_[i]);
}

// Stops at an inactive object, leaving its subtree to be queued when it becomes active.
// `startQueued_` keeps a component from being queued twice.
void Runtime::QueueStarts(SceneObject& object) {
  if (!object.activeSelf_)
    return;
  for (const auto& component : object.components_) {
    if (component->created_ && !component->started_ && !component->startQueued_ &&
        !component->ended_) {
      component->startQueued_ = true;
      pendingStarts_.emplace_back(component.get());
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i)
    QueueStarts(*object.children_[i]);
}

std::size_t Runtime::RunPendingStarts() {
  std::size_t started = 0;
  // Starts queued by a start step run in the same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i].Get();
    if (!component)
      continue;
    // Cleared before the checks below, so a component skipped because its object was switched off
    // can be queued again by BecameActive.
    component->startQueued_ = false;
    if (component->started_ || component->ended_)
      continue;
    if (!component->owner_->ActiveInHierarchy())
      continue;
    component->started_ = true;
    ++started;
    component->OnStart();
  }
  pendingStarts_.clear();
  return started;
}

// A component added to a live object is created at once, but its start waits for the next
// RunPendingStarts().
void Runtime::ComponentAdded(Component& component) {
  CheckMainThread("a component's creation step", component.owner_);
  component.created_ = true;
  component.OnCreate();
  if (component.owner_->ActiveInHierarchy()) {
    component.startQueued_ = true;
    pendingStarts_.emplace_back(&component);
  }
}

void Runtime::BecameActive(SceneObject& object) {
  CheckMainThread("a start step", &object);
  QueueStarts(object);
}

void Runtime::ScheduleCall(Component& component, std::string name, double seconds) {
  CheckMainThread("a delayed call by name", component.owner_);
  delayedCalls_.Schedule(component, std::move(name), Clock().Now() + seconds);
}

// A task with an owner is stopped when EndComponent ends that owner; with a null owner it is tied
// to no component.
TaskHandle Runtime::StartTask(Task task, const Component* owner) {
  CheckMainThread("a task step", owner ? owner->owner_ : nullptr);
  return tasks_.Start(std::move(task), owner, Clock().Now(), frameIndex_);
}

// Records each original object and component with its copy, so that the remapper can later
// redirect Refs. The copied tree belongs to no scene until Instantiate places it.
std::unique_ptr<SceneObject> Runtime::CopyTree(const SceneObject& original, RefRemapper& remapper) {
  auto copy = std::make_unique<SceneObject>(original.name_);
  copy->activeSelf_ = original.activeSelf_;
  copy->SetLocalPosition(original.localPosition_);
  copy->SetLocalRotation(original.localRotation_);
  copy->SetLocalScale(original.localScale_);
  remapper.Map(&original, copy.get());
  for (const auto& component : original.components_) {
    std::unique_ptr<Component> clone = component->Clone();
    remapper.Map(component.get(), clone.get());
    clone->owner_ = copy.get();
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children_) {
    std::unique_ptr<SceneObject> childCopy = CopyTree(*child, remapper);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

SceneObject& Runtime::Instantiate(const SceneObject& original, SceneObject* parent) {
  CheckMainThread("Runtime::Instantiate");
  std::unique_ptr<SceneObject> copy;
  {
    // Active only for the copy, so Refs copied by later creation steps are not noted. After
    // Apply(), a Ref to a child of the template points at the copied child, while one to an object
    // outside the template keeps its target.
    RefRemapper remapper;
    copy = CopyTree(original, remapper);
    remapper.Apply();
  }
  SceneObject& result = *copy;
  if (parent) {
    parent->AdoptChild(std::move(copy), parent->children_.size());
  } else {
    Scene* scene = ActiveScene() ? ActiveScene() : &persistentScene_;
    copy->SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(copy));
    NoteHierarchyChange();
  }
  // Under a parent with no runtime yet, creation is left to the activation of its scene.
  if (result.GetRuntime()) {
    CreateSubtree(result);
    if (result.ActiveInHierarchy())
      QueueStarts(result);
  }
  return result;
}

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  CheckMainThread("Runtime::CreateObject");
  if (parent)
    return parent->CreateChild(std::move(name));
  Scene* scene = ActiveScene() ? ActiveScene() : &persistentScene_;
  return scene->CreateRoot(std::move(name));
}

// Only queues the object, which stays usable until ProcessDestroys runs at the end of the frame.
void Runtime::Destroy(SceneObject& object) {
  CheckMainThread("Runtime::Destroy", &object);
  if (object.destroyQueued_)
    return;
  object.destroyQueued_ = true;
  objectsToDestroy_.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
  CheckMainThread("Runtime::Destroy", component.owner_);
  componentsToDestroy_.emplace_back(&component);
}

// Moves the object with its subtree and runs no creation or end steps. A root already in the
// persistent scene is left alone.
void Runtime::MarkSurvivesSceneChanges(SceneObject& object) {
  CheckMainThread("Runtime::MarkSurvivesSceneChanges");
  if (object.scene_ == &persistentScene_ && !object.parent_)
    return;
  if (object.parent_) {
    GetLog().Warning("Only root objects survive scene changes; \"" + object.Name() +
                     "\" is moved to the root");
  }
  std::unique_ptr<SceneObject> owned = object.DetachFromParent();
  if (!owned)
    return;
  owned->SetSceneRecursive(&persistentScene_);
  persistentScene_.roots_.push_back(std::move(owned));
  NoteHierarchyChange();
}

// OnEnd() runs at most once, and only for a created component. Tasks are stopped after it, so one
// started by the end step is stopped too. EndLife() comes last, so Refs to the component still
// work during its own end step.
void Runtime::EndComponent(Component& component) {
  if (component.created_ && !component.ended_) {
    component.ended_ = true;
    component.OnEnd();
  }
  component.ended_ = true;
  tasks_.StopOwnedBy(&component);
  component.EndLife();
}

void Runtime::EndSubtree(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    EndComponent(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i)
    EndSubtree(*object.children_[i]);
  object.EndLife();
}

void Runtime::RemoveFromOwner(SceneObject& object) {
  std::unique_ptr<SceneObject> owned = object.DetachFromParent();
  // `owned` goes out of scope here, which frees the subtree.
}

// Repeats until both queues are empty, since end steps may request more destroys. Each pass moves
// the queues to locals, so new requests do not disturb the loops. If a parent and then its child
// are queued, ending the parent also ends the child, whose Ref then reads as none.
void Runtime::ProcessDestroys() {
  while (!componentsToDestroy_.empty() || !objectsToDestroy_.empty()) {
    std::vector<Ref<Component>> components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (const auto& ref : components) {
      Component* component = ref.Get();
      if (!component)
        continue;
      EndComponent(*component);
      auto& list = component->owner_->components_;
      // Looked up only after the end step, which may have changed the list.
      auto found = std::find_if(list.begin(), list.end(),
                                [component](const auto& c) { return c.get() == component; });
      if (found != list.end()) {
        list.erase(found);
        NoteHierarchyChange();
      }
    }
    std::vector<Ref<SceneObject>> objects = std::move(objectsToDestroy_);
    objectsToDestroy_.clear();
    for (const auto& ref : objects) {
      SceneObject* object = ref.Get();
      if (!object)
        continue;
      EndSubtree(*object);
      RemoveFromOwner(*object);
    }
  }
}

// The second pass handles destroys requested while the scene change ran its end, creation and
// start steps.
void Runtime::EndOfFrame() {
  ProcessDestroys();
  ActivatePendingScene();
  ProcessDestroys();
}

// A component added during this walk has not been started yet, so it is passed over until its
// start step has run.
void Runtime::UpdateObject(SceneObject& object) {
  if (!object.activeSelf_)
    return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* component = object.components_[i].get();
    if (component->started_ && !component->ended_)
      component->OnFrame();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i)
    UpdateObject(*object.children_[i]);
}

// Works from a list of ids because a hook may add or remove hooks. One removed meanwhile is
// skipped; one added waits for the next run of its phase.
void Runtime::RunHooks(FramePhase phase) {
  std::vector<int> ids;
  for (const auto& hook : hooks_) {
    if (hook.phase == phase)
      ids.push_back(hook.id);
  }
  for (int id : ids) {
    auto found =
        std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (found == hooks_.end())
      continue;
    // Runs a copy, so a hook that removes itself does not destroy the function being executed.
    std::function<void()> run = found->run;
    run();
  }
}

void Runtime::RunFrame() {
  CheckMainThread("a frame (component steps, task steps, delayed calls)");
  Clock().BeginFrame();
  ++frameIndex_;
  RunHooks(FramePhase::kPoll);
  services_.worker->Poll();
  std::size_t activity = mainThreadQueue_->Drain();
  // Comes before the frame steps, so components queued since the last frame can start and take
  // part in this one.
  activity += RunPendingStarts();
  RunHooks(FramePhase::kEvents);
  for (std::size_t s = 0; s < openScenes_.size(); ++s) {
    Scene& scene = *openScenes_[s];
    for (std::size_t i = 0; i < scene.roots_.size(); ++i)
      UpdateObject(*scene.roots_[i]);
  }
  for (std::size_t i = 0; i < persistentScene_.roots_.size(); ++i) {
    UpdateObject(*persistentScene_.roots_[i]);
  }
  activity += tasks_.Step(Clock().Now(), frameIndex_);
  activity += delayedCalls_.Run(Clock().Now(), GetLog());
  EndOfFrame();
  // `demandVersion_` was taken at the end of the previous frame, so hierarchy changes made between
  // frames count too.
  if (activity > 0 || hierarchyVersion_ != demandVersion_)
    frameChanged_ = true;
  RunHooks(FramePhase::kLate);
  demand_ = WorkOutDemand();
  // What the late hooks change (the layout) follows from what came before.
  demandVersion_ = hierarchyVersion_;
  // Reset only after WorkOutDemand() has read both flags.
  frameChanged_ = false;
  nextFrameRequested_ = false;
}

// Asks for another frame while loads are open, because their completion is only noticed at the end
// of a frame. A delayed call alone adds just its due time.
FrameDemand Runtime::WorkOutDemand() const {
  FrameDemand demand = tasks_.Demand();
  demand.changed = frameChanged_;
  demand.nextFrame = demand.nextFrame || frameChanged_ || nextFrameRequested_ || !loads_.empty() ||
                     !pendingStarts_.empty() || pendingSceneByName_ >= 0 ||
                     mainThreadQueue_->HasPending();
  demand.AddDue(delayedCalls_.NextDue());
  return demand;
}

int Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Runtime::RemoveFrameHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

// Sets `shutDown_` first, so a nested call returns and the destructor skips the teardown.
// Preferences are saved last, which includes changes made by end steps; a failed save is ignored.
void Runtime::Shutdown() {
  CheckMainThread("Runtime::Shutdown");
  if (shutDown_)
    return;
  shutDown_ = true;
  mainThreadQueue_->Close();
  for (auto& scene : openScenes_)
    CloseScene(*scene);
  openScenes_.clear();
  CloseScene(persistentScene_);
  tasks_.StopAll();
  (void)Preferences().Save();
}

}  // namespace wardlux::engine
