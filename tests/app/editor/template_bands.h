#pragma once
// Where each part's regions lie in the shirt template, as the template's
// rows counted from the top and its columns, both inclusive: an account of
// the layout apart from the bake's own table, which the tests hold it to.

#include <optional>

#include "app/editor/body_part.h"
#include "app/editor/shirt_template_bake.h"

namespace wardlux::testing {

struct TemplateBand {
  app::BodyPart part;
  int left;
  int right;
  int topRow;
  int bottomRow;
};

inline constexpr TemplateBand kTemplateBands[] = {
    {app::BodyPart::kTorso, 166, 552, 75, 200},    {app::BodyPart::kTorso, 232, 358, 8, 71},
    {app::BodyPart::kTorso, 232, 357, 205, 267},   {app::BodyPart::kLeftArm, 308, 370, 290, 548},
    {app::BodyPart::kLeftArm, 371, 569, 355, 482}, {app::BodyPart::kRightArm, 217, 280, 289, 548},
    {app::BodyPart::kRightArm, 19, 216, 355, 482},
};

// The part whose region holds the pixel (x, y), y counted from the bottom.
inline std::optional<app::BodyPart> TemplatePartAt(int x, int y) {
  const int row = app::kShirtTemplateHeight - 1 - y;
  for (const TemplateBand& band : kTemplateBands) {
    if (x >= band.left && x <= band.right && row >= band.topRow && row <= band.bottomRow)
      return band.part;
  }
  return std::nullopt;
}

}  // namespace wardlux::testing
