#pragma once
// Where a shirt template (585 x 559) keeps each face of the torso and of
// the two arms, as shirt makers lay them out: the torso's four sides in a
// band across the top with its top face above and its bottom face below
// the front, the right arm's column and sides at the lower left, the left
// arm's at the lower right. Panels are in picture coordinates: x to the
// right and y downwards from the top row, in pixels.
//
// Left and right are the character's own: the torso's left side is the
// one under its left arm, an arm's left side faces the character's left.

namespace wardlux::tools {

enum class TemplatePart { kTorso, kRightArm, kLeftArm };
enum class TemplateSide { kTop, kFront, kBack, kLeft, kRight, kBottom };

struct TemplatePanel {
  TemplatePart part;
  TemplateSide side;
  float x;
  float y;
  float width;
  float height;
};

inline constexpr TemplatePanel kTemplatePanels[] = {
    {TemplatePart::kTorso, TemplateSide::kTop, 231, 8, 128, 64},
    {TemplatePart::kTorso, TemplateSide::kRight, 165, 74, 64, 128},
    {TemplatePart::kTorso, TemplateSide::kFront, 231, 74, 128, 128},
    {TemplatePart::kTorso, TemplateSide::kLeft, 361, 74, 64, 128},
    {TemplatePart::kTorso, TemplateSide::kBack, 427, 74, 128, 128},
    {TemplatePart::kTorso, TemplateSide::kBottom, 231, 204, 128, 64},
    {TemplatePart::kRightArm, TemplateSide::kTop, 217, 289, 64, 64},
    {TemplatePart::kRightArm, TemplateSide::kLeft, 19, 355, 64, 128},
    {TemplatePart::kRightArm, TemplateSide::kBack, 85, 355, 64, 128},
    {TemplatePart::kRightArm, TemplateSide::kRight, 151, 355, 64, 128},
    {TemplatePart::kRightArm, TemplateSide::kFront, 217, 355, 64, 128},
    {TemplatePart::kRightArm, TemplateSide::kBottom, 217, 485, 64, 64},
    {TemplatePart::kLeftArm, TemplateSide::kTop, 308, 289, 64, 64},
    {TemplatePart::kLeftArm, TemplateSide::kFront, 308, 355, 64, 128},
    {TemplatePart::kLeftArm, TemplateSide::kLeft, 374, 355, 64, 128},
    {TemplatePart::kLeftArm, TemplateSide::kBack, 440, 355, 64, 128},
    {TemplatePart::kLeftArm, TemplateSide::kRight, 506, 355, 64, 128},
    {TemplatePart::kLeftArm, TemplateSide::kBottom, 308, 485, 64, 64},
};

// The four sides carry a hem or cuff along their lower edge; top and
// bottom faces do not.
constexpr bool IsSideFace(TemplateSide side) {
  return side != TemplateSide::kTop && side != TemplateSide::kBottom;
}

// Every part has each side once in the table above.
constexpr const TemplatePanel& FindTemplatePanel(TemplatePart part, TemplateSide side) {
  for (const TemplatePanel& panel : kTemplatePanels) {
    if (panel.part == part && panel.side == side)
      return panel;
  }
  return kTemplatePanels[0];
}

}  // namespace wardlux::tools
