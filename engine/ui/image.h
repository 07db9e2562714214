#pragma once
// A picture widget: a sprite (or a plain rectangle of its colour when there
// is none) tinted by the colour, drawn
//
//   - simple: stretched over the rectangle, or fitted inside it keeping the
//     sprite's aspect when preserveAspect is set;
//   - sliced: as nine pieces, corners kept at their size and edges and centre
//     stretched, cut at the border (left, bottom, right, top in sprite
//     pixels);
//   - filled: only the part given by fillAmount (0 empty .. 1 full), grown
//     horizontally, vertically or as a sweep around the centre.
//
// The image describes itself to the frame's draw list; the renderer paints
// that.

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector4.h"
#include "engine/media/sprite.h"
#include "engine/ui/graphic.h"

namespace wardlux::engine {

enum class ImageType { kSimple, kSliced, kFilled };
enum class FillMethod { kHorizontal, kVertical, kRadial360 };
// Where a fill starts. Horizontal: left or right; vertical: bottom or top;
// radial: the sweep starts at the bottom, right, top or left. An origin that
// does not fit the method counts as the method's first one (left for
// horizontal, bottom for vertical).
enum class FillOrigin { kLeft, kRight, kBottom, kTop };
enum class FillDirection { kClockwise, kCounterClockwise };
enum class AspectMode { kStretch, kPreserve };

class Image final : public ComponentOf<Image, Graphic> {
 public:
  void AddDrawItems(const GraphicPlacement& placement, DrawList& list) const override;

  const SpritePtr& GetSprite() const { return sprite_; }
  // A size fitter may size the rectangle to the picture, so a picture of
  // another size marks the layout dirty.
  void SetSprite(SpritePtr sprite);

  ImageType Type() const { return type_; }
  void SetType(ImageType type) {
    CheckMainThread("Image::SetType");
    type_ = type;
  }

  // Left, bottom, right, top in sprite pixels, for sliced drawing.
  Vector4 Border() const { return border_; }
  void SetBorder(Vector4 border) {
    CheckMainThread("Image::SetBorder");
    border_ = border;
  }

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) {
    CheckMainThread("Image::SetFillMethod");
    fillMethod_ = method;
  }
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) {
    CheckMainThread("Image::SetFillOrigin");
    fillOrigin_ = origin;
  }
  FillDirection GetFillDirection() const { return fillDirection_; }
  void SetFillDirection(FillDirection direction) {
    CheckMainThread("Image::SetFillDirection");
    fillDirection_ = direction;
  }
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number empties the fill.
  void SetFillAmount(float amount);

  AspectMode GetAspectMode() const { return aspectMode_; }
  void SetAspectMode(AspectMode mode) {
    CheckMainThread("Image::SetAspectMode");
    aspectMode_ = mode;
  }
  bool PreserveAspect() const { return aspectMode_ == AspectMode::kPreserve; }

  // The sprite's size in pixels, or (0, 0) without a sprite.
  Vector2 NativeSize() const;
  // Sizes the object's rectangle to the sprite's pixels.
  void SetNativeSize();

 private:
  SpritePtr sprite_;
  ImageType type_ = ImageType::kSimple;
  Vector4 border_;
  FillMethod fillMethod_ = FillMethod::kRadial360;
  FillOrigin fillOrigin_ = FillOrigin::kBottom;
  FillDirection fillDirection_ = FillDirection::kClockwise;
  float fillAmount_ = 1;
  AspectMode aspectMode_ = AspectMode::kStretch;
};

}  // namespace wardlux::engine
