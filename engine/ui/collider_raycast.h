#pragma once
// Casts a ray against every box collider on an active object in the open
// scenes and among the objects that survive scene changes, and gives the
// nearest hit within `maxDistance`.

#include <limits>
#include <optional>

#include "engine/ui/ray.h"
#include "engine/ui/raycast_hit.h"

namespace wardlux::engine {

class Runtime;

std::optional<RaycastHit> RaycastColliders(
    Runtime& runtime, const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace wardlux::engine
