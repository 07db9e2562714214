#pragma once
// A notification with listeners, such as a button's click or a toggle's
// change. Listeners come in two kinds: those authored in the scene, which
// name a target object and are copied along with a template (pointing at
// the copy's part when the target lies inside the template), and those that
// code adds at run time, which a copy does not take and RemoveAllListeners
// removes.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace wardlux::engine {

template <typename... Args>
class Event {
 public:
  using ListenerId = int;

  Event() = default;
  Event(const Event& other) : authored_(other.authored_) {}
  Event& operator=(const Event& other) {
    authored_ = other.authored_;
    added_.clear();
    return *this;
  }

  // An authored listener: calls `method` on `target` while the target lives.
  template <typename T>
  void AddPersistentListener(T& target, void (T::*method)(Args...)) {
    authored_.push_back(
        {Ref<Object>(static_cast<Object*>(&target)),
         [method](Object& object, Args... args) { (static_cast<T&>(object).*method)(args...); }});
  }
  // An authored listener whose call takes the target, e.g. to pass a fixed
  // argument configured in the scene. `call` must not capture references.
  template <typename T, typename F>
  void AddPersistentListener(T& target, F call) {
    authored_.push_back(
        {Ref<Object>(static_cast<Object*>(&target)),
         [call](Object& object, Args... args) { call(static_cast<T&>(object), args...); }});
  }

  ListenerId AddListener(std::function<void(Args...)> listener) {
    ListenerId id = nextId_++;
    added_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(added_, [id](const Added& a) { return a.id == id; });
  }
  // Removes the listeners code added; the authored ones stay.
  void RemoveAllListeners() { added_.clear(); }

  std::size_t AuthoredCount() const { return authored_.size(); }
  std::size_t AddedCount() const { return added_.size(); }

  // Calls the authored listeners, then the added ones, in the order they
  // were added. Listeners added or removed meanwhile take effect next time.
  void Invoke(Args... args) {
    std::vector<Authored> authored = authored_;
    std::vector<Added> added = added_;
    for (auto& listener : authored) {
      if (Object* target = listener.target.GetObject())
        listener.call(*target, args...);
    }
    for (auto& listener : added)
      listener.call(args...);
  }

 private:
  struct Authored {
    Ref<Object> target;
    std::function<void(Object&, Args...)> call;
  };
  struct Added {
    ListenerId id;
    std::function<void(Args...)> call;
  };
  std::vector<Authored> authored_;
  std::vector<Added> added_;
  ListenerId nextId_ = 1;
};

}  // namespace wardlux::engine
