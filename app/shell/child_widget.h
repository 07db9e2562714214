#pragma once
// The widget of type T on the child at `index` of a list row, the way the
// row templates place their picture, text and control; none when the row
// has no such child or the child has no such widget.

#include <cstddef>

#include "engine/core/scene_object.h"

namespace wardlux::app {

template <typename T>
T* ChildWidget(const engine::SceneObject& row, std::size_t index) {
  engine::SceneObject* child = row.Child(index);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace wardlux::app
