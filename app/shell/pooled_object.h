#pragma once
// Sits on a copy an object pool hands out (on the pool's template, so that
// every copy has one) and gives the copy back to its pool, for the copy's
// own controls: a dialog's close button, say. Without a pool it only hides
// the copy.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace wardlux::app {

class ObjectPool;

class PooledObject : public engine::ComponentOf<PooledObject> {
 public:
  engine::Ref<ObjectPool> pool;

  void ReturnToPool();
};

}  // namespace wardlux::app
