#pragma once
// Baking a design into the Roblox shirt template: a copy of the blank
// template in which the pixels of each painted part's regions take that
// part's fill wherever the mask's red is above 0.5. Only fills are baked;
// the tiling the model shows and overlay pictures are not.
//
// Coordinates count columns from the left and rows from the bottom, as in
// textures. A region takes its pixels from the same place in the fill; a
// fill smaller than the template folds by its own wrap mode, so a 1 x 1
// colour fill gives its colour everywhere and a 256 x 256 repeating fabric
// sends the template pixel (300, 400) to the fabric's (44, 144).

#include <array>
#include <span>

#include "app/editor/body_part.h"
#include "engine/core/math/color32.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/result.h"
#include "engine/media/channel_picture.h"
#include "engine/media/texture.h"

namespace wardlux::app {

// The size of the template the regions are laid out for.
inline constexpr int kShirtTemplateWidth = 585;
inline constexpr int kShirtTemplateHeight = 559;

struct TemplateRegion {
  BodyPart part;
  engine::Rect sourceRect;
  engine::Vector2 targetPosition;
};

// The seven regions, the torso's band of four sides, top and bottom, then
// each arm's column of top, front and bottom and its other three sides, in
// the order they are baked.
std::span<const TemplateRegion> TemplateRegions();

// The fill of each part, indexed by BodyPart; none for a part never
// painted, whose regions stay as in the template.
using PartFills = std::array<const engine::Texture*, kBodyPartCount>;

// Copies the pixels of `sourceRect` from `source` (not `target` itself)
// into `target` at `targetPosition` where the mask's red is above 0.5. `maskPixels` is the mask
// bottom row first with rows `maskWidth` pixels long (the template's width); points outside it are
// not painted. Source points beyond the source fold by its wrap mode;
// target points outside the target are left alone.
void CopyMaskedRegion(engine::Texture& target, const engine::Texture& source,
                      std::span<const engine::Color32> maskPixels, int maskWidth,
                      engine::Rect sourceRect, engine::Vector2 targetPosition);

// The template with every painted part's regions filled. The mask must
// have the template's size: its rows are read with the template's width.
engine::Result<engine::TexturePtr> BakeShirtTemplate(const engine::Texture& shirtTemplate,
                                                     const engine::Texture& mask,
                                                     const PartFills& fills);

// The same bake into the template itself, with the mask as its red channel
// alone: for a caller done with the blank template, which saves a copy of
// the picture and three quarters of the mask's memory.
engine::Status BakeShirtTemplateInPlace(engine::Texture& shirtTemplate,
                                        const engine::ChannelPicture& maskRed,
                                        const PartFills& fills);

}  // namespace wardlux::app
