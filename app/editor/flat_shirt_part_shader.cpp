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
  auto frames = std::make_shared<OverlayFrameCache>();
  shader.SetFragment([=](const engine::FragmentInput& in, const engine::ShaderProperties& p) {
    engine::Color colour = p.ColorAt(base);
    const engine::Vector4 at = p.VectorAt(position);
    const engine::Vector4 size = p.VectorAt(scale);
    const OverlayFrame& frame = frames->For({{at.x, at.y}, {size.x, size.y}, p.FloatAt(rotation)});
    if (frame.Shows()) {
      if (std::optional<engine::Vector2> pictureUv = frame.PictureUv(in.uv))
        colour = Over(colour, engine::SampleTexture(p.TextureAt(picture), *pictureUv));
    } else if (MaskAllows(p.TextureAt(mask), in.uv)) {
      const engine::Vector2 tiled{in.uv.x * p.FloatAt(tileX), in.uv.y * p.FloatAt(tileY)};
      colour = Over(colour, engine::SampleTexture(p.TextureAt(picture), tiled));
    }
    return colour * engine::SampleTexture(p.TextureAt(mainTex), in.uv);
  });
  return shader;
}

}  // namespace wardlux::app
