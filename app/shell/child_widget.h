#pragma once
// The widget of type T on the child at `index` of a list row, the way the
// row templates place their picture, text and control; none when the row
// has no such child or the child has no such widget.

#include <cstddef>

#include "engine/core/scene_object.h"

namespace wardlux {

template <typename T>
T* ChildWidget(const SceneObject& row, std::size_t index) {
  SceneObject* child = row.Child(index);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace wardlux
