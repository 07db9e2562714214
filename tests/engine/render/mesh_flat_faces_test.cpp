// Flat faces in the 3D pass: which triangles count as flat (their corner
// normals one but for rounding), that a flat face hands every fragment the
// same unit normal while a curved one interpolates, and that the bytes
// written for a row of colours are those of each pixel's own colour however
// the colours repeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/mesh_rasterizer.h"
#include "engine/render/pixel_blend.h"
#include "tests/support/pixel_map.h"

namespace wardlux::testing {
namespace {

using engine::Vector3;

struct AgreeCase {
  const char* name;
  Vector3 a, b, c;
  bool flat;
};

TEST(NormalsAgree, RoundingNoiseIsFlatAndARealBendIsNot) {
  const float nan = std::nanf("");
  const AgreeCase cases[] = {
      {"one normal three times", {0, 0, -1}, {0, 0, -1}, {0, 0, -1}, true},
      // What the divide by w and back does to a box's normal.
      {"last bits changed", {0, 0, -1}, {1.2e-7f, 0, -1.0000001f}, {0, -6e-8f, -0.99999994f}, true},
      {"noise on a long normal", {0, 30, 0}, {1e-4f, 30, 0}, {0, 30.0001f, 1e-4f}, true},
      {"a box's edge", {0, 0, -1}, {0, 0, -1}, {1, 0, 0}, false},
      {"a gentle curve", {0, 0, -1}, {0.001f, 0, -1}, {0, 0.001f, -1}, false},
      {"only the third corner bends", {0, 1, 0}, {0, 1, 0}, {0, 1, 1e-4f}, false},
      {"not a number", {0, 0, -1}, {0, 0, -1}, {nan, 0, -1}, false},
      {"no normal at all", {0, 0, 0}, {0, 0, 1e-3f}, {0, 0, 0}, false},
  };
  for (const AgreeCase& c : cases) {
    EXPECT_EQ(engine::NormalsAgree(c.a, c.b, c.c), c.flat) << c.name;
    // The corners' order does not matter.
    EXPECT_EQ(engine::NormalsAgree(c.b, c.c, c.a), c.flat) << c.name;
  }
}

// One triangle facing the camera across most of a 24 x 24 frame, with the
// given corner normals, drawn by a shader that records the normal each
// fragment gets.
std::vector<Vector3> NormalsOfFragments(Vector3 a, Vector3 b, Vector3 c) {
  engine::Mesh mesh;
  mesh.positions = {{-3, -3, 0.5f}, {3, -3, 0.5f}, {0, 3, 0.5f}};
  mesh.normals = {a, b, c};
  mesh.uvs = {{0, 0}, {1, 0}, {0.5f, 1}};
  mesh.indices = {0, 1, 2};
  auto seen = std::make_shared<std::vector<Vector3>>();
  engine::Shader recorder("Test/Normals");
  recorder.SetFragment([seen](const engine::FragmentInput& in, const engine::ShaderProperties&) {
    seen->push_back(in.normal);
    return engine::Color(1, 1, 1, 1);
  });
  engine::Framebuffer frame(24, 24, kBlack);
  engine::DepthBuffer depth;
  depth.Resize(24, 24);
  depth.Clear();
  engine::ShaderProperties properties;
  engine::MeshRasterizer rasterizer;
  // A perspective divide by a w other than one, as a camera gives, is what
  // changes the corner normals' last bits.
  engine::Matrix4x4 projection = engine::Matrix4x4::Identity();
  projection.m[3][3] = 0;
  projection.m[3][2] = 1;
  projection.m[2][2] = 0.5f;
  rasterizer.Draw(mesh, engine::Matrix4x4::TRS({0, 0, 2.7f}, {}, Vector3::One()), projection,
                  recorder, properties, engine::CullMode::kOff, frame, depth, {0, 0, 24, 24});
  return *seen;
}

TEST(FlatFaces, ANearlyFlatFaceGivesEveryFragmentOneUnitNormal) {
  const std::vector<Vector3> normals =
      NormalsOfFragments({0, 0, -1}, {3e-7f, 0, -1}, {0, -2e-7f, -1.0000001f});
  ASSERT_GT(normals.size(), 100u);
  for (const Vector3& n : normals) {
    EXPECT_EQ(n, normals.front());
    EXPECT_NEAR(n.Length(), 1.0f, 1e-6f);
    EXPECT_NEAR(n.z, -1.0f, 1e-6f);
  }
}

TEST(FlatFaces, ACurvedFaceInterpolatesAUnitNormalPerFragment) {
  const std::vector<Vector3> normals =
      NormalsOfFragments({-0.5f, 0, -1}, {0.5f, 0, -1}, {0, 0.5f, -1});
  ASSERT_GT(normals.size(), 100u);
  float lowestX = 1, highestX = -1;
  for (const Vector3& n : normals) {
    EXPECT_NEAR(n.Length(), 1.0f, 1e-5f);
    lowestX = std::min(lowestX, n.x);
    highestX = std::max(highestX, n.x);
  }
  // From near the left corner's normal to near the right one's.
  EXPECT_LT(lowestX, -0.3f);
  EXPECT_GT(highestX, 0.3f);
}

// A quad over a frame one pixel high, filled with `under`, drawn by a
// shader that gives each column its colour from `colours`.
struct ColumnFrame {
  engine::Framebuffer frame;
  engine::DepthBuffer depth;
};

ColumnFrame DrawColumns(const std::vector<engine::Color>& colours, engine::Color32 under) {
  const int width = static_cast<int>(colours.size());
  engine::Shader byColumn("Test/ByColumn");
  byColumn.SetFragment([&](const engine::FragmentInput& in, const engine::ShaderProperties&) {
    return colours[static_cast<std::size_t>(
        std::clamp(static_cast<int>(in.uv.x * static_cast<float>(width)), 0, width - 1))];
  });
  ColumnFrame out{engine::Framebuffer(width, 1, under), {}};
  out.depth.Resize(width, 1);
  out.depth.Clear();
  engine::ShaderProperties properties;
  engine::MeshRasterizer rasterizer;
  rasterizer.Draw(*engine::Mesh::Quad({2, 2}),
                  engine::Matrix4x4::TRS({0, 0, 0.5f}, {}, Vector3::One()),
                  engine::Matrix4x4::Identity(), byColumn, properties, engine::CullMode::kOff,
                  out.frame, out.depth, {0, 0, width, 1});
  return out;
}

// Repeats, a change back to an earlier colour, see-through ones and an
// invisible one: every pixel must get the bytes of its own colour, as it
// would alone.
TEST(FlatFaces, RepeatedColoursInARowWriteTheBytesOfEachPixel) {
  const std::vector<engine::Color> colours = {
      {1, 0, 0, 1},    {1, 0, 0, 1},    {0.2f, 0.4f, 0.6f, 1}, {1, 0, 0, 1},
      {0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 1, 0, 0},          {0.2f, 0.4f, 0.6f, 1},
  };
  const engine::Color32 under{10, 20, 30, 255};
  const ColumnFrame drawn = DrawColumns(colours, under);
  for (int x = 0; x < 8; ++x) {
    engine::Color32 expected = under;
    engine::BlendOver(expected, engine::PremultipliedColor::FromColor(colours[x]));
    EXPECT_EQ(drawn.frame.GetPixel(x, 0), expected) << "column " << x;
    // Every fragment with any alpha writes its depth, the invisible one not.
    EXPECT_EQ(drawn.depth.At(x, 0) < 1.0f, x != 6) << "column " << x;
  }
}

// Opaque colours become the bytes Color32::ToByte rounds them to, at the
// edges of its rounding and beyond 0..1.
TEST(FlatFaces, OpaqueColoursRoundAsEachChannelAlone) {
  const float values[] = {-1.0f,      -0.0f,        0.0f,   0.5f / 255 - 1e-6f,
                          0.5f / 255, 1.5f / 255,   0.2f,   127.5f / 255,
                          0.5f,       254.5f / 255, 0.999f, 1.0f,
                          1.5f,       1e30f,        0.73f,  0.3333f};
  constexpr int kCount = sizeof(values) / sizeof(values[0]);
  std::vector<engine::Color> colours;
  for (int i = 0; i < kCount; ++i)
    colours.push_back({values[i], values[(i + 5) % kCount], values[(i + 11) % kCount], 1});
  const ColumnFrame drawn = DrawColumns(colours, kBlack);
  for (int x = 0; x < kCount; ++x) {
    const engine::Color& c = colours[static_cast<std::size_t>(x)];
    EXPECT_EQ(drawn.frame.GetPixel(x, 0),
              (engine::Color32{engine::Color32::ToByte(c.r), engine::Color32::ToByte(c.g),
                               engine::Color32::ToByte(c.b), 255}))
        << "column " << x;
  }
}

}  // namespace
}  // namespace wardlux::testing
