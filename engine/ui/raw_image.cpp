// What a raw image adds to the frame's draw list: its texture's uv
// rectangle over the whole rectangle, or a solid quad without a texture.

#include "engine/ui/raw_image.h"

#include "engine/render/draw_list.h"
#include "engine/ui/graphic_placement.h"

namespace wardlux::engine {

void RawImage::AddDrawItems(const GraphicPlacement& placement, DrawList& list) const {
  DrawQuad picture;
  picture.quad = placement.quad;
  picture.texture = texture_.get();
  if (picture.texture)
    picture.uv = uvRect_;
  picture.tint = DisplayColor();
  list.AddQuad(picture, placement.clip);
}

}  // namespace wardlux::engine
