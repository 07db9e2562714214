/*
 * Reuses objects through a queue, taken from the front and returned to the back, and makes a copy
 * only when the queue yields none.
 */
#include "app/shell/object_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace wardlux::app {

engine::SceneObject* ObjectPool::GetObject() {
  while (!pool.empty()) {
    engine::SceneObject* queued = pool.front().Get();
    // Popped before the test, so a dead reference leaves the queue too and the loop ends.
    pool.pop_front();
    if (!queued)
      continue;
    queued->SetActive(true);
    return queued;
  }
  if (!prefab)
    return nullptr;
  return &GetRuntime().Instantiate(*prefab, nullptr);
}

void ObjectPool::ReturnObject(engine::SceneObject& obj) {
  obj.SetActive(false);
  const bool queued = std::any_of(pool.begin(), pool.end(),
                                  [&obj](const auto& waiting) { return waiting.Get() == &obj; });
  if (queued) {
    GetLog().Warning("\"" + obj.Name() + "\" was returned to its pool while it waited there");
    return;
  }
  pool.emplace_back(&obj);
}

}  // namespace wardlux::app
