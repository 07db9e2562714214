#pragma once
// A component is the unit of behaviour attached to a scene object. The
// engine calls its steps: OnCreate as soon as it exists in a live scene,
// OnStart when it first becomes active in the hierarchy (before its first
// OnFrame), OnFrame once per frame while active, and OnEnd when it is
// destroyed or its scene closes. Components start resumable tasks and
// delayed calls of their registered operations; both end with them.
//
// Components are copied when a template object is copied, so every concrete
// component derives from ComponentOf<Self>, which supplies the copy.
//
// Looking components up by class is the engine's hottest question (the
// layout pass and the renderer ask it of every object every frame), and a
// dynamic_cast answers it by comparing type names. So every class declared
// with ComponentOf, and every base class declared with ComponentBase, has a
// kind tag of its own, and a component tells by comparing addresses whether
// it is of a tagged kind; ComponentCast and GetComponent use that for tagged
// classes and dynamic_cast for any other.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace wardlux::engine {

class SceneObject;
class Runtime;
class Log;
class FrameClock;

// A unique address for each tagged class. The tag is not const, so that no
// linker option folds the tags of two classes into one.
template <typename T>
struct ComponentKind {
  static inline char tag = 0;
};

class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object until it is attached, and has not run any
  // of its steps.
  Component(const Component& other) : Object(other), operations_(other.operations_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  SceneObject& Owner() const { return *owner_; }
  bool HasOwner() const { return owner_ != nullptr; }
  // The runtime of the live scene this component is in; only valid from
  // OnCreate on.
  Runtime& GetRuntime() const;
  bool IsLive() const;

  bool Created() const { return created_; }
  bool Started() const { return started_; }
  bool Ended() const { return ended_; }

  // For a component in a live scene: fails loudly when the runtime's
  // main-thread check is on and the caller is on another thread. Widgets
  // call it in every change to what they show; `what` names the change.
  void CheckMainThread(const char* what) const;

  // Calls the registered operation `name`; returns false when there is none.
  bool CallOperation(std::string_view name);
  bool HasOperation(std::string_view name) const;

  virtual std::unique_ptr<Component> Clone() const = 0;

  // Whether this component is of the tagged class whose tag is `kind`, or
  // derives from it.
  virtual bool IsKind(const void* kind) const {
    (void)kind;
    return false;
  }

 protected:
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnEnd() {}

  // Starts a resumable task owned by this component. The task's first step
  // has already run inside the call that made it; later steps run once per
  // frame at most, after what they wait for.
  TaskHandle StartTask(Task task);
  // Calls the registered operation `name` after `seconds` on the frame clock.
  void CallLater(std::string_view name, double seconds);

  // Registers an operation that may be called by name (delayed calls).
  template <typename Self>
  void RegisterOperation(std::string name, void (Self::*method)()) {
    operations_.push_back({std::move(name), [method](Component& component) {
                             (static_cast<Self&>(component).*method)();
                           }});
  }

  Log& GetLog() const;
  const FrameClock& Clock() const;

 private:
  friend class SceneObject;
  friend class Runtime;

  struct NamedOperation {
    std::string name;
    // Takes the component rather than capturing it, so copies stay correct.
    std::function<void(Component&)> call;
  };

  SceneObject* owner_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool ended_ = false;
  std::vector<NamedOperation> operations_;
};

// Whether T has a kind tag of its own: its nearest ComponentOf or
// ComponentBase names T itself.
template <typename T>
constexpr bool HasOwnKindTag() {
  if constexpr (requires { typename T::TaggedKind; }) {
    return std::is_same_v<typename T::TaggedKind, std::remove_cv_t<T>>;
  } else {
    return false;
  }
}

template <typename Self, typename Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  using TaggedKind = Self;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  bool IsKind(const void* kind) const override {
    return kind == &ComponentKind<Self>::tag || Base::IsKind(kind);
  }
};

// For a base class of components that code looks up by (the graphics, the
// layout groups): gives it a kind tag without making it concrete.
template <typename Self, typename Base = Component>
class ComponentBase : public Base {
 public:
  using Base::Base;
  using TaggedKind = Self;
  bool IsKind(const void* kind) const override {
    return kind == &ComponentKind<Self>::tag || Base::IsKind(kind);
  }
};

// `component` as a T when it is one, else none, as dynamic_cast says.
template <typename T>
T* ComponentCast(Component* component) {
  if constexpr (HasOwnKindTag<T>()) {
    return component && component->IsKind(&ComponentKind<std::remove_cv_t<T>>::tag)
               ? static_cast<T*>(component)
               : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace wardlux::engine
