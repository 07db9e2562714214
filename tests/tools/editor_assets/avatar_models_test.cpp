// The committed avatar models, read with the engine's model loader: the
// parts and their colliders, normals that are unit, outward and agree with
// the winding, texture coordinates of every shirt face inside its face of
// the template, and, drawn by the renderer, each face showing its own
// panel of the template the right way up and the right way round.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "engine/render/builtin_shaders.h"
#include "engine/render/mesh_rasterizer.h"
#include "engine/render/model_file.h"
#include "engine/render/shader_registry.h"
#include "tests/tools/editor_assets/editor_assets_expectations.h"

namespace wardlux::testing {
namespace {

engine::Model Load(const char* name) {
  engine::Result<engine::Model> model = engine::LoadModelFile(EditorAssetsDir() / name);
  EXPECT_TRUE(model.Ok()) << model.ErrorMessage() << " (run wardlux-make-editor-assets)";
  return model ? *model : engine::Model{};
}

engine::Vector3 NormalOf(Facing facing) {
  switch (facing) {
    case Facing::kFront:
      return {0, 0, -1};
    case Facing::kBack:
      return {0, 0, 1};
    case Facing::kMinusX:
      return {-1, 0, 0};
    case Facing::kPlusX:
      return {1, 0, 0};
    case Facing::kTop:
      return {0, 1, 0};
    case Facing::kBottom:
      return {0, -1, 0};
  }
  return {};
}

// Right and up on each face as its panel is drawn on the template, seen
// from outside. Going right along the torso's band runs round the body
// (right side, front, left side, back, with +x the character's left), and
// the same for the arms; the top panel sits above the front panel, so its
// up points away from the front, and the bottom panel below it, so its up
// points towards the front.
struct FaceAxes {
  engine::Vector3 right;
  engine::Vector3 up;
};

FaceAxes AxesOf(Facing facing) {
  switch (facing) {
    case Facing::kFront:
      return {{1, 0, 0}, {0, 1, 0}};
    case Facing::kBack:
      return {{-1, 0, 0}, {0, 1, 0}};
    case Facing::kMinusX:
      return {{0, 0, -1}, {0, 1, 0}};
    case Facing::kPlusX:
      return {{0, 0, 1}, {0, 1, 0}};
    case Facing::kTop:
      return {{1, 0, 0}, {0, 0, 1}};
    case Facing::kBottom:
      return {{1, 0, 0}, {0, 0, -1}};
  }
  return {};
}

struct MeshFace {
  engine::Vector3 normal;
  std::set<std::uint32_t> vertices;
};

// The mesh's faces: triangles grouped by the normal of their vertices.
std::vector<MeshFace> FacesOf(const engine::Mesh& mesh) {
  std::vector<MeshFace> faces;
  for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
    const engine::Vector3 normal = mesh.normals[mesh.indices[t * 3]];
    auto face = std::find_if(faces.begin(), faces.end(), [&](const MeshFace& f) {
      return engine::Vector3::Dot(f.normal, normal) > 0.999f;
    });
    if (face == faces.end())
      face = faces.insert(faces.end(), {normal, {}});
    for (int corner = 0; corner < 3; ++corner)
      face->vertices.insert(mesh.indices[t * 3 + corner]);
  }
  return faces;
}

// The texture coordinates of a face as template pixels (y from the bottom).
engine::Rect UvPixels(const engine::Mesh& mesh, const MeshFace& face) {
  float minU = 1e9f, minV = 1e9f, maxU = -1e9f, maxV = -1e9f;
  for (std::uint32_t v : face.vertices) {
    minU = std::min(minU, mesh.uvs[v].x);
    maxU = std::max(maxU, mesh.uvs[v].x);
    minV = std::min(minV, mesh.uvs[v].y);
    maxV = std::max(maxV, mesh.uvs[v].y);
  }
  return {minU * kTemplateWidth, minV * kTemplateHeight, (maxU - minU) * kTemplateWidth,
          (maxV - minV) * kTemplateHeight};
}

bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 0.01f;  // a float's rounding of pixel / size
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.XMax() <= outer.XMax() + kSlack && inner.YMax() <= outer.YMax() + kSlack;
}

TEST(Avatar3D, HasTheSixPartsInPlaceWithTheirBoxColliders) {
  const engine::Model model = Load("avatar_3d.json");
  std::set<std::string> names;
  for (const engine::ModelPart& part : model.parts) {
    SCOPED_TRACE(part.name);
    names.insert(part.name);
    ASSERT_NE(part.mesh, nullptr);
    EXPECT_TRUE(part.mesh->Validate().Ok());
    engine::Vector3 low{1e9f, 1e9f, 1e9f};
    engine::Vector3 high{-1e9f, -1e9f, -1e9f};
    for (engine::Vector3 p : part.mesh->positions) {
      for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], p[axis]);
        high[axis] = std::max(high[axis], p[axis]);
      }
    }
    // The collider is the part's box, so a tap anywhere on the part hits it.
    EXPECT_EQ(part.colliderSize, high - low);
    EXPECT_EQ(part.colliderCenter, (low + high) * 0.5f);
  }
  EXPECT_EQ(names, (std::set<std::string>{"Head", "Torso", "Left_Arm", "Right_Arm", "Left_Leg",
                                          "Right_Leg"}));
  auto at = [&](const char* name) { return model.FindPart(name)->position; };
  if (names.size() != 6)
    return;
  // The avatar faces -z, so its left is on the viewer's right, at +x.
  EXPECT_GT(at("Left_Arm").x, at("Torso").x);
  EXPECT_LT(at("Right_Arm").x, at("Torso").x);
  EXPECT_GT(at("Left_Leg").x, at("Right_Leg").x);
  EXPECT_GT(at("Head").y, at("Torso").y);
  EXPECT_GT(at("Torso").y, at("Left_Leg").y);
  EXPECT_FLOAT_EQ(at("Left_Leg").y - 1, 0) << "feet on the ground";
}

TEST(AvatarModels, NormalsAreUnitOutwardAndAgreeWithTheWinding) {
  for (const char* file : {"avatar_3d.json", "avatar_2d.json"}) {
    for (const engine::ModelPart& part : Load(file).parts) {
      SCOPED_TRACE(std::string(file) + " " + part.name);
      const engine::Mesh& mesh = *part.mesh;
      for (engine::Vector3 n : mesh.normals)
        EXPECT_NEAR(n.Length(), 1, 1e-6);
      for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const engine::Vector3 a = mesh.positions[mesh.indices[t * 3]];
        const engine::Vector3 b = mesh.positions[mesh.indices[t * 3 + 1]];
        const engine::Vector3 c = mesh.positions[mesh.indices[t * 3 + 2]];
        const engine::Vector3 centroid = (a + b + c) / 3;
        // Wound clockwise as seen from the side it faces (mesh.h).
        const engine::Vector3 wound = engine::Vector3::Cross(b - a, c - a).Normalized();
        for (int corner = 0; corner < 3; ++corner) {
          const engine::Vector3 n = mesh.normals[mesh.indices[t * 3 + corner]];
          EXPECT_GT(engine::Vector3::Dot(n, wound), 0.999f) << "triangle " << t;
          // Outward: away from the part's centre (the quads of the flat
          // model face the viewer, -z).
          const engine::Vector3 out = part.colliderSize.z < 0.5f ? engine::Vector3{0, 0, -1}
                                                                 : centroid - part.colliderCenter;
          EXPECT_GT(engine::Vector3::Dot(n, out), 0) << "triangle " << t;
        }
      }
    }
  }
}

TEST(Avatar3D, EveryShirtFaceMapsIntoItsOwnFaceOfTheTemplate) {
  const engine::Model model = Load("avatar_3d.json");
  for (const FacePanel& expected : kFacePanels) {
    SCOPED_TRACE(expected.name);
    const engine::ModelPart* part = model.FindPart(expected.part);
    ASSERT_NE(part, nullptr);
    int found = 0;
    for (const MeshFace& face : FacesOf(*part->mesh)) {
      if (engine::Vector3::Dot(face.normal, NormalOf(expected.facing)) < 0.999f)
        continue;
      ++found;
      const engine::Rect uv = UvPixels(*part->mesh, face);
      const engine::Rect target = ExpectedFacePixels(expected);
      EXPECT_TRUE(Within(uv, target)) << "uvs cover " << uv.x << ", " << uv.y << " " << uv.width
                                      << " x " << uv.height << "; the face is " << target.x << ", "
                                      << target.y << " " << target.width << " x " << target.height;
      // The whole face, not a sliver of it.
      EXPECT_GT(uv.width * uv.height, 0.9f * target.width * target.height);
      // Up and right on the part are up and right on the panel.
      const FaceAxes axes = AxesOf(expected.facing);
      for (std::uint32_t i : face.vertices) {
        for (std::uint32_t j : face.vertices) {
          const engine::Vector3 d = part->mesh->positions[j] - part->mesh->positions[i];
          const engine::Vector2 duv = part->mesh->uvs[j] - part->mesh->uvs[i];
          const float along = engine::Vector3::Dot(d, axes.right);
          const float rise = engine::Vector3::Dot(d, axes.up);
          if (std::fabs(along) > 1e-4f) {
            EXPECT_EQ(along > 0, duv.x > 0) << "u runs against the face's right";
          }
          if (std::fabs(rise) > 1e-4f) {
            EXPECT_EQ(rise > 0, duv.y > 0) << "v runs against the face's up";
          }
        }
      }
    }
    EXPECT_EQ(found, 1);
  }
}

TEST(Avatar3D, HeadAndLegsShowAWholeTextureOnEachFace) {
  const engine::Model model = Load("avatar_3d.json");
  for (const char* name : {"Head", "Left_Leg", "Right_Leg"}) {
    SCOPED_TRACE(name);
    const engine::ModelPart* part = model.FindPart(name);
    ASSERT_NE(part, nullptr);
    const std::vector<MeshFace> faces = FacesOf(*part->mesh);
    EXPECT_EQ(faces.size(), 6u);
    for (const MeshFace& face : faces) {
      EXPECT_EQ(UvPixels(*part->mesh, face), (engine::Rect{0, 0, kTemplateWidth, kTemplateHeight}));
    }
  }
}

TEST(Avatar2D, IsTheShirtsFrontAsThreeQuadsPlacedLikeThe3DParts) {
  const engine::Model flat = Load("avatar_2d.json");
  const engine::Model solid = Load("avatar_3d.json");
  ASSERT_EQ(flat.parts.size(), 3u);
  EXPECT_EQ(flat.parts[0].name, "Torso");
  EXPECT_EQ(flat.parts[1].name, "Left_Arm");
  EXPECT_EQ(flat.parts[2].name, "Right_Arm");
  for (const engine::ModelPart& part : flat.parts) {
    SCOPED_TRACE(part.name);
    const engine::ModelPart* body = solid.FindPart(part.name);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(part.position.x, body->position.x);
    EXPECT_EQ(part.position.y, body->position.y);
    EXPECT_EQ(part.colliderSize.x, body->colliderSize.x);
    EXPECT_EQ(part.colliderSize.y, body->colliderSize.y);
    EXPECT_GT(part.colliderSize.z, 0) << "a collider a ray can hit";
    const std::vector<MeshFace> faces = FacesOf(*part.mesh);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].normal, (engine::Vector3{0, 0, -1}));
    MeshFace front;
    for (const MeshFace& face : FacesOf(*body->mesh)) {
      if (face.normal == engine::Vector3{0, 0, -1})
        front = face;
    }
    EXPECT_EQ(UvPixels(*part.mesh, faces[0]), UvPixels(*body->mesh, front));
  }
}

// Drawing each shirt face of the avatar with a texture in which every face
// of the template is split into four quarters of colours of its own: the
// face turned towards the camera shows its own face's colours, each in its
// place.
class Avatar3DDrawn : public ::testing::Test {
 protected:
  static constexpr int kSize = 128;
  static constexpr float kDistance = 6;

  void SetUp() override {
    engine::RegisterBuiltinShaders(registry_);
    texture_ = engine::Texture::Create(kTemplateWidth, kTemplateHeight, {255, 0, 255, 255}).Value();
    for (std::size_t i = 0; i < std::size(kFacePanels); ++i) {
      const engine::Rect r = ExpectedFacePixels(kFacePanels[i]);
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) {
          const bool right = static_cast<float>(x) >= r.Center().x;
          const bool up = static_cast<float>(y) >= r.Center().y;
          texture_->SetPixel(x, y, Quarter(i, right, up));
        }
      }
    }
  }

  static engine::Color32 Quarter(std::size_t face, bool right, bool up) {
    return {static_cast<std::uint8_t>(10 + 13 * face), static_cast<std::uint8_t>(up ? 200 : 60),
            static_cast<std::uint8_t>(right ? 220 : 90), 255};
  }

  // A camera at the origin looking along +z, as the engine's are.
  static engine::Matrix4x4 Projection() {
    const float f = 1.0f / std::tan(30.0f * std::numbers::pi_v<float> / 180.0f);
    engine::Matrix4x4 m;
    m.m[0][0] = f;
    m.m[1][1] = f;
    m.m[2][2] = 100 / (100 - 0.3f);
    m.m[2][3] = -0.3f * 100 / (100 - 0.3f);
    m.m[3][2] = 1;
    return m;
  }

  // The pixel a world point lands on (y from the bottom row).
  static std::pair<int, int> PixelOf(engine::Vector3 world) {
    const float f = 1.0f / std::tan(30.0f * std::numbers::pi_v<float> / 180.0f);
    const float nx = world.x / world.z * f;
    const float ny = world.y / world.z * f;
    return {static_cast<int>(std::floor((nx + 1) / 2 * kSize)),
            static_cast<int>(std::floor((ny + 1) / 2 * kSize))};
  }

  engine::ShaderRegistry registry_;
  engine::TexturePtr texture_;
};

TEST_F(Avatar3DDrawn, EachFaceShowsItsOwnPanelUprightAndUnmirrored) {
  const engine::Model model = Load("avatar_3d.json");
  engine::MaterialPtr material = registry_.CreateMaterial(engine::kUnlitTextureShader);
  material->SetMainTexture(texture_);
  const engine::Shader* shader = registry_.Find(engine::kUnlitTextureShader);
  ASSERT_NE(shader, nullptr);
  engine::ShaderProperties properties;
  shader->Bind(*material, properties);
  const engine::Quaternion turns[] = {
      engine::Quaternion::Identity(),
      engine::Quaternion::AngleAxis(180, {0, 1, 0}),
      engine::Quaternion::AngleAxis(90, {0, 1, 0}),
      engine::Quaternion::AngleAxis(-90, {0, 1, 0}),
      engine::Quaternion::AngleAxis(90, {1, 0, 0}),
      engine::Quaternion::AngleAxis(-90, {1, 0, 0}),
  };
  engine::MeshRasterizer rasterizer;
  for (std::size_t i = 0; i < std::size(kFacePanels); ++i) {
    const FacePanel& face = kFacePanels[i];
    SCOPED_TRACE(face.name);
    const engine::ModelPart* part = model.FindPart(face.part);
    ASSERT_NE(part, nullptr);
    // The turn that brings this face round to the camera.
    const engine::Vector3 normal = NormalOf(face.facing);
    const engine::Quaternion* turn = nullptr;
    for (const engine::Quaternion& candidate : turns) {
      if (engine::Vector3::Dot(candidate * normal, {0, 0, -1}) > 0.999f)
        turn = &candidate;
    }
    ASSERT_NE(turn, nullptr);
    const engine::Vector3 place{0, 0, kDistance};
    engine::Framebuffer color(kSize, kSize, {0, 0, 0, 255});
    engine::DepthBuffer depth;
    depth.Resize(kSize, kSize);
    depth.Clear();
    rasterizer.Draw(*part->mesh, engine::Matrix4x4::TRS(place, *turn, engine::Vector3::One()),
                    Projection(), *shader, properties, material->Culling(), color, depth,
                    {0, 0, kSize, kSize});
    // A point in each quarter of the face, a quarter stud from its middle.
    const FaceAxes axes = AxesOf(face.facing);
    const engine::Vector3 middle = engine::Vector3::Scale(normal, part->colliderSize * 0.5f);
    for (bool right : {false, true}) {
      for (bool up : {false, true}) {
        const engine::Vector3 local =
            middle + axes.right * (right ? 0.25f : -0.25f) + axes.up * (up ? 0.25f : -0.25f);
        const auto [x, y] = PixelOf(place + *turn * local);
        EXPECT_EQ(color.GetPixel(x, y), Quarter(i, right, up))
            << (up ? "upper " : "lower ") << (right ? "right" : "left") << " quarter at pixel " << x
            << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace wardlux::testing
