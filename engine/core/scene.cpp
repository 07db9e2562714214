/*
 * Keeps a scene's two object lists: the roots, which form its tree, and the templates, which stay
 * outside it. Lookup by path starts at the roots and goes down one segment at a time, searching
 * the children of the object just found. A new root gets the scene pointer, and through it reaches
 * the runtime once the scene is live; a new template gets none.
 */
#include "engine/core/scene.h"

#include <charconv>

#include "engine/core/runtime.h"

namespace wardlux::engine {

Scene::~Scene() {
  // Children go before parents so no object outlives the one it hangs on.
  while (!roots_.empty())
    roots_.pop_back();
  templates_.clear();
}

SceneObject& Scene::CreateRoot(std::string name) {
  if (runtime_)
    runtime_->CheckMainThread("Scene::CreateRoot");
  auto object = std::make_unique<SceneObject>(std::move(name));
  SceneObject& result = *object;
  // Must come before NoteHierarchyChange below, which reaches the runtime through the scene
  // pointer.
  object->SetSceneRecursive(this);
  roots_.push_back(std::move(object));
  result.NoteHierarchyChange();
  return result;
}

SceneObject& Scene::CreateTemplate(std::string name) {
  auto object = std::make_unique<SceneObject>(std::move(name));
  SceneObject& result = *object;
  templates_.push_back(std::move(object));
  return result;
}

SceneObject* Scene::Root(std::size_t index) const {
  return index < roots_.size() ? roots_[index].get() : nullptr;
}

SceneObject* FindByPathSegment(const std::vector<std::unique_ptr<SceneObject>>& candidates,
                               std::string_view segment) {
  std::string_view name = segment;
  std::size_t wanted = 0;
  // A closing bracket marks an index: "Row[2]" gives the name "Row" and wanted 2, while plain
  // "Row" leaves wanted at 0, the first match.
  if (!segment.empty() && segment.back() == ']') {
    std::size_t open = segment.rfind('[');
    if (open == std::string_view::npos)
      return nullptr;
    std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), wanted);
    // "Row[]", "Row[2x]" and numbers too large for size_t find nothing, rather than fall back to
    // the first "Row".
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
      return nullptr;
    }
    name = segment.substr(0, open);
  }
  std::size_t seen = 0;
  for (const auto& candidate : candidates) {
    if (candidate->Name() != name)
      continue;
    if (seen++ == wanted)
      return candidate.get();
  }
  return nullptr;
}

SceneObject* Scene::Find(std::string_view path) const {
  const std::vector<std::unique_ptr<SceneObject>>* candidates = &roots_;
  SceneObject* current = nullptr;
  // An empty path finds nothing, and "A/" finds the same object as "A" because the rest after the
  // slash is empty.
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    current = FindByPathSegment(*candidates, segment);
    if (!current)
      return nullptr;
    candidates = &current->children_;
    if (slash == std::string_view::npos)
      break;
    path.remove_prefix(slash + 1);
  }
  return current;
}

}  // namespace wardlux::engine
