#include "scenes/editor_stage.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "app/editor/body_part.h"
#include "app/editor/part_shader_properties.h"
#include "app/editor/rotation.h"
#include "engine/render/builtin_shaders.h"
#include "engine/ui/box_collider.h"

namespace wardlux::scenes {

namespace {

// Far enough from the interface camera's view (a few units about the
// origin) that none of the stage's triangles comes near it.
constexpr engine::Vector3 kStagePosition{1000, 0, 0};
constexpr float kStandRadius = 2.5f;
constexpr float kShadowRadius = 1.6f;

// Classic blocky colours for the parts that are not painted.
constexpr engine::Color kSkin{0.96f, 0.80f, 0.26f, 1};
constexpr engine::Color kTrousers{0.20f, 0.25f, 0.42f, 1};

engine::MaterialPtr Lit(engine::Color colour, engine::TexturePtr texture = nullptr) {
  auto material = std::make_shared<engine::Material>(std::string(engine::kLitTextureShader));
  material->SetColor(engine::Material::kMainColor, colour);
  if (texture)
    material->SetMainTexture(std::move(texture));
  return material;
}

// A flat ring at y = 0 facing up, between two radii (a disc when the
// inner one is 0), for the stand and its shadow, which lie side by side
// rather than one over the other so that no pixel is drawn twice; drawn
// from both sides, so its winding does not matter.
engine::MeshPtr Ring(float inner, float outer) {
  constexpr int kSegments = 64;
  auto mesh = std::make_shared<engine::Mesh>();
  for (int i = 0; i < kSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (float radius : {inner, outer}) {
      mesh->positions.push_back({radius * c, 0, radius * s});
      mesh->normals.push_back({0, 1, 0});
      mesh->uvs.push_back({0.5f + 0.5f * c * radius / outer, 0.5f + 0.5f * s * radius / outer});
    }
    const auto at = static_cast<std::uint32_t>(2 * i);
    const auto next = static_cast<std::uint32_t>(2 * ((i + 1) % kSegments));
    mesh->indices.insert(mesh->indices.end(), {at, at + 1, next + 1, at, next + 1, next});
  }
  return mesh;
}

engine::SceneObject& AddRing(engine::SceneObject& parent, std::string name, float inner,
                             float outer, engine::Color colour) {
  engine::SceneObject& disc = parent.CreateChild(std::move(name));
  auto material = std::make_shared<engine::Material>(std::string(engine::kUnlitColorShader));
  material->SetColor(engine::Material::kMainColor, colour);
  material->SetCulling(engine::CullMode::kOff);
  engine::MeshRenderer& renderer = disc.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(Ring(inner, outer));
  renderer.SetMaterial(std::move(material));
  return disc;
}

engine::MeshRenderer& AddPart(engine::SceneObject& parent, const engine::ModelPart& part,
                              engine::MaterialPtr material, bool withCollider) {
  engine::SceneObject& object = parent.CreateChild(part.name);
  object.SetLocalPosition(part.position);
  engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(part.mesh);
  renderer.SetMaterial(std::move(material));
  if (withCollider) {
    engine::BoxCollider& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetCenter(part.colliderCenter);
    collider.SetSize(part.colliderSize);
  }
  return renderer;
}

engine::MaterialPtr FlatPartMaterial(const EditorAssets& assets) {
  auto material = std::make_shared<engine::Material>(std::string(app::kFlatShirtPartShader));
  material->SetMainTexture(assets.shirtTemplate);
  material->SetTexture(app::part_shader::kMaskTex, assets.mask);
  return material;
}

}  // namespace

EditorStage EditorStage::Build(engine::Scene& scene, const EditorAssets& assets) {
  EditorStage stage;
  engine::SceneObject& root = scene.CreateRoot("EditorStage");
  root.SetLocalPosition(kStagePosition);
  stage.root = &root;
  stage.torsoCentre = kStagePosition + engine::Vector3{0, 3, 0};
  if (const engine::ModelPart* torso = assets.avatar3D.FindPart(app::kTorsoName))
    stage.torsoCentre = kStagePosition + torso->position;

  engine::SceneObject& cameraObject = root.CreateChild("PreviewCamera");
  stage.camera = &cameraObject.AddComponent<engine::Camera>();
  stage.camera->SetProjection(engine::Projection::kPerspective);
  stage.camera->SetFieldOfView(25);
  stage.camera->SetNearClipPlane(1);
  stage.camera->SetFarClipPlane(200);
  // After the interface camera, whose clear is the frame's background.
  stage.camera->SetClearMode(engine::CameraClear::kDepthOnly);
  stage.camera->SetDepth(1);

  engine::SceneObject& model3D = root.CreateChild("Avatar3D");
  stage.model3D = &model3D;
  // The stand first: it is see-through, so it is laid down before the
  // avatar that stands in front of it; the shadow is its middle.
  AddRing(model3D, "Stand", kShadowRadius, kStandRadius, {1, 1, 1, 0.12f});
  AddRing(model3D, "Shadow", 0, kShadowRadius, {0.12f, 0.08f, 0.22f, 0.55f});
  engine::SceneObject& turntable = model3D.CreateChild("Turntable");
  turntable.AddComponent<app::Rotation>();
  for (const engine::ModelPart& part : assets.avatar3D.parts) {
    const std::optional<app::BodyPart> painted = app::BodyPartNamed(part.name);
    if (painted) {
      // Unpainted, a part shows the blank template's panels.
      engine::MeshRenderer& renderer =
          AddPart(turntable, part, Lit(engine::Color::White(), assets.shirtTemplate), true);
      (*painted == app::BodyPart::kTorso     ? stage.torso
       : *painted == app::BodyPart::kLeftArm ? stage.leftArm
                                             : stage.rightArm) = &renderer;
    } else {
      AddPart(turntable, part, Lit(part.name == "Head" ? kSkin : kTrousers), false);
    }
  }

  engine::SceneObject& model2D = root.CreateChild("Avatar2D");
  stage.model2D = &model2D;
  for (const engine::ModelPart& part : assets.avatar2D.parts) {
    const std::optional<app::BodyPart> painted = app::BodyPartNamed(part.name);
    if (!painted)
      continue;
    engine::MaterialPtr material = FlatPartMaterial(assets);
    (*painted == app::BodyPart::kTorso     ? stage.torso2D
     : *painted == app::BodyPart::kLeftArm ? stage.leftArm2D
                                           : stage.rightArm2D) = material;
    AddPart(model2D, part, std::move(material), false);
  }
  // The 3D avatar shows first.
  model2D.Hide();
  root.Hide();
  return stage;
}

}  // namespace wardlux::scenes
