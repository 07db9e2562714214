#pragma once
// The shaders every program gets:
//
//   "Unlit/Texture"  _MainTex (texture) x _Color (colour, white), with
//                    _MainTex_ST (vector: tiling x, y, offset z, w; 1, 1, 0, 0)
//                    applied to the uv;
//   "Lit/Texture"    the same lit by one directional light with Lambert's
//                    cosine law: _LightDirection (vector, the way the light
//                    travels, xyz) and _Ambient (float 0..1, the share of
//                    light that reaches surfaces facing away);
//   "Unlit/Color"    _Color only; also what the renderer draws a material
//                    with when its shader is not registered, so such a part
//                    shows in its plain colour (white without one) rather
//                    than not at all.

#include <string_view>

#include "engine/render/shader_registry.h"

namespace wardlux::engine {

inline constexpr std::string_view kUnlitTextureShader = "Unlit/Texture";
inline constexpr std::string_view kLitTextureShader = "Lit/Texture";
inline constexpr std::string_view kUnlitColorShader = "Unlit/Color";

void RegisterBuiltinShaders(ShaderRegistry& registry);

}  // namespace wardlux::engine
