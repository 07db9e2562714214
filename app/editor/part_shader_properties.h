#pragma once
// The editor's two shaders by name, and the names of the properties the
// editor writes into their materials. The part shader draws the 3D model's
// parts; the flat part shader draws the 2D model's. Both take texture
// coordinates as the part's surface, laid out like the shirt template, so
// the mask reads at the same place as in the bake and an overlay placed at
// (0.5, 0.5) sits at the middle of the template.

#include <string_view>

namespace wardlux::app {

inline constexpr std::string_view kMaskedColorOrTextureShader = "Custom/MaskedColorOrTextureShader";
inline constexpr std::string_view kFlatShirtPartShader = "Custom/FlatShirtPartShader";

namespace part_shader {

// Texture: red above 0.5 marks where the fill goes.
inline constexpr std::string_view kMaskTex = "_MaskTex";
// Float: 1 draws the fill texture, 0 the base colour alone.
inline constexpr std::string_view kUseTexture = "_UseTexture";
// Texture: the fill (a colour fill is a 1 x 1 texture).
inline constexpr std::string_view kOverlayTex = "_OverlayTex";
// Floats: repetitions of the fill across the surface.
inline constexpr std::string_view kTileX = "_TileX";
inline constexpr std::string_view kTileY = "_TileY";
// Texture: the overlay picture placed on the part.
inline constexpr std::string_view kAdditionalOverlayTex = "_AdditionalOverlayTex";
// Vectors (x, y, 0, 0): the overlay's centre and its size, as fractions of
// the surface; the picture keeps its own proportions there, so only the
// width of the size counts (overlay_placement.h).
inline constexpr std::string_view kOverlayPosition = "_OverlayPosition";
inline constexpr std::string_view kOverlayScale = "_OverlayScale";
// Float: the overlay's rotation in degrees, counter-clockwise.
inline constexpr std::string_view kOverlayRotation = "_OverlayRotation";
// Colour: the surface where no fill lies, and under a fill's transparent
// parts.
inline constexpr std::string_view kBaseColor = "_BaseColor";
// The part shader's light: the way it travels (xyz) and the share of it
// that reaches surfaces facing away.
inline constexpr std::string_view kLightDirection = "_LightDirection";
inline constexpr std::string_view kAmbient = "_Ambient";

}  // namespace part_shader

}  // namespace wardlux::app
