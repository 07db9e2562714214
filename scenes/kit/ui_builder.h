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

namespace wardlux::scenes {

class UiBuilder {
 public:
  static engine::LayoutRect& Place(engine::SceneObject& object, const Placement& placement);
  // A new child of `parent` placed as given.
  static engine::SceneObject& Child(engine::SceneObject& parent, std::string name,
                                    const Placement& placement);

  static engine::Image& Picture(engine::SceneObject& object, engine::SpritePtr sprite,
                                engine::Color color = engine::Color::White());
  // A picture drawn in nine pieces with `border` (sprite pixels) kept.
  static engine::Image& Sliced(engine::SceneObject& object, engine::SpritePtr sprite, float border,
                               engine::Color color = engine::Color::White());
  static engine::Text& Label(engine::SceneObject& object, std::string text, int size,
                             engine::Color color,
                             engine::Alignment alignment = engine::Alignment::kMiddleLeft,
                             engine::FontStyle style = engine::FontStyle::kNormal);
  // A button whose pressed state tints `target`.
  static engine::Button& Clickable(engine::SceneObject& object, engine::Graphic& target);
  // A decoration that lets presses through to what is behind it.
  static void PassThrough(engine::Graphic& graphic) {
    graphic.SetPointerTarget(engine::PointerTarget::kPassesThrough);
  }
};

}  // namespace wardlux::scenes
