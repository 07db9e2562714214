#pragma once
// "Custom/FlatShirtPartShader", which draws the flat 2D model's parts. Its
// material has one picture, _OverlayTex, which the editor fills with the
// part's fill when a part is painted and with the overlay picture when an
// overlay is confirmed, together with the overlay's placement. So:
//
//   - with no placement (_OverlayScale zero, the default), the picture is
//     the fill: repeated _TileX x _TileY times where _MaskTex's red is
//     above 0.5 (everywhere without a mask), over _BaseColor (white);
//   - with a placement, the picture is an overlay: drawn once, centred at
//     _OverlayPosition, _OverlayScale wide (keeping its own shape, see
//     overlay_placement.h) and turned _OverlayRotation degrees
//     counter-clockwise;
//
// The base and the fill are multiplied by _MainTex, the flat part's own
// shading and outline (white without one); an overlay lies over that, as
// a sticker lies over the shirt's print. Transparent texels of _MainTex
// leave the pixel undrawn, overlay or not. Unlit: the model is flat.

#include "engine/render/shader.h"

namespace wardlux::app {

engine::Shader FlatShirtPartShader();

}  // namespace wardlux::app
