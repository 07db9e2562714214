#pragma once
// The common part of everything the UI draws (images, raw images, text): a
// colour, whether presses land on it, and a tint that buttons and toggles
// set to show their pressed or disabled state. Each kind of graphic says
// what it shows as plain items of the frame's draw list, in DisplayColor()
// over its object's layout rectangle, so the renderer never needs to know
// the kinds; a graphic on an object without a LayoutRect is not drawn and
// receives nothing.

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"

namespace wardlux::engine {

class DrawList;
class LayoutRect;
struct GraphicPlacement;

// Whether presses on a graphic stop at it (and go to its object or the
// nearest ancestor that handles them) or pass through to what lies below.
enum class PointerTarget { kReceives, kPassesThrough };

class Graphic : public ComponentBase<Graphic> {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) {
    CheckMainThread("Graphic::SetColor");
    color_ = color;
  }
  PointerTarget GetPointerTarget() const { return pointerTarget_; }
  void SetPointerTarget(PointerTarget target) {
    CheckMainThread("Graphic::SetPointerTarget");
    pointerTarget_ = target;
  }
  bool ReceivesPointerEvents() const { return pointerTarget_ == PointerTarget::kReceives; }

  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color tint) {
    CheckMainThread("Graphic::SetStateTint");
    stateTint_ = tint;
  }
  Color DisplayColor() const { return color_ * stateTint_; }

  LayoutRect* GetLayoutRect() const;

  // Adds what the graphic shows where it is placed.
  virtual void AddDrawItems(const GraphicPlacement& placement, DrawList& list) const = 0;
  // The screen area outside which it shows nothing where it is placed: its
  // rectangle's bounds, unless it may draw past them.
  virtual Rect ShownBounds(const GraphicPlacement& placement) const;

 private:
  Color color_ = Color::White();
  PointerTarget pointerTarget_ = PointerTarget::kReceives;
  Color stateTint_ = Color::White();
};

}  // namespace wardlux::engine
