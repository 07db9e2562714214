// What an image adds to the frame's draw list: one picture, whole (fitted
// to keep the sprite's aspect when asked), sliced or filled.

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic_placement.h"
#include "engine/ui/image.h"

namespace wardlux::engine {

namespace {

// Translates the image's fill settings for the painter. The straight fills test only for their
// second edge, so any other origin falls back to the first: a horizontal fill with the default
// kBottom starts at the left.
ImageFill ToFill(const Image& image) {
  ImageFill fill;
  fill.amount = image.FillAmount();
  fill.direction = image.GetFillDirection() == FillDirection::kClockwise
                       ? SweepDirection::kClockwise
                       : SweepDirection::kCounterClockwise;
  const FillOrigin origin = image.GetFillOrigin();
  switch (image.GetFillMethod()) {
    case FillMethod::kHorizontal:
      fill.shape = FillShape::kHorizontal;
      fill.start = origin == FillOrigin::kRight ? FillStart::kRight : FillStart::kLeft;
      break;
    case FillMethod::kVertical:
      fill.shape = FillShape::kVertical;
      fill.start = origin == FillOrigin::kTop ? FillStart::kTop : FillStart::kBottom;
      break;
    case FillMethod::kRadial360:
      fill.shape = FillShape::kRadial360;
      // A sweep can start at any of the four sides, so each origin maps directly.
      switch (origin) {
        case FillOrigin::kLeft:
          fill.start = FillStart::kLeft;
          break;
        case FillOrigin::kRight:
          fill.start = FillStart::kRight;
          break;
        case FillOrigin::kTop:
          fill.start = FillStart::kTop;
          break;
        case FillOrigin::kBottom:
          fill.start = FillStart::kBottom;
          break;
      }
      break;
  }
  return fill;
}

// The part of the quad that keeps the sprite's aspect, placed by the
// rectangle's pivot along the axis that has room to spare.
ScreenQuad FitAspect(const ScreenQuad& quad, Vector2 rectSize, Vector2 pivot, Vector2 spriteSize) {
  // Written as negated comparisons so that NaN is caught along with zero and negative sizes; the
  // quad then stays whole and the divisions below are never reached.
  if (!(rectSize.x > 0) || !(rectSize.y > 0) || !(spriteSize.x > 0) || !(spriteSize.y > 0)) {
    return quad;
  }
  const float spriteAspect = spriteSize.x / spriteSize.y;
  const float rectAspect = rectSize.x / rectSize.y;
  // The rectangle is relatively wider, so width is spare. A 200x100 rectangle with a 50x50 sprite
  // has aspects 2 and 1, so share is 0.5; pivot.x 0.5 gives s0 = 0.25 and the picture spans 0.25
  // to 0.75.
  if (rectAspect > spriteAspect) {
    const float share = spriteAspect / rectAspect;
    const float s0 = (1 - share) * pivot.x;
    return quad.Sub(s0, 0, s0 + share, 1);
  }
  // Height is spare here, and pivot.y splits it the same way. Equal aspects also land here, with
  // share 1 and t0 0, which keeps the whole quad.
  const float share = rectAspect / spriteAspect;
  const float t0 = (1 - share) * pivot.y;
  return quad.Sub(0, t0, 1, t0 + share);
}

}  // namespace

void Image::AddDrawItems(const GraphicPlacement& placement, DrawList& list) const {
  const Sprite* sprite = sprite_.get();
  // A sprite without a texture is drawn like no sprite at all, as a plain tinted rectangle. A
  // non-null texture therefore implies a non-null sprite, which the dereferences below rely on.
  const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
  DrawQuad picture;
  picture.quad = placement.quad;
  picture.texture = texture;
  picture.uv = texture ? TexelRectToUv(*texture, sprite->GetRect()) : Rect{0, 0, 1, 1};
  picture.tint = DisplayColor();
  switch (type_) {
    case ImageType::kSimple:
      picture.shape = QuadShape::kWhole;
      // Only the quad shrinks; the uv still covers the whole sprite. A plain rectangle has no
      // aspect to keep and stays stretched.
      if (texture && PreserveAspect()) {
        picture.quad = FitAspect(placement.quad, placement.localSize, placement.pivot,
                                 sprite->GetRect().Size());
      }
      break;
    case ImageType::kSliced:
      picture.shape = QuadShape::kSliced;
      picture.localSize = placement.localSize;
      // Keeps the order of Border(): left, bottom, right, top.
      picture.borders = {border_.x, border_.y, border_.z, border_.w};
      break;
    case ImageType::kFilled:
      picture.shape = QuadShape::kFilled;
      picture.fill = ToFill(*this);
      break;
  }
  list.AddQuad(picture, placement.clip);
}

}  // namespace wardlux::engine
