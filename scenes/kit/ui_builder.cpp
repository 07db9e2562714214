/*
 * Turns scene objects into interface parts by adding a component and setting its fields in one
 * call. Child creates an object and hands it to Place for its rectangle; Picture, Sliced or Label
 * then adds what is drawn, and Clickable adds a button over a graphic made earlier. No state is
 * kept between calls, and each call returns a reference so the caller can adjust the part further.
 */
#include "scenes/kit/ui_builder.h"

namespace wardlux::scenes {

engine::LayoutRect& UiBuilder::Place(engine::SceneObject& object, const Placement& placement) {
  // Reuses a rectangle the object already has, so placing it again does not add a second one.
  engine::LayoutRect* rect = object.GetComponent<engine::LayoutRect>();
  if (!rect)
    rect = &object.AddComponent<engine::LayoutRect>();
  rect->SetAnchors(placement.anchorMin, placement.anchorMax);
  rect->SetPivot(placement.pivot);
  rect->SetSizeDelta(placement.sizeDelta);
  rect->SetAnchoredPosition(placement.position);
  return *rect;
}

engine::SceneObject& UiBuilder::Child(engine::SceneObject& parent, std::string name,
                                      const Placement& placement) {
  engine::SceneObject& child = parent.CreateChild(std::move(name));
  Place(child, placement);
  return child;
}

engine::Image& UiBuilder::Picture(engine::SceneObject& object, engine::SpritePtr sprite,
                                  engine::Color color) {
  engine::Image& image = object.AddComponent<engine::Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  return image;
}

engine::Image& UiBuilder::Sliced(engine::SceneObject& object, engine::SpritePtr sprite,
                                 float border, engine::Color color) {
  engine::Image& image = Picture(object, std::move(sprite), color);
  image.SetType(engine::ImageType::kSliced);
  image.SetBorder({border, border, border, border});
  return image;
}

engine::Text& UiBuilder::Label(engine::SceneObject& object, std::string text, int size,
                               engine::Color color, engine::Alignment alignment,
                               engine::FontStyle style) {
  engine::Text& label = object.AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(alignment);
  label.SetStyle(style);
  // Text stays on one line and ends in an ellipsis when it is too long; callers that need several
  // lines turn wrapping on afterwards.
  label.SetWrap(engine::TextWrap::kNoWrap);
  label.SetOverflow(engine::TextOverflow::kEllipsis);
  // Labels lie over buttons, so presses have to reach the face beneath.
  label.SetPointerTarget(engine::PointerTarget::kPassesThrough);
  return label;
}

engine::Button& UiBuilder::Clickable(engine::SceneObject& object, engine::Graphic& target) {
  engine::Button& button = object.AddComponent<engine::Button>();
  button.SetTargetGraphic(&target);
  button.SetNormalColor(engine::Color::White());
  button.SetPressedColor({0.85f, 0.85f, 0.90f, 1});
  return button;
}

}  // namespace wardlux::scenes
