#pragma once
// Small helpers for authoring interface objects in scene functions, so that
// a screen reads as what it contains rather than as field assignments.

#include <string>

#include "engine/core/math/alignment.h"
#include "engine/core/scene_object.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text.h"
#include "scenes/kit/placement.h"

namespace wardlux {

class UiBuilder {
 public:
  static LayoutRect& Place(SceneObject& object, const Placement& placement);
  // A new child of `parent` placed as given.
  static SceneObject& Child(SceneObject& parent, std::string name, const Placement& placement);

  static Image& Picture(SceneObject& object, SpritePtr sprite, Color color = Color::White());
  // A picture drawn in nine pieces with `border` (sprite pixels) kept.
  static Image& Sliced(SceneObject& object, SpritePtr sprite, float border,
                       Color color = Color::White());
  static Text& Label(SceneObject& object, std::string text, int size, Color color,
                     Alignment alignment = Alignment::kMiddleLeft,
                     FontStyle style = FontStyle::kNormal);
  // A button whose pressed state tints `target`.
  static Button& Clickable(SceneObject& object, Graphic& target);
  // A decoration that lets presses through to what is behind it.
  static void PassThrough(Graphic& graphic) {
    graphic.SetPointerTarget(PointerTarget::kPassesThrough);
  }
};

}  // namespace wardlux
