/*
 * Declares the flat part shader's properties, keeps their slot numbers, and sets a per-pixel
 * function that reads the material through those slots. Each pixel starts from the base colour,
 * takes the fill or the placed overlay but not both, and is multiplied by the main texture in
 * between.
 */
#include "app/editor/flat_shirt_part_shader.h"

#include <memory>
#include <string>

#include "app/editor/overlay_placement.h"
#include "app/editor/part_shader_properties.h"
#include "app/editor/surface_colour.h"
#include "engine/render/material.h"
#include "engine/render/texture_sampling.h"

namespace wardlux::app {

engine::Shader FlatShirtPartShader() {
  using namespace part_shader;
  engine::Shader shader{std::string(kFlatShirtPartShader)};
  const int mainTex = shader.DeclareTexture(std::string(engine::Material::kMainTexture));
  const int mask = shader.DeclareTexture(std::string(kMaskTex));
  const int picture = shader.DeclareTexture(std::string(kOverlayTex));
  const int tileX = shader.DeclareFloat(std::string(kTileX), 1);
  const int tileY = shader.DeclareFloat(std::string(kTileY), 1);
  const int position = shader.DeclareVector(std::string(kOverlayPosition), {0.5f, 0.5f, 0, 0});
  const int scale = shader.DeclareVector(std::string(kOverlayScale), {0, 0, 0, 0});
  const int rotation = shader.DeclareFloat(std::string(kOverlayRotation), 0);
  const int base = shader.DeclareColor(std::string(kBaseColor), engine::Color::White());
  // Shared with the fragment function, which captures it by value, so the cache lives as long as
  // that function does.
  auto frames = std::make_shared<OverlayFrameCache>();
  shader.SetFragment([=](const engine::FragmentInput& in, const engine::ShaderProperties& p) {
    const engine::Texture* placed = p.TextureAt(picture);
    const engine::Vector4 at = p.VectorAt(position);
    const engine::Vector4 size = p.VectorAt(scale);
    const OverlayFrame& frame =
        frames->For(at, size, p.FloatAt(rotation), p.TextureAt(mask), placed);
    engine::Color colour = p.ColorAt(base);
    if (!frame.Shows() && MaskAllows(p.TextureAt(mask), in.uv)) {
      // With _TileX at 4, a uv.x of 0.3 samples the picture at 1.2, in its second repeat.
      const engine::Vector2 tiled{in.uv.x * p.FloatAt(tileX), in.uv.y * p.FloatAt(tileY)};
      colour = Over(colour, engine::SampleTexture(placed, tiled));
    }
    colour = colour * engine::SampleTexture(p.TextureAt(mainTex), in.uv);
    if (std::optional<engine::Vector2> pictureUv = frame.PictureUv(in.uv)) {
      // The overlay may change the colour but not the alpha: where the main texture's alpha is 0,
      // it is still 0 under an opaque overlay.
      const float shape = colour.a;
      colour = Over(colour, engine::SampleTexture(placed, *pictureUv));
      colour.a = shape;
    }
    return colour;
  });
  return shader;
}

}  // namespace wardlux::app
