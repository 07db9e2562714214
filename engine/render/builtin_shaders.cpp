// The built-in shaders' stages.

#include "engine/render/builtin_shaders.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/directional_light.h"
#include "engine/render/texture_sampling.h"

namespace wardlux::engine {
namespace {

// Builds three shaders and hands them to a registry. Each builder declares its properties first
// and keeps the returned numbers; the fragment stages capture these by value and use them to read
// the current values from the ShaderProperties they are given. Two shaders also have a row stage,
// which fills a run of pixels in one call and has to agree with the single-pixel stage. Lighting
// scales red, green and blue but leaves alpha as it was.
Color Scale(const Color& c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// x and y of `st` scale the coordinates, then z and w shift them: uv (0.5, 0.5) with st (2, 2,
// 0.25, 0) gives (1.25, 1). The default (1, 1, 0, 0) changes nothing.
Vector2 TileAndOffset(Vector2 uv, const Vector4& st) {
  return {uv.x * st.x + st.z, uv.y * st.y + st.w};
}

Shader UnlitTexture() {
  Shader shader{std::string(kUnlitTextureShader)};
  const int mainTex = shader.DeclareTexture("_MainTex");
  const int tint = shader.DeclareColor("_Color", Color::White());
  const int tiling = shader.DeclareVector("_MainTex_ST", {1, 1, 0, 0});
  shader.SetFragment([=](const FragmentInput& in, const ShaderProperties& p) {
    const Vector2 uv = TileAndOffset(in.uv, p.VectorAt(tiling));
    return SampleTexture(p.TextureAt(mainTex), uv) * p.ColorAt(tint);
  });
  return shader;
}

Shader LitTexture() {
  Shader shader{std::string(kLitTextureShader)};
  const int mainTex = shader.DeclareTexture("_MainTex");
  const int tint = shader.DeclareColor("_Color", Color::White());
  const int tiling = shader.DeclareVector("_MainTex_ST", {1, 1, 0, 0});
  const int light = shader.DeclareVector("_LightDirection", {0.3f, -0.5f, 0.8f, 0});
  const int ambient = shader.DeclareFloat("_Ambient", 0.35f);
  // Both stages capture this pointer by value, so they work on one light object, which lives as
  // long as either of them.
  auto lighting = std::make_shared<DirectionalLight>();
  shader.SetFragment([=](const FragmentInput& in, const ShaderProperties& p) {
    const float lit = lighting->Reaching(p.VectorAt(light), p.FloatAt(ambient), in.normal);
    const Vector2 uv = TileAndOffset(in.uv, p.VectorAt(tiling));
    const Color base = SampleTexture(p.TextureAt(mainTex), uv) * p.ColorAt(tint);
    return Scale(base, lit);
  });
  shader.SetFragmentRow(
      [=](const FragmentInput* inputs, int count, const ShaderProperties& p, Color* colours) {
        // The properties are the same for the whole row, so they are read once here; only the
        // normal and uv change inside the loops.
        LightReach reach = lighting->For(p.VectorAt(light), p.FloatAt(ambient));
        const Texture* texture = p.TextureAt(mainTex);
        const Color colour = p.ColorAt(tint);
        if (!texture) {
          // Untextured (the avatar's head and legs), the colour is the tint's
          // at every pixel and only the light varies.
          const Color base = Color::White() * colour;
          for (int i = 0; i < count; ++i)
            colours[i] = Scale(base, reach.AtRemembered(inputs[i].normal));
          return;
        }
        const Vector4 st = p.VectorAt(tiling);
        for (int i = 0; i < count; ++i) {
          const float lit = reach.AtRemembered(inputs[i].normal);
          const Color base = SampleTexture(texture, TileAndOffset(inputs[i].uv, st)) * colour;
          colours[i] = Scale(base, lit);
        }
      });
  return shader;
}

Shader UnlitColor() {
  Shader shader{std::string(kUnlitColorShader)};
  const int tint = shader.DeclareColor("_Color", Color::White());
  shader.SetFragment(
      [=](const FragmentInput&, const ShaderProperties& p) { return p.ColorAt(tint); });
  shader.SetFragmentRow(
      [=](const FragmentInput*, int count, const ShaderProperties& p, Color* colours) {
        // No input varies the colour, so one lookup serves the row; a count of 0 writes nothing.
        std::fill(colours, colours + count, p.ColorAt(tint));
      });
  return shader;
}

}  // namespace

// Each call builds new shaders, so two registries do not share a light object.
void RegisterBuiltinShaders(ShaderRegistry& registry) {
  registry.Register(UnlitTexture());
  registry.Register(LitTexture());
  registry.Register(UnlitColor());
}

}  // namespace wardlux::engine
