#pragma once
// A scene: the root objects of one authored screen set, opened and closed
// as a whole. A scene is built detached (possibly on a background thread)
// and becomes live when the runtime activates it.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace wardlux::engine {

class Runtime;

class Scene {
 public:
  Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

  SceneObject& CreateRoot(std::string name);
  std::size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(std::size_t index) const;
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

  // Template objects belong to the scene but not to its hierarchy: they are
  // never live and only serve as originals for copies (rows, tiles).
  SceneObject& CreateTemplate(std::string name);
  const std::vector<std::unique_ptr<SceneObject>>& Templates() const { return templates_; }

  // Finds an object by the names on its way down from a root, joined with
  // '/'; "Row[2]" picks the third object of that name among its siblings.
  SceneObject* Find(std::string_view path) const;

  Runtime* GetRuntime() const { return runtime_; }
  bool IsLive() const { return runtime_ != nullptr; }

 private:
  friend class SceneObject;
  friend class Runtime;

  std::string name_;
  int index_;
  Runtime* runtime_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::unique_ptr<SceneObject>> templates_;
};

// Finds a child of `parent` (or a root of `scene` when `parent` is none) by
// one path segment such as "Row" or "Row[2]".
SceneObject* FindByPathSegment(const std::vector<std::unique_ptr<SceneObject>>& candidates,
                               std::string_view segment);

}  // namespace wardlux::engine
