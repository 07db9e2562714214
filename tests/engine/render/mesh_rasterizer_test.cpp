// The 3D pass: depth, culling, perspective-correct interpolation, near-plane
// clipping and the built-in shaders on small framebuffers.

#include "engine/render/mesh_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/builtin_shaders.h"
#include "engine/render/shader_registry.h"
#include "tests/support/pixel_map.h"

namespace wardlux::testing {
namespace {

constexpr float kFieldOfView = 60;
constexpr float kNear = 0.3f;
constexpr float kFar = 100;

// A camera at the origin looking along +z, projecting z from the near plane
// (0) to the far plane (1), as the engine's cameras do.
engine::Matrix4x4 Perspective(float aspect) {
  const float f = 1.0f / std::tan(kFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
  engine::Matrix4x4 m;
  m.m[0][0] = f / aspect;
  m.m[1][1] = f;
  m.m[2][2] = kFar / (kFar - kNear);
  m.m[2][3] = -kNear * kFar / (kFar - kNear);
  m.m[3][2] = 1;
  return m;
}

// The direction from the camera through the centre of pixel (x, y).
engine::Vector3 PixelRay(int x, int y, int width, int height) {
  const float f = 1.0f / std::tan(kFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const float nx = (x + 0.5f) / width * 2 - 1;
  const float ny = (y + 0.5f) / height * 2 - 1;
  return {nx * aspect / f, ny / f, 1};
}

class MeshRasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterBuiltinShaders(registry_);
    engine::Shader uvShader("Test/Uv");
    uvShader.SetFragment([](const engine::FragmentInput& in, const engine::ShaderProperties&) {
      return engine::Color(in.uv.x, in.uv.y, 0, 1);
    });
    registry_.Register(std::move(uvShader));
    Resize(32, 32);
  }

  void Resize(int width, int height) {
    color_ = engine::Framebuffer(width, height, kBlack);
    depth_.Resize(width, height);
    depth_.Clear();
  }

  engine::MaterialPtr Solid(engine::Color color) {
    engine::MaterialPtr material = registry_.CreateMaterial(engine::kUnlitColorShader);
    material->SetColor("_Color", color);
    return material;
  }

  engine::MeshDrawStats Draw(const engine::Mesh& mesh, const engine::Matrix4x4& objectToWorld,
                             const engine::Material& material) {
    const engine::Shader* shader = registry_.Find(material.ShaderName());
    EXPECT_NE(shader, nullptr);
    shader->Bind(material, properties_);
    const float aspect = static_cast<float>(color_.Width()) / static_cast<float>(color_.Height());
    return rasterizer_.Draw(mesh, objectToWorld, Perspective(aspect), *shader, properties_,
                            material.Culling(), color_, depth_,
                            {0, 0, color_.Width(), color_.Height()});
  }

  int CountPixels(engine::Color32 color) const {
    int count = 0;
    for (engine::Color32 pixel : color_.Pixels())
      count += pixel == color;
    return count;
  }

  engine::ShaderRegistry registry_;
  engine::ShaderProperties properties_;
  engine::MeshRasterizer rasterizer_;
  engine::Framebuffer color_;
  engine::DepthBuffer depth_;
};

engine::Matrix4x4 At(engine::Vector3 position, engine::Quaternion rotation = {},
                     engine::Vector3 scale = engine::Vector3::One()) {
  return engine::Matrix4x4::TRS(position, rotation, scale);
}

TEST_F(MeshRasterizerTest, NearerBoxHidesTheFartherInEitherOrder) {
  engine::MeshPtr box = engine::Mesh::Box();
  engine::MaterialPtr red = Solid({1, 0, 0, 1});
  engine::MaterialPtr green = Solid({0, 1, 0, 1});
  for (bool nearFirst : {true, false}) {
    Resize(32, 32);
    if (nearFirst)
      Draw(*box, At({0, 0, 4}), *red);
    Draw(*box, At({0, 0, 6}, {}, {6, 6, 1}), *green);
    if (!nearFirst)
      Draw(*box, At({0, 0, 4}), *red);
    EXPECT_EQ(color_.GetPixel(16, 16), (engine::Color32{255, 0, 0, 255})) << nearFirst;
    // The farther box is larger on screen, so it shows around the nearer.
    EXPECT_EQ(color_.GetPixel(16, 3), (engine::Color32{0, 255, 0, 255})) << nearFirst;
    EXPECT_GT(depth_.At(16, 3), depth_.At(16, 16));
  }
}

// A clear resets only what the draws since the last one wrote; what it
// leaves must still read as cleared, so that a second camera's pass, or
// the next frame's, is not hidden by the first one's depths.
TEST_F(MeshRasterizerTest, AClearForgetsEveryDepthTheDrawsWrote) {
  engine::MeshPtr box = engine::Mesh::Box();
  engine::MaterialPtr red = Solid({1, 0, 0, 1});
  engine::MaterialPtr green = Solid({0, 1, 0, 1});
  // Near boxes in two corners, so the written box is wider than either.
  Draw(*box, At({-1.2f, -1.2f, 3}), *red);
  Draw(*box, At({1.2f, 1.2f, 3}), *red);
  depth_.Clear();
  for (int y = 0; y < depth_.Height(); ++y) {
    for (int x = 0; x < depth_.Width(); ++x)
      ASSERT_EQ(depth_.At(x, y), 1.0f) << x << ", " << y;
  }
  // A far wall behind where they stood is drawn everywhere it shows.
  Draw(*box, At({0, 0, 20}, {}, {40, 40, 1}), *green);
  EXPECT_EQ(CountPixels({0, 255, 0, 255}), 32 * 32);
  // A clear to another depth, and a change of size, reset every depth.
  depth_.Clear(0.5f);
  EXPECT_EQ(depth_.At(0, 0), 0.5f);
  EXPECT_EQ(depth_.At(31, 31), 0.5f);
  depth_.Resize(40, 24);
  depth_.Clear(0.5f);
  for (int y = 0; y < depth_.Height(); ++y) {
    for (int x = 0; x < depth_.Width(); ++x)
      ASSERT_EQ(depth_.At(x, y), 0.5f) << x << ", " << y;
  }
}

// Writes marked row by row, each row's widened by later marks, and marks
// reaching past the buffer, are all undone by the next clear.
TEST(DepthBufferTest, AClearResetsEveryRowsMarkedWrites) {
  engine::DepthBuffer depth;
  depth.Resize(10, 6);
  depth.Clear();
  auto write = [&](int y, int x0, int x1) {
    for (int x = std::max(x0, 0); x < std::min(x1, 10); ++x)
      depth.Row(y)[x] = 0.25f;
    depth.MarkRowWritten(y, x0, x1);
  };
  write(1, 2, 4);
  write(1, 7, 9);
  write(4, -3, 3);
  write(5, 8, 14);
  for (int x = 3; x < 6; ++x)
    depth.Row(2)[x] = 0.5f;
  depth.MarkWritten(3, 6, 2, 3);
  depth.Clear();
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x)
      ASSERT_EQ(depth.At(x, y), 1.0f) << x << ", " << y;
  }
  // Once cleared, what was marked before is not cleared again: a write
  // left unmarked shows that the clear keeps to what is marked.
  depth.Row(3)[0] = 0.75f;
  depth.Clear();
  EXPECT_EQ(depth.At(0, 3), 0.75f);
}

TEST_F(MeshRasterizerTest, BackFacesAreCulledByDefault) {
  engine::MeshPtr quad = engine::Mesh::Quad({2, 2});
  engine::MaterialPtr white = Solid({1, 1, 1, 1});
  // The quad faces -z, towards the camera.
  engine::MeshDrawStats facing = Draw(*quad, At({0, 0, 3}), *white);
  EXPECT_EQ(facing.trianglesDrawn, 2u);
  EXPECT_GT(CountPixels({255, 255, 255, 255}), 100);

  struct Case {
    engine::Quaternion rotation;
    engine::CullMode cull;
    bool drawn;
  };
  const engine::Quaternion turned = engine::Quaternion::AngleAxis(180, {0, 1, 0});
  const Case cases[] = {
      {{}, engine::CullMode::kBack, true},      {{}, engine::CullMode::kFront, false},
      {{}, engine::CullMode::kOff, true},       {turned, engine::CullMode::kBack, false},
      {turned, engine::CullMode::kFront, true}, {turned, engine::CullMode::kOff, true},
  };
  for (const Case& c : cases) {
    Resize(32, 32);
    white->SetCulling(c.cull);
    engine::MeshDrawStats stats = Draw(*quad, At({0, 0, 3}, c.rotation), *white);
    EXPECT_EQ(stats.trianglesDrawn, c.drawn ? 2u : 0u);
    EXPECT_EQ(stats.trianglesCulled, c.drawn ? 0u : 2u);
    EXPECT_EQ(CountPixels({255, 255, 255, 255}) > 0, c.drawn);
  }
}

TEST_F(MeshRasterizerTest, TextureCoordinatesArePerspectiveCorrect) {
  // A 2 x 2 quad turned 60 degrees about y, 3 units away: its far side is
  // much smaller on screen, where affine interpolation would be far off.
  Resize(64, 64);
  engine::MeshPtr quad = engine::Mesh::Quad({2, 2});
  engine::MaterialPtr uv = std::make_shared<engine::Material>("Test/Uv");
  const engine::Quaternion rotation = engine::Quaternion::AngleAxis(60, {0, 1, 0});
  const engine::Vector3 centre{0, 0, 3};
  Draw(*quad, At(centre, rotation), *uv);

  const engine::Vector3 normal = rotation * engine::Vector3{0, 0, -1};
  const engine::Vector3 right = rotation * engine::Vector3{1, 0, 0};
  const engine::Vector3 up = rotation * engine::Vector3{0, 1, 0};
  auto expectedUv = [&](int x, int y) {
    const engine::Vector3 d = PixelRay(x, y, 64, 64);
    const float t = engine::Vector3::Dot(normal, centre) / engine::Vector3::Dot(normal, d);
    const engine::Vector3 local = d * t - centre;
    return engine::Vector2{engine::Vector3::Dot(local, right) / 2 + 0.5f,
                           engine::Vector3::Dot(local, up) / 2 + 0.5f};
  };
  int checked = 0;
  for (int x = 1; x < 64; x += 2) {
    const int y = 30;
    const engine::Vector2 want = expectedUv(x, y);
    if (want.x < 0.02f || want.x > 0.98f)
      continue;
    engine::Color32 got = color_.GetPixel(x, y);
    EXPECT_NEAR(got.r / 255.0f, want.x, 2.5f / 255) << "x " << x;
    EXPECT_NEAR(got.g / 255.0f, want.y, 2.5f / 255) << "x " << x;
    ++checked;
  }
  EXPECT_GE(checked, 6);

  // The test discriminates: halfway across the quad's screen extent the
  // true u is well away from 0.5.
  int left = 64, rightmost = -1;
  for (int x = 0; x < 64; ++x) {
    if (color_.GetPixel(x, 30) != kBlack) {
      left = std::min(left, x);
      rightmost = std::max(rightmost, x);
    }
  }
  ASSERT_LT(left, rightmost);
  const int middle = (left + rightmost) / 2;
  EXPECT_GT(std::fabs(expectedUv(middle, 30).x - 0.5f), 0.1f);
  EXPECT_NEAR(color_.GetPixel(middle, 30).r / 255.0f, expectedUv(middle, 30).x, 2.5f / 255);
}

TEST_F(MeshRasterizerTest, BoxWithTheTextureShaderShowsItsFrontFace) {
  // A 4 x 4 texture of four 2 x 2 blocks: red, green at the bottom; blue,
  // white on top. Blocks keep bilinear reads near their middles pure.
  const engine::Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
      white{255, 255, 255, 255};
  std::vector<engine::Color32> texels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      texels.push_back(y < 2 ? (x < 2 ? red : green) : (x < 2 ? blue : white));
  }
  engine::MaterialPtr material = registry_.CreateMaterial(engine::kUnlitTextureShader);
  ASSERT_TRUE(material);
  material->SetMainTexture(engine::Texture::FromPixels(4, 4, texels).Value());
  Resize(64, 64);
  Draw(*engine::Mesh::Box({2, 2, 2}), At({0, 0, 4}), *material);
  // The front face, 3 units away, spans pixels 14 to 50; its quarter points
  // fall near pixels 23 and 41.
  EXPECT_TRUE(ColorNear(color_.GetPixel(23, 23), red, 1));
  EXPECT_TRUE(ColorNear(color_.GetPixel(41, 23), green, 1));
  EXPECT_TRUE(ColorNear(color_.GetPixel(23, 41), blue, 1));
  EXPECT_TRUE(ColorNear(color_.GetPixel(41, 41), white, 1));
  EXPECT_EQ(color_.GetPixel(2, 2), kBlack);
  EXPECT_EQ(color_.GetPixel(12, 32), kBlack);
  EXPECT_NE(color_.GetPixel(15, 32), kBlack);

  // Tinted and lit: a face turned to the light is brighter than one
  // turned away.
  engine::MaterialPtr lit = registry_.CreateMaterial(engine::kLitTextureShader);
  lit->SetColor("_Color", {1, 1, 1, 1});
  lit->SetVector("_LightDirection", {0, 0, 1, 0});
  Resize(64, 64);
  Draw(*engine::Mesh::Box({2, 2, 2}), At({0, 0, 4}), *lit);
  const int facingLight = color_.GetPixel(32, 32).r;
  lit->SetVector("_LightDirection", {0, 0, -1, 0});
  Resize(64, 64);
  Draw(*engine::Mesh::Box({2, 2, 2}), At({0, 0, 4}), *lit);
  EXPECT_EQ(facingLight, 255);
  EXPECT_NEAR(color_.GetPixel(32, 32).r, 0.35f * 255, 1.5f);
}

TEST_F(MeshRasterizerTest, GeometryThroughTheNearPlaneIsCutNotDropped) {
  // A floor from behind the camera far into the distance.
  engine::MeshPtr floor = engine::Mesh::Quad({40, 40});
  engine::MaterialPtr white = Solid({1, 1, 1, 1});
  white->SetCulling(engine::CullMode::kOff);
  engine::MeshDrawStats stats =
      Draw(*floor, At({0, -1, 10}, engine::Quaternion::AngleAxis(90, {1, 0, 0})), *white);
  EXPECT_EQ(stats.trianglesDrawn, 2u);
  // The lower half of the screen sees the floor, the upper half does not.
  EXPECT_EQ(color_.GetPixel(16, 2), (engine::Color32{255, 255, 255, 255}));
  EXPECT_EQ(color_.GetPixel(16, 30), kBlack);
}

TEST_F(MeshRasterizerTest, TransparentFragmentsWriteNoDepth) {
  engine::Shader cutout("Test/Cutout");
  cutout.SetFragment([](const engine::FragmentInput& in, const engine::ShaderProperties&) {
    return in.uv.x < 0.5f ? engine::Color(0, 0, 0, 0) : engine::Color(1, 1, 1, 1);
  });
  registry_.Register(std::move(cutout));
  engine::MaterialPtr holes = std::make_shared<engine::Material>("Test/Cutout");
  Draw(*engine::Mesh::Quad({2, 2}), At({0, 0, 3}), *holes);
  Draw(*engine::Mesh::Box({4, 4, 1}), At({0, 0, 6}), *Solid({1, 0, 0, 1}));
  // Behind the transparent half the red box shows; the opaque half hides it.
  EXPECT_EQ(color_.GetPixel(13, 16), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(color_.GetPixel(19, 16), (engine::Color32{255, 255, 255, 255}));
}

// A mesh wholly outside the view is left out whole; one whose corners lie
// outside on every side, none of them on the same, still covers the view.
TEST_F(MeshRasterizerTest, OnlyAMeshWhollyOutsideOneEdgeOfTheViewIsLeftOut) {
  engine::MaterialPtr red = Solid({1, 0, 0, 1});
  engine::MeshDrawStats beside = Draw(*engine::Mesh::Box(), At({1000, 0, 5}), *red);
  EXPECT_EQ(beside.trianglesDrawn, 0u);
  EXPECT_EQ(beside.trianglesCulled, 0u);
  EXPECT_EQ(CountPixels(kBlack), 32 * 32);
  // Far past the guard band on the left and right, above and below.
  engine::MeshDrawStats wall =
      Draw(*engine::Mesh::Quad({4000, 4000}), At({0, 0, 20}, {}, {1, 1, 1}), *red);
  EXPECT_GT(wall.trianglesDrawn, 0u);
  EXPECT_EQ(CountPixels(kRed), 32 * 32);
}

TEST_F(MeshRasterizerTest, BrokenMeshesDrawNothing) {
  engine::MeshPtr broken = engine::Mesh::Quad();
  broken->indices.push_back(99);
  broken->indices.push_back(0);
  broken->indices.push_back(1);
  EXPECT_FALSE(broken->Validate().Ok());
  engine::MeshDrawStats stats = Draw(*broken, At({0, 0, 3}), *Solid({1, 1, 1, 1}));
  EXPECT_EQ(stats.trianglesDrawn, 0u);
  EXPECT_EQ(CountPixels(kBlack), 32 * 32);
}

TEST(MeshTest, BoxHasSixOutwardFacesWithWholeUvs) {
  engine::MeshPtr box = engine::Mesh::Box({2, 4, 6});
  ASSERT_TRUE(box->Validate().Ok());
  EXPECT_EQ(box->VertexCount(), 24u);
  EXPECT_EQ(box->TriangleCount(), 12u);
  for (std::size_t t = 0; t < box->TriangleCount(); ++t) {
    const engine::Vector3 a = box->positions[box->indices[3 * t]];
    const engine::Vector3 b = box->positions[box->indices[3 * t + 1]];
    const engine::Vector3 c = box->positions[box->indices[3 * t + 2]];
    const engine::Vector3 n = box->normals[box->indices[3 * t]];
    // Clockwise seen from outside in a left-handed frame: the cross product
    // of the edges points out of the box, along the face's normal.
    EXPECT_GT(engine::Vector3::Dot(engine::Vector3::Cross(b - a, c - a), n), 0) << t;
    // The face's vertices sit on its side of the box.
    EXPECT_GT(engine::Vector3::Dot(a, n), 0);
  }
  float minU = 1, maxU = 0;
  for (engine::Vector2 uv : box->uvs) {
    minU = std::min(minU, uv.x);
    maxU = std::max(maxU, uv.x);
  }
  EXPECT_EQ(minU, 0);
  EXPECT_EQ(maxU, 1);

  std::array<engine::Rect, engine::kBoxFaceCount> uvs;
  uvs.fill({0, 0, 1, 1});
  uvs[static_cast<int>(engine::BoxFace::kTop)] = {0.25f, 0.5f, 0.25f, 0.5f};
  engine::MeshPtr mapped = engine::Mesh::Box({1, 1, 1}, uvs);
  EXPECT_EQ(mapped->uvs[4 * static_cast<int>(engine::BoxFace::kTop)],
            (engine::Vector2{0.25f, 0.5f}));
  EXPECT_EQ(mapped->uvs[4 * static_cast<int>(engine::BoxFace::kTop) + 2],
            (engine::Vector2{0.5f, 1.0f}));
}

}  // namespace
}  // namespace wardlux::testing
