/*
 * Routes a copy's own close action to its pool, which deactivates and queues the owner.
 */
#include "app/shell/pooled_object.h"

#include "app/shell/object_pool.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

void PooledObject::ReturnToPool() {
  if (ObjectPool* owner = pool.Get()) {
    owner->ReturnObject(Owner());
  } else {
    Owner().SetActive(false);
  }
}

}  // namespace wardlux::app
