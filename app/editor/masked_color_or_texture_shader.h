#pragma once
// "Custom/MaskedColorOrTextureShader", which draws the 3D model's parts:
//
//   - where _MaskTex's red is above 0.5 (everywhere without a mask), the
//     fill _OverlayTex, repeated _TileX x _TileY times across the surface,
//     over _BaseColor (white) as far as the fill is opaque; elsewhere the
//     base colour alone; with _UseTexture below 0.5, the base colour
//     everywhere;
//   - over that, _AdditionalOverlayTex once, centred at _OverlayPosition,
//     _OverlayScale in size and turned _OverlayRotation degrees
//     counter-clockwise; its default size of zero shows no overlay until a
//     placement is confirmed;
//   - lit by one directional light (_LightDirection, _Ambient), as the
//     built-in lit shader is, and always opaque.
//
// Texture coordinates are the surface (see part_shader_properties.h). The
// mask is read texel by texel, so the model's edge between fill and base
// falls where the bake puts it.

#include "engine/render/shader.h"

namespace wardlux::app {

engine::Shader MaskedColorOrTextureShader();

}  // namespace wardlux::app
