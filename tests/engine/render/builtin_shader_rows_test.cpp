// The built-in shaders' row functions give the colours their per-pixel
// functions give, for the materials the app draws with.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/builtin_shaders.h"
#include "engine/render/shader_registry.h"
#include "tests/support/fragment_rows.h"
#include "tests/support/pixel_map.h"

namespace wardlux::testing {
namespace {

// Each case fills a new material through its own function, binds it, and hands the shader and the
// bound properties to ExpectRowMatchesPixels. A RowCase sets only the values it is about; the rest
// stay as CreateMaterial leaves them. Checks() builds a new texture at every call, so the clamping
// one case sets on its texture cannot reach the other cases.
engine::TexturePtr Checks() {
  engine::TexturePtr checks = engine::Texture::Create(4, 4, kBlue).Value();
  // Row y starts at x = y % 2, so the cells where x + y is even, such as (0, 0) and (1, 1), are
  // overwritten and the other eight keep what Create gave them.
  for (int y = 0; y < 4; ++y)
    for (int x = (y % 2); x < 4; x += 2)
      checks->SetPixel(x, y, {200, 40, 10, 128});
  return checks;
}

struct RowCase {
  const char* name;
  std::string_view shader;
  std::function<void(engine::Material&)> set;
};

TEST(BuiltinShaderRows, EachRowIsItsPixelsOneByOne) {
  const RowCase cases[] = {
      {"lit, untextured, tinted", engine::kLitTextureShader,
       [](engine::Material& m) {
         m.SetColor("_Color", {0.96f, 0.8f, 0.26f, 1});
       }},
      {"lit, textured, tiled and offset", engine::kLitTextureShader,
       [](engine::Material& m) {
         m.SetMainTexture(Checks());
         m.SetVector("_MainTex_ST", {2, 3, 0.1f, 0.2f});
         m.SetColor("_Color", {0.5f, 1, 0.75f, 0.9f});
       }},
      {"lit, textured, clamped, another light", engine::kLitTextureShader,
       [](engine::Material& m) {
         engine::TexturePtr texture = Checks();
         texture->SetWrap(engine::TextureWrap::kClamp);
         m.SetMainTexture(texture);
         m.SetVector("_LightDirection", {-1, 0.2f, 0.1f, 0});
         m.SetFloat("_Ambient", 1.5f);
       }},
      {"unlit colour, see-through", engine::kUnlitColorShader,
       [](engine::Material& m) {
         m.SetColor("_Color", {0.12f, 0.08f, 0.22f, 0.55f});
       }},
      {"unlit texture", engine::kUnlitTextureShader,
       [](engine::Material& m) { m.SetMainTexture(Checks()); }},
  };
  engine::ShaderRegistry registry;
  engine::RegisterBuiltinShaders(registry);
  for (const RowCase& c : cases) {
    engine::MaterialPtr material = registry.CreateMaterial(c.shader);
    // A null material ends the whole test here, before it is dereferenced, so the cases after it
    // do not run.
    ASSERT_TRUE(material) << c.name;
    // Comes before Bind, so that the bound properties carry the case's values.
    c.set(*material);
    const engine::Shader* shader = registry.Find(material->ShaderName());
    ASSERT_TRUE(shader) << c.name;
    engine::ShaderProperties properties;
    shader->Bind(*material, properties);
    ExpectRowMatchesPixels(*shader, properties, c.name);
  }
}

}  // namespace
}  // namespace wardlux::testing
