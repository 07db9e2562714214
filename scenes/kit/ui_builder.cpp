#include "scenes/kit/ui_builder.h"

namespace wardlux {

LayoutRect& UiBuilder::Place(SceneObject& object, const Placement& placement) {
  LayoutRect* rect = object.GetComponent<LayoutRect>();
  if (!rect)
    rect = &object.AddComponent<LayoutRect>();
  rect->SetAnchors(placement.anchorMin, placement.anchorMax);
  rect->SetPivot(placement.pivot);
  rect->SetSizeDelta(placement.sizeDelta);
  rect->SetAnchoredPosition(placement.position);
  return *rect;
}

SceneObject& UiBuilder::Child(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& child = parent.CreateChild(std::move(name));
  Place(child, placement);
  return child;
}

Image& UiBuilder::Picture(SceneObject& object, SpritePtr sprite, Color color) {
  Image& image = object.AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  return image;
}

Image& UiBuilder::Sliced(SceneObject& object, SpritePtr sprite, float border, Color color) {
  Image& image = Picture(object, std::move(sprite), color);
  image.SetType(ImageType::kSliced);
  image.SetBorder({border, border, border, border});
  return image;
}

Text& UiBuilder::Label(SceneObject& object, std::string text, int size, Color color,
                       Alignment alignment, FontStyle style) {
  Text& label = object.AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(alignment);
  label.SetStyle(style);
  label.SetWrap(TextWrap::kNoWrap);
  label.SetOverflow(TextOverflow::kEllipsis);
  label.SetPointerTarget(PointerTarget::kPassesThrough);
  return label;
}

Button& UiBuilder::Clickable(SceneObject& object, Graphic& target) {
  Button& button = object.AddComponent<Button>();
  button.SetTargetGraphic(&target);
  button.SetNormalColor(Color::White());
  button.SetPressedColor({0.85f, 0.85f, 0.90f, 1});
  return button;
}

}  // namespace wardlux
