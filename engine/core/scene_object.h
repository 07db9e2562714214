#pragma once
// A scene object: a name, an active flag, a transform, ordered children and
// components. Objects own their children; a scene owns its root objects.
// An object that is inactive hides its whole subtree: nothing below it gets
// per-frame steps or starts until it is shown again.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"

namespace wardlux::engine {

class Scene;
class Runtime;

enum class Space { kSelf, kWorld };
enum class IncludeInactive { kNo, kYes };

class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) {
    CheckMainThread("SceneObject::SetName");
    name_ = std::move(name);
  }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  SceneObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  // The child at `index`, or none when there is no such child.
  SceneObject* Child(std::size_t index) const;
  SceneObject* FindChild(std::string_view name) const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Creates a new, empty child as the last one.
  SceneObject& CreateChild(std::string name);
  // Moves this object under `newParent` as its last child, or to the root
  // of its scene when `newParent` is none.
  void SetParent(SceneObject* newParent);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = ComponentCast<T>(component.get()))
        return match;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(IncludeInactive include = IncludeInactive::kNo) const;
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
      if (T* match = object->GetComponent<T>())
        return match;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Transform. Positions, rotations and scales are local to the parent.
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    localMatrixKnown_ = false;
    NoteSubtreeChange();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    localMatrixKnown_ = false;
    NoteSubtreeChange();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    localMatrixKnown_ = false;
    NoteSubtreeChange();
  }
  Matrix4x4 LocalMatrix() const;
  // Counts the changes of the transforms at and below this object, and of
  // what else its components note, so that what was worked out from the
  // subtree (where its pictures lie) can tell it still holds. Changes of
  // the hierarchy itself are the runtime's HierarchyVersion().
  std::uint64_t SubtreeVersion() const { return subtreeVersion_; }
  void NoteSubtreeChange() {
    for (SceneObject* object = this; object; object = object->parent_)
      ++object->subtreeVersion_;
  }
  Matrix4x4 WorldMatrix() const;
  Vector3 WorldPosition() const;
  void SetWorldPosition(Vector3 position);
  Quaternion WorldRotation() const;
  void SetWorldRotation(Quaternion rotation);
  void Rotate(Vector3 axis, float degrees, Space space = Space::kSelf);

  Scene* GetScene() const { return scene_; }
  // The runtime of the object's scene once that scene is live, else none.
  Runtime* GetRuntime() const;
  // The path of names from the scene root, joined with '/'.
  std::string Path() const;

 private:
  friend class Scene;
  friend class Runtime;

  void Attach(std::unique_ptr<Component> component);
  void NoteHierarchyChange() const;
  // For an object in a live scene: fails loudly off the main thread.
  void CheckMainThread(const char* what) const;
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<SceneObject> DetachFromParent();
  void AdoptChild(std::unique_ptr<SceneObject> child, std::size_t index);

  std::string name_;
  bool activeSelf_ = true;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  // LocalMatrix() of the transform above, kept until the transform changes:
  // every frame's walk over the interface asks each object for it.
  mutable Matrix4x4 localMatrix_;
  mutable bool localMatrixKnown_ = false;
  std::uint64_t subtreeVersion_ = 0;
  bool destroyQueued_ = false;
};

template <typename T>
T* SceneObject::GetComponentInChildren(IncludeInactive include) const {
  if (include == IncludeInactive::kNo && !ActiveInHierarchy())
    return nullptr;
  if (T* match = GetComponent<T>())
    return match;
  for (const auto& child : children_) {
    if (include == IncludeInactive::kNo && !child->ActiveSelf())
      continue;
    if (T* match = child->GetComponentInChildren<T>(include))
      return match;
  }
  return nullptr;
}

}  // namespace wardlux::engine
