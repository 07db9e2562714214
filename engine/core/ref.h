#pragma once
// Ref<T> is a reference to a scene object or component that reads as none
// once its target is destroyed. Components hold their configured references
// (widgets, templates, other components) as Refs, which is also what lets a
// template copy remap them: while a copy is being made, every Ref that is
// copied is noted, and afterwards the ones that point inside the template
// are pointed at the matching part of the copy.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/object.h"

namespace wardlux::engine {

class RefBase;

// Collects the Refs copied while a template copy is made. Only the engine's
// copy operation creates one; it is active on one thread for the duration
// of one copy.
class RefRemapper {
 public:
  RefRemapper();
  ~RefRemapper();
  RefRemapper(const RefRemapper&) = delete;
  RefRemapper& operator=(const RefRemapper&) = delete;

  void Map(const Object* from, const Object* to) { targets_[from] = to; }
  // Points every noted Ref that targets a mapped object at its copy.
  void Apply();

  static RefRemapper* Active();
  void Note(RefBase* ref) { noted_.insert(ref); }
  void Forget(RefBase* ref) { noted_.erase(ref); }

 private:
  std::unordered_map<const Object*, const Object*> targets_;
  std::unordered_set<RefBase*> noted_;
  RefRemapper* previous_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object) : life_(object ? object->Life() : nullptr) {}
  RefBase(const RefBase& other) : life_(other.life_) { NoteCopy(); }
  RefBase(RefBase&& other) noexcept : life_(std::move(other.life_)) { NoteCopy(); }
  RefBase& operator=(const RefBase& other) {
    life_ = other.life_;
    NoteCopy();
    return *this;
  }
  RefBase& operator=(RefBase&& other) noexcept {
    life_ = std::move(other.life_);
    NoteCopy();
    return *this;
  }
  ~RefBase() {
    if (RefRemapper* remapper = RefRemapper::Active())
      remapper->Forget(this);
  }

  Object* GetObject() const { return life_ ? life_->target : nullptr; }
  void Reset() { life_.reset(); }

 protected:
  friend class RefRemapper;
  void Rebind(const Object* object) { life_ = object ? object->Life() : nullptr; }

 private:
  void NoteCopy() {
    if (RefRemapper* remapper = RefRemapper::Active())
      remapper->Note(this);
  }
  std::shared_ptr<ObjectLife> life_;
};

template <typename T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(ToObject(object)) {}
  Ref(T& object) : RefBase(ToObject(&object)) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : RefBase(ToObject(static_cast<T*>(other.Get()))) {}

  T* Get() const {
    Object* object = GetObject();
    return object ? static_cast<T*>(FromObject(object)) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  static const Object* ToObject(const T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return object;
    } else {
      return dynamic_cast<const Object*>(object);
    }
  }
  static T* FromObject(Object* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
};

}  // namespace wardlux::engine
