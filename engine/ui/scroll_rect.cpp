/*
 * Moves content inside a viewport in answer to drags and the wheel, and carries the motion on from
 * frame to frame. The pointer handlers place the content at once; OnFrame then coasts or springs
 * it, measures the drag's speed and reports a changed position. Both rely on UpdateBounds, which
 * caches the view's and the content's boxes in viewport space, and on CalculateOffset, which reads
 * those boxes and so needs them fresh.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_conversions.h"

namespace wardlux::engine {

namespace {

// How far content pulled `overStretching` past an edge actually moves: the
// further it is pulled, the less it follows, never beyond the view's size.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0)
    return 0;
  // Pulled 100 past the edge of a 200-unit view, this is 0.275, and the result is (1 - 1 / 1.275)
  // * 200, about 43 units.
  float pulled = std::fabs(overStretching) * 0.55f / viewSize;
  return (1 - 1 / (pulled + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the familiar engine's
// SmoothDamp), which never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // A spring time of zero would make omega infinite, hence the floor.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * deltaTime;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Passing the target, from either side, lands on it with no speed left.
  if ((originalTarget - current > 0) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0;
  }
  return output;
}

}  // namespace

LayoutRect* ScrollRect::EffectiveViewport() const {
  if (LayoutRect* viewport = viewport_.Get())
    return viewport;
  return HasOwner() ? Owner().GetComponent<LayoutRect>() : nullptr;
}

void ScrollRect::UpdateBounds() const {
  viewBounds_ = {};
  contentBounds_ = {};
  LayoutRect* view = EffectiveViewport();
  if (!view)
    return;
  Rect viewRect = view->Rect();
  viewBounds_ = {viewRect.Min(), viewRect.Max()};
  LayoutRect* content = content_.Get();
  if (!content)
    return;
  Matrix4x4 toView = view->LocalToWorldMatrix().Inverse();
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector3& corner : content->WorldCorners()) {
    Vector2 p = toView.MultiplyPoint(corner).XY();
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // Scrolling is only possible when the content is larger than the view:
  // smaller content counts as view-sized, grown away from its pivot, so a
  // short list with its pivot at the top stays at the top.
  Vector2 size = max - min;
  Vector2 center = (min + max) * 0.5f;
  Vector2 viewSize = viewBounds_.Size();
  Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = viewSize[axis] - size[axis];
    if (excess > 0) {
      // With a view 100 high and content 40 high whose pivot is at its top (1), excess is 60 and
      // the centre drops by 30: the top edge keeps its place and the bottom reaches 60 lower.
      center[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = viewSize[axis];
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// The correction that would bring the content back to the view's edges once moved by delta. With
// the view at 0 to 100 and content at -20 to 130, a delta of 30 leaves a gap of 10 at the left, so
// the x offset is -10. A locked axis gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movement_ == MovementType::kUnrestricted)
    return offset;
  Vector2 min = contentBounds_.min + delta;
  Vector2 max = contentBounds_.max + delta;
  if (Horizontal()) {
    float minOffset = viewBounds_.min.x - min.x;
    float maxOffset = viewBounds_.max.x - max.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (Vertical()) {
    float minOffset = viewBounds_.min.y - min.y;
    float maxOffset = viewBounds_.max.y - max.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// Moves along the scrollable axes only; a locked axis keeps the content's present coordinate.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  CheckMainThread("ScrollRect::SetContentAnchoredPosition");
  LayoutRect* content = content_.Get();
  if (!content)
    return;
  Vector2 current = content->AnchoredPosition();
  if (!Horizontal())
    position.x = current.x;
  if (!Vertical())
    position.y = current.y;
  if (position == current)
    return;
  content->SetAnchoredPosition(position);
  // The cached boxes still describe the old place; a CalculateOffset that follows needs the new
  // one.
  UpdateBounds();
}

Vector2 ScrollRect::NormalizedPosition() const {
  return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  CheckMainThread("ScrollRect::SetNormalizedPosition");
  SetNormalizedOn(position.x, 0);
  SetNormalizedOn(position.y, 1);
}

float ScrollRect::NormalizedOn(int axis) const {
  UpdateBounds();
  float contentSize = contentBounds_.Size()[axis];
  float viewSize = viewBounds_.Size()[axis];
  float viewMin = viewBounds_.min[axis];
  float contentMin = contentBounds_.min[axis];
  float hidden = contentSize - viewSize;
  // Next to nothing is hidden, so dividing by it would be meaningless; the answer is just which
  // side the content sits on.
  if (hidden <= 1e-5f * std::max(1.0f, std::fabs(contentSize))) {
    return viewMin > contentMin ? 1.0f : 0.0f;
  }
  // Content 300 high in a view of 100 hides 200; with its bottom 50 below the view's, this gives
  // 0.25.
  return (viewMin - contentMin) / hidden;
}

// The inverse of NormalizedOn: finds where the content's lower edge on this axis must be and
// shifts the content by the difference. Values outside 0 to 1 are not clamped and place it past an
// edge.
void ScrollRect::SetNormalizedOn(float value, int axis) {
  LayoutRect* content = content_.Get();
  if (!content || std::isnan(value))
    return;
  UpdateBounds();
  float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
  float wantedMin = viewBounds_.min[axis] - value * hidden;
  Vector3 local = content->LocalPosition();
  float current = local[axis];
  float target = current + wantedMin - contentBounds_.min[axis];
  if (std::fabs(current - target) <= 0.01f)
    return;
  if (axis == 0) {
    local.x = target;
  } else {
    local.y = target;
  }
  content->SetLocalPosition(local);
  // Leftover speed would carry the content away from the position just set.
  velocity_[axis] = 0;
  UpdateBounds();
}

Rect ScrollRect::ClipRect() const {
  LayoutRect* view = EffectiveViewport();
  if (!view)
    return {};
  Canvas* canvas = Canvas::FindRoot(view->Owner());
  const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector3& corner : view->WorldCorners()) {
    Vector2 p = WorldToScreenPoint(camera, corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Ends coasting. Content past an elastic edge still springs back, since OnFrame also acts on a
// nonzero offset.
void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) {
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  LayoutRect* view = EffectiveViewport();
  if (!view || !content_)
    return;
  UpdateBounds();
  std::optional<Vector2> local =
      ScreenPointToLocalPointInRect(*view, event.position, event.pressCamera);
  if (!local)
    return;
  // OnDrag works from these two starting points, not from the previous event, so rounding does not
  // add up over a long drag. The flag is set last: a drag whose point cannot be mapped does not
  // start.
  pointerStartLocal_ = *local;
  contentStartPosition_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  LayoutRect* view = EffectiveViewport();
  if (!dragging_ || !view || !content_)
    return;
  std::optional<Vector2> local =
      ScreenPointToLocalPointInRect(*view, event.position, event.pressCamera);
  if (!local)
    return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (*local - pointerStartLocal_);
  // Past an edge the content follows the finger less and less.
  Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
  // First all the way back to the edge; then elastic content gets part of the pull returned, so
  // 100 past the edge of a 200-unit view ends about 43 past it. Clamped content stops at the edge.
  position += offset;
  if (movement_ == MovementType::kElastic) {
    if (offset.x != 0)
      position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
    if (offset.y != 0)
      position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
  if (!content_)
    return;
  UpdateBounds();
  // Wheel up (away from the user) shows what lies above, so the content
  // moves down.
  Vector2 delta{event.scrollDelta.x, -event.scrollDelta.y};
  // With one scrollable axis the stronger wheel direction drives it, so a sideways wheel still
  // scrolls a vertical list.
  if (Vertical() && !Horizontal()) {
    if (std::fabs(delta.x) > std::fabs(delta.y))
      delta.y = delta.x;
    delta.x = 0;
  }
  if (Horizontal() && !Vertical()) {
    if (std::fabs(delta.y) > std::fabs(delta.x))
      delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 current = content_->AnchoredPosition();
  Vector2 position = current + delta * scrollSensitivity_;
  // Clamped content is stopped here; elastic content may pass the edge and is brought back by
  // OnFrame.
  if (movement_ == MovementType::kClamped)
    position += CalculateOffset(position - current);
  SetContentAnchoredPosition(position);
  // Makes the spring three times slower in the next OnFrame, which clears the flag again.
  scrolling_ = true;
}

void ScrollRect::OnStart() {
  // A scroll view that appears reports nothing until something changes.
  RememberReported();
}

void ScrollRect::RememberReported() {
  reportedPosition_ = content_ ? content_->AnchoredPosition() : Vector2{};
}

void ScrollRect::OnFrame() {
  LayoutRect* content = content_.Get();
  if (!content)
    return;
  UpdateBounds();
  float deltaTime = static_cast<float>(Clock().DeltaTime());
  Vector2 offset = CalculateOffset({});
  // A frame of no length moves nothing, and the drag speed below divides by this; a changed
  // position is still reported.
  if (deltaTime > 0) {
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
      // Gliding or springing back: the next frames move it on.
      GetRuntime().NoteChange();
      Vector2 position = content->AnchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity_[axis];
        if (movement_ == MovementType::kElastic && offset[axis] != 0) {
          float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
          float from = position[axis];
          position[axis] = SmoothDamp(from, from + offset[axis], speed, smoothTime, deltaTime);
          // The spring only nears its end; this close, it is there, and
          // the view comes to rest instead of creeping on for ever.
          if (std::fabs(speed) < 1) {
            speed = 0;
            position[axis] = from + offset[axis];
          }
        } else if (inertia_ == Inertia::kOn) {
          // Raising the rate to the frame's length makes the slowdown independent of the frame
          // rate: at 0.135, a speed of 1000 falls to about 367 after half a second and 135 after
          // one.
          speed *= std::pow(decelerationRate_, deltaTime);
          if (std::fabs(speed) < 1)
            speed = 0;
          position[axis] += speed * deltaTime;
        } else {
          speed = 0;
        }
      }
      if (movement_ == MovementType::kClamped) {
        position += CalculateOffset(position - content->AnchoredPosition());
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ == Inertia::kOn) {
      // The remembered position is still the last frame's here, so this must come before
      // RememberReported. A move of 5 in 0.02 s measures 250 per second; blended by 0.2 into a
      // speed of 0 it gives 50, which evens out jerky input.
      Vector2 measured = (content->AnchoredPosition() - reportedPosition_) / deltaTime;
      float blend = std::min(1.0f, deltaTime * 10);
      velocity_ = velocity_ + (measured - velocity_) * blend;
    }
  }
  if (content->AnchoredPosition() != reportedPosition_) {
    // Stored before the listeners run, so a listener that moves the content has that move reported
    // on the next frame.
    RememberReported();
    onValueChanged_.Invoke(NormalizedPosition());
  }
  scrolling_ = false;
}

}  // namespace wardlux::engine
