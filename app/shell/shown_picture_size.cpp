// Shown sizes of row pictures, from their rectangle and canvas.

#include "app/shell/shown_picture_size.h"

#include <cmath>

#include "app/shell/child_widget.h"
#include "engine/ui/canvas.h"

namespace wardlux::app {

engine::PictureFit ShownPictureSize(const engine::LayoutRect& picture,
                                    const engine::SceneObject& under) {
  const engine::Canvas* canvas = engine::Canvas::FindRoot(under);
  const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1.0f;
  const engine::Vector2 size = picture.Size();
  const float width = std::ceil(size.x * pixelsPerUnit);
  const float height = std::ceil(size.y * pixelsPerUnit);
  // A size that is no number or absurdly large says nothing about the
  // screen; the picture is then kept whole.
  constexpr float kLargest = 1 << 20;
  if (!(width >= 1 && width <= kLargest && height >= 1 && height <= kLargest))
    return {};
  return {static_cast<int>(width), static_cast<int>(height)};
}

engine::PictureFit ShownChildPictureSize(const engine::SceneObject& rowTemplate, std::size_t index,
                                         const engine::SceneObject& under) {
  const engine::LayoutRect* rect = ChildWidget<engine::LayoutRect>(rowTemplate, index);
  return rect ? ShownPictureSize(*rect, under) : engine::PictureFit{};
}

}  // namespace wardlux::app
