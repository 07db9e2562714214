#pragma once
// A scroll view: content (a LayoutRect, usually a child of the viewport)
// moved inside a viewport that clips it, by dragging, with inertia after
// the drag and an elastic pull past the edges that springs back, or by the
// mouse wheel.
//
// The normalised position runs from 0 to 1 along each axis: vertically 1
// with the top of the content at the top of the viewport and 0 with its
// bottom at the bottom; horizontally 0 at the left and 1 at the right. It
// goes below 0 while the content is pulled up past its bottom and above 1
// while it is pulled down past its top. Content smaller than the viewport
// reads 0 or 1 depending on which side of the viewport it sits. Every frame
// in which the content's offset moved (a drag, inertia, the wheel, the
// elastic return or code setting it) raises OnValueChanged with the
// normalised position. Content that grows or shrinks under a still view
// raises nothing, though its normalised position changes: listeners that
// add rows when the list is scrolled would otherwise be woken by their own
// rows and keep adding for ever.
//
// Timed motion (inertia, spring-back) follows the frame clock in the
// per-frame step, so tests step it frame by frame.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/ui/begin_drag_handler.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/end_drag_handler.h"
#include "engine/ui/initialize_potential_drag_handler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_handler.h"

namespace wardlux::engine {

enum class ScrollAxes { kNone, kHorizontal, kVertical, kBoth };
enum class MovementType { kUnrestricted, kElastic, kClamped };
enum class Inertia { kOn, kOff };

class ScrollRect final : public ComponentOf<ScrollRect>,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
 public:
  LayoutRect* Content() const { return content_.Get(); }
  void SetContent(LayoutRect* content) {
    CheckMainThread("ScrollRect::SetContent");
    content_ = content;
  }
  LayoutRect* Viewport() const { return viewport_.Get(); }
  void SetViewport(LayoutRect* viewport) {
    CheckMainThread("ScrollRect::SetViewport");
    viewport_ = viewport;
  }
  // The viewport, or the scroll view's own rectangle when none is set.
  LayoutRect* EffectiveViewport() const;

  ScrollAxes Axes() const { return axes_; }
  void SetAxes(ScrollAxes axes) {
    CheckMainThread("ScrollRect::SetAxes");
    axes_ = axes;
  }
  bool Horizontal() const { return axes_ == ScrollAxes::kHorizontal || axes_ == ScrollAxes::kBoth; }
  bool Vertical() const { return axes_ == ScrollAxes::kVertical || axes_ == ScrollAxes::kBoth; }

  MovementType Movement() const { return movement_; }
  void SetMovement(MovementType movement) {
    CheckMainThread("ScrollRect::SetMovement");
    movement_ = movement;
  }
  // Roughly the seconds the elastic spring-back takes.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) {
    CheckMainThread("ScrollRect::SetElasticity");
    elasticity_ = seconds;
  }
  Inertia GetInertia() const { return inertia_; }
  void SetInertia(Inertia inertia) {
    CheckMainThread("ScrollRect::SetInertia");
    inertia_ = inertia;
  }
  // The fraction of the velocity left after one second of coasting.
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) {
    CheckMainThread("ScrollRect::SetDecelerationRate");
    decelerationRate_ = rate;
  }
  // Content units moved per wheel notch.
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float sensitivity) {
    CheckMainThread("ScrollRect::SetScrollSensitivity");
    scrollSensitivity_ = sensitivity;
  }

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) {
    CheckMainThread("ScrollRect::SetVelocity");
    velocity_ = velocity;
  }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
  void SetHorizontalNormalizedPosition(float value) {
    CheckMainThread("ScrollRect::SetHorizontalNormalizedPosition");
    SetNormalizedOn(value, 0);
  }
  float VerticalNormalizedPosition() const { return NormalizedOn(1); }
  void SetVerticalNormalizedPosition(float value) {
    CheckMainThread("ScrollRect::SetVerticalNormalizedPosition");
    SetNormalizedOn(value, 1);
  }

  Event<Vector2>& OnValueChanged() { return onValueChanged_; }

  // The viewport's area on the screen in pixels (the bounding box of its
  // corners): what the renderer clips the content to.
  Rect ClipRect() const;

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
  };

  // The viewport's rectangle and the content's bounds in viewport space, the
  // content grown to at least the viewport's size on the side its pivot
  // faces away from.
  void UpdateBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(float value, int axis);
  void RememberReported();

  Ref<LayoutRect> content_;
  Ref<LayoutRect> viewport_;
  ScrollAxes axes_ = ScrollAxes::kVertical;
  MovementType movement_ = MovementType::kElastic;
  float elasticity_ = 0.1f;
  Inertia inertia_ = Inertia::kOn;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;
  Event<Vector2> onValueChanged_;

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;

  mutable Bounds viewBounds_;
  mutable Bounds contentBounds_;
  Vector2 reportedPosition_;
};

}  // namespace wardlux::engine
