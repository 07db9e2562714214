// The editor's two shaders on an 8 x 8 render of a quad whose texture
// coordinates run over the whole frame, so that pixel (x, y) shows the
// surface at ((x + 0.5) / 8, (y + 0.5) / 8): the masked and tiled fill, the
// placed and turned overlay, the light, and the flat model's two uses of
// its one picture.

#include <gtest/gtest.h>

#include <functional>

#include "app/editor/editor_shaders.h"
#include "app/editor/overlay_placement.h"
#include "app/editor/part_shader_properties.h"
#include "engine/render/depth_buffer.h"
#include "engine/render/framebuffer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_rasterizer.h"
#include "engine/render/shader_registry.h"
#include "tests/support/fragment_rows.h"
#include "tests/support/pixel_map.h"

namespace wardlux::testing {
namespace {

namespace ps = app::part_shader;

// Columns 0 and 1 of the mask let the fill in, but for texel (1, 3), whose
// red is 127, just under one half.
engine::TexturePtr Mask() {
  engine::TexturePtr mask = engine::Texture::Create(4, 4, {0, 255, 255, 255}).Value();
  for (int y = 0; y < 4; ++y) {
    mask->SetPixel(0, y, {255, 0, 0, 255});
    mask->SetPixel(1, y, {y == 3 ? std::uint8_t{127} : std::uint8_t{255}, 0, 0, 255});
  }
  return mask;
}

// Columns 0 and 1 blue, 2 and 3 green.
engine::TexturePtr Stripes() {
  engine::TexturePtr stripes = engine::Texture::Create(4, 4, kBlue).Value();
  for (int y = 0; y < 4; ++y) {
    stripes->SetPixel(2, y, kGreen);
    stripes->SetPixel(3, y, kGreen);
  }
  return stripes;
}

const Palette kColours = {
    {'W', kWhite}, {'B', kBlue}, {'G', kGreen}, {'K', kBlack}, {'k', {0, 0, 0, 0}}};

class PartShaders : public ::testing::Test {
 protected:
  void SetUp() override { app::RegisterEditorShaders(registry); }

  engine::MaterialPtr Part() {
    engine::MaterialPtr material = registry.CreateMaterial(app::kMaskedColorOrTextureShader);
    EXPECT_TRUE(material);
    // Full light, so colours come out as they are.
    material->SetFloat(ps::kAmbient, 1);
    return material;
  }

  void Render(const engine::Material& material) {
    frame = engine::Framebuffer(8, 8, {0, 0, 0, 0});
    depth.Resize(8, 8);
    depth.Clear();
    const engine::Shader* shader = registry.Find(material.ShaderName());
    ASSERT_TRUE(shader);
    shader->Bind(material, properties);
    // With no projection the clip space is the world: the quad covers it.
    rasterizer.Draw(*quad, engine::Matrix4x4::TRS({0, 0, 0.5f}, {}, engine::Vector3::One()),
                    engine::Matrix4x4::Identity(), *shader, properties, engine::CullMode::kOff,
                    frame, depth, {0, 0, 8, 8});
  }

  engine::ShaderRegistry registry;
  engine::MeshPtr quad = engine::Mesh::Quad({2, 2});
  engine::ShaderProperties properties;
  engine::MeshRasterizer rasterizer;
  engine::Framebuffer frame{8, 8};
  engine::DepthBuffer depth;
};

TEST_F(PartShaders, BothShadersDeclareWhatTheEditorWrites) {
  for (std::string_view name : {ps::kMaskTex, ps::kUseTexture, ps::kOverlayTex, ps::kTileX,
                                ps::kTileY, ps::kAdditionalOverlayTex, ps::kOverlayPosition,
                                ps::kOverlayScale, ps::kOverlayRotation, ps::kBaseColor}) {
    EXPECT_GE(registry.Find(app::kMaskedColorOrTextureShader)->SlotOf(name), 0) << name;
  }
  for (std::string_view name : {ps::kOverlayTex, ps::kTileX, ps::kTileY, ps::kOverlayPosition,
                                ps::kOverlayScale, ps::kOverlayRotation}) {
    EXPECT_GE(registry.Find(app::kFlatShirtPartShader)->SlotOf(name), 0) << name;
  }
}

TEST_F(PartShaders, TheFillIsTiledInsideTheMaskAndTheOverlayLiesWherePlaced) {
  struct Case {
    const char* name;
    float degrees;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // Half the width about (0.75, 0.5), and as high as the 5 x 2 picture
      // makes it: columns 4 to 7, rows 3 and 4.
      {"Upright",
       0,
       {"BBWWWWWW", "BBWWWWWW", "BBGGWWWW", "BBGGKKKK", "BBGGKKKK", "BBGGWWWW", "BBGGWWWW",
        "BBGGWWWW"}},
      // Turned a quarter, it stands upright: columns 5 and 6, rows 2 to 5.
      {"Turned",
       90,
       {"BBWWWWWW", "BBWWWWWW", "BBGGWKKW", "BBGGWKKW", "BBGGWKKW", "BBGGWKKW", "BBGGWWWW",
        "BBGGWWWW"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MaterialPtr material = Part();
    material->SetTexture(ps::kMaskTex, Mask());
    material->SetTexture(ps::kOverlayTex, Stripes());
    material->SetFloat(ps::kTileX, 2);
    material->SetFloat(ps::kTileY, 2);
    material->SetTexture(ps::kAdditionalOverlayTex, engine::Texture::Create(5, 2, kBlack).Value());
    material->SetVector(ps::kOverlayPosition, {0.75f, 0.5f, 0, 0});
    material->SetVector(ps::kOverlayScale, {0.5f, 0.2f, 0, 0});
    material->SetFloat(ps::kOverlayRotation, c.degrees);
    Render(*material);
    EXPECT_TRUE(PixelsMatch(frame, c.rows, kColours));
  }
}

// The placement's height is measured against a phone's tall screen; the
// picture keeps its own shape instead, in the surface's pixels, here 16 x 8:
// a square picture a quarter of the width wide is half the height high,
// whatever the height the placement says, and a picture twice as wide as
// high, turned a quarter, stands as a square's height and half its width.
TEST_F(PartShaders, TheOverlayKeepsThePicturesShapeOnTheSurface) {
  struct Case {
    const char* name;
    int pictureWidth;
    float centreX;
    float height;
    float degrees;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> square = {"WWWWWWWW", "WWWWWWWW", "WWWKKWWW", "WWWKKWWW",
                                           "WWWKKWWW", "WWWKKWWW", "WWWWWWWW", "WWWWWWWW"};
  const std::vector<std::string> standing = {"WWWWWWWW", "WWWWWWWW", "WWWWKWWW", "WWWWKWWW",
                                             "WWWWKWWW", "WWWWKWWW", "WWWWWWWW", "WWWWWWWW"};
  const Case cases[] = {
      {"Low", 1, 0.5f, 0.05f, 0, square},
      {"High", 1, 0.5f, 0.9f, 0, square},
      {"WideTurned", 2, 0.5f + 1.0f / 32, 0.2f, 90, standing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::MaterialPtr material = Part();
    material->SetTexture(ps::kMaskTex, engine::Texture::Create(16, 8, {0, 0, 0, 255}).Value());
    material->SetTexture(ps::kAdditionalOverlayTex,
                         engine::Texture::Create(c.pictureWidth, 1, kBlack).Value());
    material->SetVector(ps::kOverlayPosition, {c.centreX, 0.5f, 0, 0});
    material->SetVector(ps::kOverlayScale, {0.25f, c.height, 0, 0});
    material->SetFloat(ps::kOverlayRotation, c.degrees);
    Render(*material);
    EXPECT_TRUE(PixelsMatch(frame, c.rows, kColours));
  }
}

TEST_F(PartShaders, WithoutAPlacementOrATextureOnlyTheBaseShows) {
  engine::MaterialPtr material = Part();
  material->SetTexture(ps::kMaskTex, Mask());
  // A transparent fill, as a part selected before any swatch has.
  material->SetTexture(ps::kOverlayTex, engine::Texture::Create(1, 1, {0, 0, 0, 0}).Value());
  material->SetTexture(ps::kAdditionalOverlayTex, engine::Texture::Create(1, 1, kBlack).Value());
  Render(*material);
  EXPECT_TRUE(PixelsMatch(frame, std::vector<std::string>(8, "WWWWWWWW"), kColours));

  material->SetTexture(ps::kOverlayTex, Stripes());
  material->SetFloat(ps::kUseTexture, 0);
  Render(*material);
  EXPECT_TRUE(PixelsMatch(frame, std::vector<std::string>(8, "WWWWWWWW"), kColours));
}

TEST_F(PartShaders, ThePartIsLitByTheShadersLight) {
  engine::MaterialPtr material = registry.CreateMaterial(app::kMaskedColorOrTextureShader);
  Render(*material);
  // The quad faces the default light's way in part: 0.35 of ambient and
  // 0.65 of its cosine, 0.808.
  EXPECT_NEAR(frame.GetPixel(4, 4).r, 223, 1);
  EXPECT_EQ(frame.GetPixel(4, 4).a, 255);
}

// The part shader colours a row at a time, working out once what stays
// the same across it; each row must be its pixels one by one.
TEST_F(PartShaders, ThePartShadersRowsAreItsPixelsOneByOne) {
  struct Case {
    const char* name;
    std::function<void(engine::Material&)> set;
  };
  const Case cases[] = {
      {"the blank part", [](engine::Material&) {}},
      {"a colour inside the mask",
       [](engine::Material& m) {
         m.SetTexture(ps::kMaskTex, Mask());
         m.SetTexture(ps::kOverlayTex, engine::Texture::Create(1, 1, {220, 30, 60, 255}).Value());
       }},
      {"a see-through colour over a tinted base",
       [](engine::Material& m) {
         m.SetColor(ps::kBaseColor, {0.5f, 0.7f, 0.9f, 1});
         m.SetTexture(ps::kOverlayTex, engine::Texture::Create(1, 1, {0, 200, 0, 100}).Value());
       }},
      {"a fabric tiled inside the mask",
       [](engine::Material& m) {
         m.SetTexture(ps::kMaskTex, Mask());
         m.SetTexture(ps::kOverlayTex, Stripes());
         m.SetFloat(ps::kTileX, 3);
         m.SetFloat(ps::kTileY, 2.5f);
       }},
      {"a fabric inside a mask as large as a template's",
       [](engine::Material& m) {
         // The left half lets the fill in, but for texel (20, 40), so that
         // rows lie wholly inside, wholly outside, across, or over that
         // one texel (v = 0.84375 runs through its middle).
         engine::TexturePtr mask = engine::Texture::Create(64, 48, {0, 0, 0, 255}).Value();
         for (int y = 0; y < 48; ++y)
           for (int x = 0; x < 32; ++x)
             mask->SetPixel(x, y,
                            {x == 20 && y == 40 ? std::uint8_t{0} : std::uint8_t{255}, 0, 0, 255});
         m.SetTexture(ps::kMaskTex, mask);
         m.SetTexture(ps::kOverlayTex, Stripes());
         m.SetFloat(ps::kTileX, 5);
         m.SetFloat(ps::kTileY, 5);
       }},
      {"the fill switched off",
       [](engine::Material& m) {
         m.SetTexture(ps::kOverlayTex, Stripes());
         m.SetFloat(ps::kUseTexture, 0);
       }},
      {"a turned sticker over a colour, in a dim light",
       [](engine::Material& m) {
         m.SetTexture(ps::kMaskTex, Mask());
         m.SetTexture(ps::kOverlayTex, engine::Texture::Create(1, 1, {220, 30, 60, 255}).Value());
         m.SetTexture(ps::kAdditionalOverlayTex, Stripes());
         m.SetVector(ps::kOverlayPosition, {0.4f, 0.6f, 0, 0});
         m.SetVector(ps::kOverlayScale, {0.5f, 0.3f, 0, 0});
         m.SetFloat(ps::kOverlayRotation, 30);
         m.SetFloat(ps::kAmbient, 0.2f);
         m.SetVector(ps::kLightDirection, {0.5f, 0.1f, 0.9f, 0});
       }},
  };
  const engine::Shader* shader = registry.Find(app::kMaskedColorOrTextureShader);
  ASSERT_TRUE(shader);
  for (const Case& c : cases) {
    engine::MaterialPtr material = registry.CreateMaterial(app::kMaskedColorOrTextureShader);
    c.set(*material);
    shader->Bind(*material, properties);
    ExpectRowMatchesPixels(*shader, properties, c.name);
  }
}

// A row the part shader takes to pass beside the overlay must have no
// point on it; and rows that do pass beside it are told so.
TEST(OverlayRows, ARowSaidToMissTheOverlayHasNoPointOnIt) {
  app::OverlayPlacement placement;
  placement.centre = {0.45f, 0.55f};
  placement.size = {0.3f, 0.3f};
  placement.degrees = 35;
  placement.surfacePixels = {585, 559};
  const app::OverlayFrame frame(placement);
  int missing = 0;
  for (int i = 0; i < 40; ++i) {
    for (int j = 0; j < 40; ++j) {
      // Stretches of every slant from points all over the surface.
      const engine::Vector2 from{i / 39.0f, j / 39.0f};
      const engine::Vector2 to{from.x + 0.02f * static_cast<float>((i * 7 + j) % 11 - 5),
                               from.y + 0.02f * static_cast<float>((i + j * 5) % 9 - 4)};
      if (!frame.MissesAlong(from, to))
        continue;
      ++missing;
      for (int k = 0; k <= 50; ++k) {
        const float t = static_cast<float>(k) / 50.0f;
        ASSERT_FALSE(frame.PictureUv(from + (to - from) * t).has_value())
            << "from (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ")";
      }
    }
  }
  EXPECT_GT(missing, 400);
  EXPECT_LT(missing, 1500);
}

TEST_F(PartShaders, TheFlatShaderTilesItsPictureUntilItIsPlaced) {
  engine::MaterialPtr material = registry.CreateMaterial(app::kFlatShirtPartShader);
  material->SetTexture(ps::kMaskTex, Mask());
  material->SetTexture(ps::kOverlayTex, Stripes());
  material->SetFloat(ps::kTileX, 2);
  material->SetFloat(ps::kTileY, 2);
  Render(*material);
  EXPECT_TRUE(PixelsMatch(frame,
                          {"BBWWWWWW", "BBWWWWWW", "BBGGWWWW", "BBGGWWWW", "BBGGWWWW", "BBGGWWWW",
                           "BBGGWWWW", "BBGGWWWW"},
                          kColours));
  // Placed, the picture is drawn once where it lies, mask or no mask.
  material->SetVector(ps::kOverlayPosition, {0.5f, 0.5f, 0, 0});
  material->SetVector(ps::kOverlayScale, {0.5f, 0.5f, 0, 0});
  Render(*material);
  EXPECT_TRUE(PixelsMatch(frame,
                          {"WWWWWWWW", "WWWWWWWW", "WWBBGGWW", "WWBBGGWW", "WWBBGGWW", "WWBBGGWW",
                           "WWWWWWWW", "WWWWWWWW"},
                          kColours));
}

TEST_F(PartShaders, TheFlatPartsOwnPictureShapesIt) {
  engine::MaterialPtr material = registry.CreateMaterial(app::kFlatShirtPartShader);
  engine::TexturePtr shape = engine::Texture::Create(8, 1, {0, 0, 0, 0}).Value();
  for (int x = 0; x < 4; ++x)
    shape->SetPixel(x, 0, kWhite);
  material->SetMainTexture(shape);
  material->SetTexture(ps::kOverlayTex, engine::Texture::Create(1, 1, kGreen).Value());
  Render(*material);
  EXPECT_TRUE(PixelsMatch(frame, std::vector<std::string>(8, "GGGGkkkk"), kColours));
}

// A sticker lies over the print: the part's own picture (here grey, and
// see-through in its right half) shades the fill but not the overlay,
// though its see-through texels stay undrawn under the overlay too.
TEST_F(PartShaders, AnOverlayOnTheFlatPartLiesOverItsOwnPicture) {
  engine::MaterialPtr material = registry.CreateMaterial(app::kFlatShirtPartShader);
  engine::TexturePtr shape = engine::Texture::Create(8, 1, {0, 0, 0, 0}).Value();
  for (int x = 0; x < 4; ++x)
    shape->SetPixel(x, 0, {128, 128, 128, 255});
  material->SetMainTexture(shape);
  material->SetTexture(ps::kOverlayTex, engine::Texture::Create(1, 1, kGreen).Value());
  material->SetVector(ps::kOverlayPosition, {0.5f, 0.5f, 0, 0});
  material->SetVector(ps::kOverlayScale, {0.5f, 0.5f, 0, 0});
  Render(*material);
  const Palette colours = {{'G', kGreen}, {'g', {128, 128, 128, 255}}, {'k', {0, 0, 0, 0}}};
  EXPECT_TRUE(PixelsMatch(frame,
                          {"ggggkkkk", "ggggkkkk", "ggGGkkkk", "ggGGkkkk", "ggGGkkkk", "ggGGkkkk",
                           "ggggkkkk", "ggggkkkk"},
                          colours));
}

}  // namespace
}  // namespace wardlux::testing
