#pragma once
// The common base of everything a scene holds (objects and components). Each
// one owns a life record that references share; destroying the object clears
// the record, so every reference to it reads as none from then on instead of
// dangling.

#include <memory>

namespace wardlux::engine {

class Object;

struct ObjectLife {
  Object* target = nullptr;
};

class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>(ObjectLife{this})) {}
  // A copy is a different object with a life of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->target = nullptr; }

  bool IsAlive() const { return life_->target != nullptr; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  friend class Runtime;
  // Called when the engine destroys the object; references read as none
  // afterwards even though the memory may live a little longer.
  void EndLife() { life_->target = nullptr; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace wardlux::engine
