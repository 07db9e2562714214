#pragma once
// The editor's blank shirt template and its mask, both 585 x 559 RGBA.
//
// The template shows every face of the torso and the arms as a light panel
// with its name (FRONT, BACK, L, R, UP, DOWN on the torso; F, B, L, R, U, D
// on the arms), thin lines between faces, a dark outline along the border
// of each region and a caption for each part; outside the regions it is
// transparent. The mask is opaque: white (red 255) inside each region
// shrunk by kMaskSeam on every side, black (red 0) on the seam and
// everywhere else, with no value between.

#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::tools {

engine::Result<engine::TexturePtr> DrawBlankTemplate();
engine::Result<engine::TexturePtr> DrawTemplateMask();

}  // namespace wardlux::tools
