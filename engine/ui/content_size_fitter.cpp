/*
 * Stores the fit mode of each axis and marks the LayoutRect on the same object dirty when one is
 * set; without an owner it only stores the mode.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  horizontal_ = mode;
  MarkLayoutDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  vertical_ = mode;
  MarkLayoutDirty();
}

void ContentSizeFitter::MarkLayoutDirty() {
  if (!HasOwner())
    return;
  if (LayoutRect* rect = Owner().GetComponent<LayoutRect>())
    rect->MarkLayoutDirty();
}

}  // namespace wardlux::engine
