// Materials, shader declarations, binding, the registry and texture reads.

#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/builtin_shaders.h"
#include "engine/render/shader_registry.h"
#include "engine/render/texture_sampling.h"

namespace wardlux::testing {
namespace {

// Reading a property that was never set is not an error: it gives the zero value of the kind asked
// for, so 0, a null texture or the clear colour, and callers need HasProperty to tell "unset" from
// "set to zero".
TEST(MaterialTest, PropertiesByNameAndKind) {
  engine::Material material("Custom/Anything");
  EXPECT_FALSE(material.HasProperty("_TileX"));
  EXPECT_EQ(material.GetFloat("_TileX"), 0);
  EXPECT_EQ(material.GetTexture("_MaskTex"), nullptr);
  EXPECT_EQ(material.GetColor("_BaseColor"), engine::Color::Clear());

  material.SetFloat("_TileX", 5);
  material.SetVector("_OverlayPosition", {0.5f, 0.5f, 0, 0});
  material.SetColor("_BaseColor", {1, 0.5f, 0.25f, 1});
  engine::TexturePtr mask = engine::Texture::Create(2, 2).Value();
  material.SetTexture("_MaskTex", mask);
  EXPECT_TRUE(material.HasProperty("_TileX"));
  EXPECT_EQ(material.GetFloat("_TileX"), 5);
  EXPECT_EQ(material.GetVector("_OverlayPosition"), (engine::Vector4{0.5f, 0.5f, 0, 0}));
  EXPECT_EQ(material.GetColor("_BaseColor"), (engine::Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(material.GetTexture("_MaskTex"), mask);

  // Colours and vectors read as each other; other kinds read as nothing.
  EXPECT_EQ(material.GetVector("_BaseColor"), (engine::Vector4{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(material.GetFloat("_BaseColor"), 0);
  EXPECT_EQ(material.GetTexture("_TileX"), nullptr);

  // Setting replaces, also with another kind; a texture can be cleared.
  material.SetFloat("_TileX", 1);
  EXPECT_EQ(material.GetFloat("_TileX"), 1);
  material.SetTexture("_MaskTex", nullptr);
  // Setting a null texture keeps the entry, so HasProperty stays true while GetTexture reads null.
  EXPECT_TRUE(material.HasProperty("_MaskTex"));
  EXPECT_EQ(material.GetTexture("_MaskTex"), nullptr);
  // The four are _TileX, _OverlayPosition, _BaseColor and _MaskTex: setting _TileX twice adds no
  // second entry, and the cleared texture still counts.
  EXPECT_EQ(material.Properties().size(), 4u);
}

TEST(MaterialTest, CopiesAreIndependentButShareTextures) {
  auto original = std::make_shared<engine::Material>("Unlit/Texture");
  engine::TexturePtr texture = engine::Texture::Create(1, 1).Value();
  original->SetMainTexture(texture);
  original->SetFloat("_TileX", 5);
  engine::MaterialPtr copy = std::make_shared<engine::Material>(*original);
  // The copy starts with _TileX at 5; writing 1 here must leave the original's 5 alone.
  copy->SetFloat("_TileX", 1);
  EXPECT_EQ(original->GetFloat("_TileX"), 5);
  // This compares pointers, not pixels: both materials hold the same texture object, so a pixel
  // changed through one shows in the other.
  EXPECT_EQ(copy->MainTexture(), texture);
  EXPECT_EQ(copy->ShaderName(), "Unlit/Texture");
}

TEST(ShaderRegistryTest, MaterialsStartWithTheShadersDefaults) {
  engine::ShaderRegistry registry;
  engine::Shader shader("Custom/MaskedColorOrTextureShader");
  shader.DeclareTexture("_MaskTex");
  shader.DeclareFloat("_TileX", 1);
  shader.DeclareColor("_BaseColor", {1, 1, 1, 1});
  // The reference is to the registry's own shader, since the local one has been moved from; its
  // address is compared again after the second Register.
  const engine::Shader& registered = registry.Register(std::move(shader));
  EXPECT_EQ(registry.Find("Custom/MaskedColorOrTextureShader"), &registered);
  EXPECT_EQ(registry.Find("Custom/Other"), nullptr);
  // An unknown name gives a null material, so callers have to check before using the result.
  EXPECT_EQ(registry.CreateMaterial("Custom/Other"), nullptr);

  engine::MaterialPtr material = registry.CreateMaterial("Custom/MaskedColorOrTextureShader");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->ShaderName(), "Custom/MaskedColorOrTextureShader");
  // Reading the base colour and writing it back keeps the default.
  engine::Color base = material->GetColor("_BaseColor");
  material->SetColor("_BaseColor", base);
  EXPECT_EQ(material->GetColor("_BaseColor"), engine::Color::White());
  EXPECT_EQ(material->GetFloat("_TileX"), 1);
  // A texture declared without a value still makes a property on the new material.
  EXPECT_TRUE(material->HasProperty("_MaskTex"));

  // Registering the name again replaces the shader in place.
  engine::Shader replacement("Custom/MaskedColorOrTextureShader");
  replacement.DeclareFloat("_TileX", 3);
  registry.Register(std::move(replacement));
  // The address is unchanged, so a reference taken before the replacement stays valid and now sees
  // the new declarations.
  EXPECT_EQ(registry.Find("Custom/MaskedColorOrTextureShader"), &registered);
  EXPECT_EQ(registry.CreateMaterial("Custom/MaskedColorOrTextureShader")->GetFloat("_TileX"), 3);
}

// Each Declare call returns the slot its property is later read from, and Bind fills those slots
// from the material by name, falling back to the declared default.
TEST(ShaderTest, BindResolvesSlotsWithDefaultsForMissingOrMistypedValues) {
  engine::Shader shader("Test/Bind");
  const int tile = shader.DeclareFloat("_TileX", 1);
  const int position = shader.DeclareVector("_OverlayPosition", {0.5f, 0.5f, 0, 0});
  const int tint = shader.DeclareColor("_Color", {1, 1, 1, 1});
  const int mask = shader.DeclareTexture("_MaskTex");
  EXPECT_EQ(shader.SlotOf("_Color"), tint);
  EXPECT_EQ(shader.SlotOf("_Nothing"), -1);

  engine::Material material("Test/Bind");
  material.SetFloat("_OverlayPosition", 7);  // the wrong kind
  material.SetVector("_Color", {0, 1, 0, 1});
  engine::TexturePtr texture = engine::Texture::Create(1, 1).Value();
  material.SetTexture("_MaskTex", texture);

  engine::ShaderProperties properties;
  shader.Bind(material, properties);
  // The material never sets _TileX, so the slot holds the declared 1.
  EXPECT_EQ(properties.FloatAt(tile), 1);
  EXPECT_EQ(properties.VectorAt(position), (engine::Vector4{0.5f, 0.5f, 0, 0}));
  // A vector is accepted for a colour slot, unlike the float given for the vector slot above.
  EXPECT_EQ(properties.ColorAt(tint), (engine::Color{0, 1, 0, 1}));
  // The slot hands out a raw pointer, so the texture has to outlive the use of the bound
  // properties.
  EXPECT_EQ(properties.TextureAt(mask), texture.get());
  EXPECT_EQ(&properties.GetMaterial(), &material);
}

TEST(TextureSamplingTest, WrapModesAndFilters) {
  // 4 x 1: red values 0, 80, 160, 240.
  engine::TexturePtr texture =
      engine::Texture::FromPixels(
          4, 1, {{0, 0, 0, 255}, {80, 0, 0, 255}, {160, 0, 0, 255}, {240, 0, 0, 255}})
          .Value();
  // The texture is one row high, so v = 0.5 is its centre and only u decides the result; the
  // factor 255 brings red back to the byte values above.
  auto red = [&](float u, engine::TextureFilter filter = engine::TextureFilter::kBilinear) {
    return engine::SampleTexture(texture.get(), {u, 0.5f}, filter).r * 255.0f;
  };
  // Texel centres read the texels; halfway between two reads their mean.
  EXPECT_NEAR(red(0.375f), 80, 0.01f);
  // 0.5 * 4 - 0.5 = 1.5, midway between texels 1 and 2: (80 + 160) / 2 = 120.
  EXPECT_NEAR(red(0.5f), 120, 0.01f);
  // Repeat: 1.375 is 0.375 again, and the left edge mixes with the right.
  EXPECT_NEAR(red(1.375f), 80, 0.01f);
  EXPECT_NEAR(red(0.0f), 120, 0.01f);
  // Point filtering takes the texel that holds the position: 0.9 * 4 = 3.6 lies in texel 3, with
  // no mixing.
  EXPECT_NEAR(red(0.9f, engine::TextureFilter::kPoint), 240, 0.01f);
  texture->SetWrap(engine::TextureWrap::kClamp);
  // The left neighbour is now texel 0 itself instead of texel 3, so the 120 read under repeat
  // becomes 0.
  EXPECT_NEAR(red(0.0f), 0, 0.01f);
  EXPECT_NEAR(red(1.375f), 240, 0.01f);
  EXPECT_NEAR(red(-3.0f, engine::TextureFilter::kPoint), 0, 0.01f);
  // No texture reads as white.
  EXPECT_EQ(engine::SampleTexture(nullptr, {0.5f, 0.5f}), engine::Color::White());
  // Coordinates that are not finite must still give a texel of the texture; which one is left
  // open, and alpha can be checked because it is 255 in all four.
  EXPECT_NEAR(engine::SampleTexture(texture.get(), {NAN, INFINITY}).a, 1, 1e-6f);
}

// A read far outside the texture, on either side, takes the texel the
// texture's own folding gives, for sides of a power of two (folded by
// their low bits) and others alike.
TEST(TextureSamplingTest, ReadsFarOutsideFoldAsTheTextureDoes) {
  for (int width : {4, 3, 256, 585}) {
    std::vector<engine::Color32> pixels;
    // Red wraps past 255 and repeats every 256 texels, so green, x / 3, tells those repeats apart;
    // in the 585 wide texture no two texels are alike and a wrong fold cannot pass by chance.
    for (int x = 0; x < width; ++x)
      pixels.push_back(
          {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(x / 3), 0, 255});
    engine::TexturePtr texture = engine::Texture::FromPixels(width, 1, pixels).Value();
    for (engine::TextureWrap wrap : {engine::TextureWrap::kRepeat, engine::TextureWrap::kClamp}) {
      texture->SetWrap(wrap);
      for (int x = -5 * width - 3; x <= 5 * width + 3; ++x) {
        // Aiming at the texel's centre keeps rounding from tipping the read into a neighbour: for
        // x = -23 and width 4, u is -5.625, and u * 4 = -22.5 lies within texel -23, which repeat
        // folds to 1 and clamp to 0.
        const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
        ASSERT_EQ(engine::SampleTexel(texture.get(), {u, 0.5f}), texture->GetPixel(x, 0))
            << width << " wide, texel " << x;
      }
    }
  }
}

}  // namespace
}  // namespace wardlux::testing
