#include "app/editor/masked_color_or_texture_shader.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/editor/overlay_placement.h"
#include "app/editor/part_shader_properties.h"
#include "app/editor/surface_colour.h"
#include "engine/render/directional_light.h"
#include "engine/render/texture_sampling.h"

namespace wardlux::app {

engine::Shader MaskedColorOrTextureShader() {
  using namespace part_shader;
  engine::Shader shader{std::string(kMaskedColorOrTextureShader)};
  const int mask = shader.DeclareTexture(std::string(kMaskTex));
  const int useTexture = shader.DeclareFloat(std::string(kUseTexture), 1);
  const int fill = shader.DeclareTexture(std::string(kOverlayTex));
  const int tileX = shader.DeclareFloat(std::string(kTileX), 1);
  const int tileY = shader.DeclareFloat(std::string(kTileY), 1);
  const int overlay = shader.DeclareTexture(std::string(kAdditionalOverlayTex));
  const int position = shader.DeclareVector(std::string(kOverlayPosition), {0.5f, 0.5f, 0, 0});
  const int scale = shader.DeclareVector(std::string(kOverlayScale), {0, 0, 0, 0});
  const int rotation = shader.DeclareFloat(std::string(kOverlayRotation), 0);
  const int base = shader.DeclareColor(std::string(kBaseColor), engine::Color::White());
  const int light = shader.DeclareVector(std::string(kLightDirection), {0.3f, -0.5f, 0.8f, 0});
  const int ambient = shader.DeclareFloat(std::string(kAmbient), 0.35f);
  auto frames = std::make_shared<OverlayFrameCache>();
  auto lighting = std::make_shared<engine::DirectionalLight>();
  shader.SetFragment([=](const engine::FragmentInput& in, const engine::ShaderProperties& p) {
    const engine::Color baseColor = p.ColorAt(base);
    engine::Color colour = baseColor;
    if (p.FloatAt(useTexture) >= 0.5f && MaskAllows(p.TextureAt(mask), in.uv)) {
      const engine::Vector2 tiled{in.uv.x * p.FloatAt(tileX), in.uv.y * p.FloatAt(tileY)};
      colour = Over(baseColor, engine::SampleTexture(p.TextureAt(fill), tiled));
    }
    if (const engine::Texture* picture = p.TextureAt(overlay)) {
      const engine::Vector4 at = p.VectorAt(position);
      const engine::Vector4 size = p.VectorAt(scale);
      const OverlayFrame& frame =
          frames->For(at, size, p.FloatAt(rotation), p.TextureAt(mask), picture);
      if (std::optional<engine::Vector2> pictureUv = frame.PictureUv(in.uv))
        colour = Over(colour, engine::SampleTexture(picture, *pictureUv));
    }
    const float lit = lighting->Reaching(p.VectorAt(light), p.FloatAt(ambient), in.normal);
    return engine::Color{colour.r * lit, colour.g * lit, colour.b * lit, 1};
  });
  return shader;
}

}  // namespace wardlux::app
