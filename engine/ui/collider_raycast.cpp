/*
 * Finds the nearest box collider a ray meets by walking the object trees depth first, open scenes
 * before persistent objects, with one running best hit shared by the whole walk.
 */
#include "engine/ui/collider_raycast.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/box_collider.h"

namespace wardlux::engine {

namespace {

void CastUnder(SceneObject& object, const Ray& ray, std::optional<RaycastHit>& nearest,
               float maxDistance) {
  // Returning here also leaves out the children, so an inactive parent hides its whole subtree
  // from the ray.
  if (!object.ActiveSelf())
    return;
  for (const auto& component : object.Components()) {
    auto* collider = ComponentCast<BoxCollider>(component.get());
    if (!collider)
      continue;
    std::optional<float> distance = collider->Intersect(ray);
    if (!distance || *distance > maxDistance)
      continue;
    // At equal distances the earlier hit stays, so ties go to the collider visited first.
    if (nearest && nearest->distance <= *distance)
      continue;
    nearest = RaycastHit{&object, collider, *distance, ray.PointAt(*distance)};
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    CastUnder(*object.Child(i), ray, nearest, maxDistance);
  }
}

}  // namespace

std::optional<RaycastHit> RaycastColliders(Runtime& runtime, const Ray& ray, float maxDistance) {
  std::optional<RaycastHit> nearest;
  for (const auto& scene : runtime.OpenScenes()) {
    for (const auto& root : scene->Roots())
      CastUnder(*root, ray, nearest, maxDistance);
  }
  for (const auto& root : runtime.PersistentScene().Roots()) {
    CastUnder(*root, ray, nearest, maxDistance);
  }
  return nearest;
}

}  // namespace wardlux::engine
