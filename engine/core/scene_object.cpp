/*
 * Maintains the object tree and works out the transforms in it. An object reaches the runtime only
 * through its scene pointer, so the same calls serve a tree that is not live, where thread checks
 * and change notices do nothing. A change of parent takes the object out with DetachFromParent,
 * which hands over ownership, and puts it back with AdoptChild or among the scene's roots; either
 * way the scene pointer is passed down the whole subtree. World transforms are derived from the
 * local ones by walking up the parents.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace wardlux::engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children go last to first, while this object's own components still exist.
  while (!children_.empty())
    children_.pop_back();
  components_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    if (!object->activeSelf_)
      return false;
  }
  return true;
}

void SceneObject::SetActive(bool active) {
  CheckMainThread("SceneObject::SetActive");
  if (activeSelf_ == active)
    return;
  activeSelf_ = active;
  NoteHierarchyChange();
  if (!active)
    return;
  Runtime* runtime = GetRuntime();
  // Under a hidden parent only the flag changes, and the runtime is not told that the object
  // became active.
  if (runtime && ActiveInHierarchy())
    runtime->BecameActive(*this);
}

SceneObject* SceneObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name)
      return child.get();
  }
  return nullptr;
}

namespace {

template <typename List>
std::size_t IndexIn(const List& list, const SceneObject* object) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == object)
      return i;
  }
  // An object that is not in the list also gives 0, so the result does not prove membership.
  return 0;
}

// Here `to` is the index the element ends up at, and an index past the end means the last place.
// With A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C; the others keep
// their order.
template <typename List>
void MoveWithin(List& list, std::size_t from, std::size_t to) {
  if (from >= list.size())
    return;
  if (to >= list.size())
    to = list.size() - 1;
  if (from < to) {
    std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
  } else if (from > to) {
    std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
  }
}

}  // namespace

std::size_t SceneObject::SiblingIndex() const {
  if (parent_)
    return IndexIn(parent_->children_, this);
  if (scene_)
    return IndexIn(scene_->roots_, this);
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  CheckMainThread("SceneObject::SetSiblingIndex");
  NoteHierarchyChange();
  if (parent_) {
    MoveWithin(parent_->children_, IndexIn(parent_->children_, this), index);
  } else if (scene_) {
    MoveWithin(scene_->roots_, IndexIn(scene_->roots_, this), index);
  }
}

void SceneObject::SetAsLastSibling() {
  if (parent_) {
    SetSiblingIndex(parent_->children_.size() - 1);
  } else if (scene_) {
    SetSiblingIndex(scene_->roots_.size() - 1);
  }
}

SceneObject& SceneObject::CreateChild(std::string name) {
  CheckMainThread("SceneObject::CreateChild");
  auto child = std::make_unique<SceneObject>(std::move(name));
  SceneObject& result = *child;
  AdoptChild(std::move(child), children_.size());
  return result;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (const auto& child : children_)
    child->SetSceneRecursive(scene);
}

// The caller receives ownership, so dropping the result destroys this object and its subtree. None
// means that no list held it. Only the parent link is cleared; the scene pointer stays as it was.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (scene_) {
    list = &scene_->roots_;
    auto inRoots =
        std::find_if(list->begin(), list->end(), [this](const auto& o) { return o.get() == this; });
    if (inRoots == list->end())
      list = &scene_->templates_;
  }
  if (!list)
    return nullptr;
  auto found =
      std::find_if(list->begin(), list->end(), [this](const auto& o) { return o.get() == this; });
  if (found == list->end())
    return nullptr;
  NoteHierarchyChange();
  // Ownership is taken before the erase, which would otherwise delete this object.
  std::unique_ptr<SceneObject> owned = std::move(*found);
  list->erase(found);
  parent_ = nullptr;
  return owned;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, std::size_t index) {
  child->parent_ = this;
  // The child takes this object's scene, which may be none; without this step its subtree would go
  // on reporting to the former scene's runtime.
  child->SetSceneRecursive(scene_);
  if (index > children_.size())
    index = children_.size();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  NoteHierarchyChange();
}

// The local transform is kept, so the object's place in the world follows the new parent. Naming
// the present parent again moves the object to the last place.
void SceneObject::SetParent(SceneObject* newParent) {
  CheckMainThread("SceneObject::SetParent");
  // The walk begins at `newParent` itself, so parenting an object to itself is refused too.
  for (SceneObject* up = newParent; up; up = up->parent_) {
    if (up == this)
      return;  // would make a cycle
  }
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  std::unique_ptr<SceneObject> self = DetachFromParent();
  if (!self)
    return;
  if (newParent) {
    newParent->AdoptChild(std::move(self), newParent->children_.size());
  } else if (targetScene) {
    SetSceneRecursive(targetScene);
    targetScene->roots_.push_back(std::move(self));
    NoteHierarchyChange();
  }
  // Asked after the move, so that runtime and activity are those of the new place. An object that
  // was already active before the move is reported as well.
  Runtime* runtime = GetRuntime();
  if (runtime && ActiveInHierarchy())
    runtime->BecameActive(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set before ComponentAdded, so the runtime gets a component that already knows its
  // object.
  component->owner_ = this;
  components_.push_back(std::move(component));
  NoteHierarchyChange();
  // In a scene that is not live there is no runtime to tell, and the component is just stored.
  // `component` has been moved from by now, hence back().
  if (Runtime* runtime = GetRuntime())
    runtime->ComponentAdded(*components_.back());
}

Matrix4x4 SceneObject::LocalMatrix() const {
  // The transform's setters clear this flag; code that writes the local fields directly must do
  // the same, or the old matrix is returned.
  if (!localMatrixKnown_) {
    localMatrix_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    localMatrixKnown_ = true;
  }
  return localMatrix_;
}

Matrix4x4 SceneObject::WorldMatrix() const {
  // Only the local matrices are cached, so each call multiplies along the whole chain of parents.
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 SceneObject::WorldPosition() const {
  return WorldMatrix().MultiplyPoint({0, 0, 0});
}

void SceneObject::SetWorldPosition(Vector3 position) {
  // The parent's inverse turns a world point into a local one: under an unrotated parent at x = 10
  // with scale 2, world x = 14 becomes local x = 2.
  SetLocalPosition(parent_ ? parent_->WorldMatrix().Inverse().MultiplyPoint(position) : position);
}

Quaternion SceneObject::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
}

void SceneObject::SetWorldRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? parent_->WorldRotation().Inverse() * rotation : rotation);
}

void SceneObject::Rotate(Vector3 axis, float degrees, Space space) {
  Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  if (space == Space::kSelf) {
    // The turn on the right is about the object's own axes; on the left, as below, it is about the
    // world's. Normalizing keeps rounding errors from building up over many small turns.
    SetLocalRotation((localRotation_ * turn).Normalized());
  } else {
    SetWorldRotation((turn * WorldRotation()).Normalized());
  }
}

Runtime* SceneObject::GetRuntime() const {
  return scene_ ? scene_->runtime_ : nullptr;
}

void SceneObject::CheckMainThread(const char* what) const {
  if (const Runtime* runtime = GetRuntime())
    runtime->CheckMainThread(what, this);
}

void SceneObject::NoteHierarchyChange() const {
  if (Runtime* runtime = GetRuntime())
    runtime->NoteHierarchyChange();
}

std::string SceneObject::Path() const {
  std::string segment = name_;
  const std::vector<std::unique_ptr<SceneObject>>* siblings = nullptr;
  if (parent_) {
    siblings = &parent_->children_;
  } else if (scene_) {
    siblings = &scene_->roots_;
  }
  if (siblings) {
    std::size_t sameNameBefore = 0;
    for (const auto& sibling : *siblings) {
      if (sibling.get() == this)
        break;
      if (sibling->name_ == name_)
        ++sameNameBefore;
    }
    // The first of several equal names gets no index, so three "Row" siblings read "Row", "Row[1]"
    // and "Row[2]", the form that Scene::Find takes.
    if (sameNameBefore > 0)
      segment += "[" + std::to_string(sameNameBefore) + "]";
  }
  return parent_ ? parent_->Path() + "/" + segment : segment;
}

}  // namespace wardlux::engine
