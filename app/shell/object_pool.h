#pragma once
// Hands out copies of one template object and takes them back: a returned
// copy is deactivated and queued, and the copy returned longest ago is the
// next one handed out, activated again. With nothing queued a new copy is
// made at the top level of the active scene, as the template has it. The
// pool only grows by what is returned, and destroys nothing.
//
// A copy returned while it is already queued stays queued once (and the
// second return is a warning in the log): queued twice, it would be handed
// to two users at once. A queued copy that was destroyed meanwhile (its
// scene closed) is passed over.

#include <cstddef>
#include <deque>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class ObjectPool : public engine::ComponentOf<ObjectPool> {
 public:
  engine::Ref<engine::SceneObject> prefab;

  // An object ready for use, or none without a prefab.
  engine::SceneObject* GetObject();
  void ReturnObject(engine::SceneObject& obj);

  std::size_t QueuedCount() const { return pool.size(); }

 private:
  std::deque<engine::Ref<engine::SceneObject>> pool;
};

}  // namespace wardlux::app
