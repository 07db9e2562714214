#pragma once
// The size in screen pixels at which a list row's picture is shown: its
// rectangle's size times the pixels per unit of the canvas the row sits
// under. Lists download their icons at this size, so a row costs the same
// memory whatever size of picture the server sends. The rectangle may be
// the row template's, for a row not built yet, with `under` the list it
// will join.

#include "engine/core/scene_object.h"
#include "engine/media/picture_fit.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

// The whole picture (no fit) when the rectangle has no usable size.
engine::PictureFit ShownPictureSize(const engine::LayoutRect& picture,
                                    const engine::SceneObject& under);

// The same for the picture at child `index` of a row template; the whole
// picture when the template has no such child or it has no rectangle.
engine::PictureFit ShownChildPictureSize(const engine::SceneObject& rowTemplate, std::size_t index,
                                         const engine::SceneObject& under);

}  // namespace wardlux::app
