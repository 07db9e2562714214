#pragma once
// The shirt template's paintable regions as the editor's bake copies them:
// seven rectangles in template pixels, x counted from the left column and
// y from the BOTTOM row upward (the texture's own order, so a rectangle
// divided by the template's size is directly a uv rectangle). The picture
// row of a rectangle's top edge, counting from the top as a PNG does, is
// kTemplateHeight - y - height.
//
// Each region holds faces of one body part; a face is the usual template
// panel of that face (template_layout.h) cut to its region, which is where
// the avatar's texture coordinates point.

#include <vector>

#include "engine/core/math/rect.h"
#include "tools/sample_content/template_art.h"
#include "tools/sample_content/template_layout.h"

namespace wardlux::tools {

struct TemplateRegion {
  TemplatePart part;
  engine::Rect pixels;
};

inline constexpr TemplateRegion kTemplateRegions[] = {
    // The band of the torso's four sides, picture rows 75 to 200.
    {TemplatePart::kTorso, {166, 358, 387, 126}},
    // The torso's top, rows 8 to 71.
    {TemplatePart::kTorso, {232, 487, 127, 64}},
    // The torso's bottom, rows 205 to 267.
    {TemplatePart::kTorso, {232, 291, 126, 63}},
    // The left arm's column of top, front and bottom, rows 290 to 548.
    {TemplatePart::kLeftArm, {308, 10, 63, 259}},
    // The left arm's other three sides, rows 355 to 482.
    {TemplatePart::kLeftArm, {371, 76, 199, 128}},
    // The right arm's column of top, front and bottom, rows 289 to 548.
    {TemplatePart::kRightArm, {217, 10, 64, 260}},
    // The right arm's other three sides, rows 355 to 482.
    {TemplatePart::kRightArm, {19, 76, 198, 128}},
};

// Pixels left unpainted along every edge of every region, in the mask: the
// template's outline stays visible between the fills, and a bake meets
// mask pixels that say no right at a region's border.
inline constexpr int kMaskSeam = 3;

struct TemplateFace {
  TemplatePart part;
  TemplateSide side;
  // Template pixels, y from the bottom row, inside `region`.
  engine::Rect pixels;
  engine::Rect region;
};

// The eighteen faces (six for each part), in the order of kTemplatePanels.
std::vector<TemplateFace> TemplateFaces();
const TemplateFace& FindTemplateFace(const std::vector<TemplateFace>& faces, TemplatePart part,
                                     TemplateSide side);

// Template pixels (y from the bottom) as a uv rectangle.
engine::Rect TemplateUvs(const engine::Rect& pixels);
// A rectangle of template pixels with y from the bottom as a rectangle with
// y from the top row, the way a canvas draws.
engine::Rect FromTopRow(const engine::Rect& pixels);

}  // namespace wardlux::tools
