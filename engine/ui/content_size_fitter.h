#pragma once
// Sizes its object's rectangle to what its content needs along x, y or both:
// the size its layout group asks for, or a picture's own size for an image
// without a group. A list's content with a vertical layout group and a
// vertical fit grows by one row each time a row is appended.

#include "engine/core/component.h"

namespace wardlux::engine {

enum class FitMode { kUnconstrained, kPreferredSize };

class ContentSizeFitter final : public ComponentOf<ContentSizeFitter> {
 public:
  FitMode HorizontalFit() const { return horizontal_; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return vertical_; }
  void SetVerticalFit(FitMode mode);
  bool Fits(int axis) const {
    return (axis == 0 ? horizontal_ : vertical_) == FitMode::kPreferredSize;
  }

 protected:
  void OnCreate() override { MarkLayoutDirty(); }

 private:
  void MarkLayoutDirty();

  FitMode horizontal_ = FitMode::kUnconstrained;
  FitMode vertical_ = FitMode::kUnconstrained;
};

}  // namespace wardlux::engine
