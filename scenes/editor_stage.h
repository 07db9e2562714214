#pragma once
// The shirt editor's 3D stage: the preview camera, the blocky avatar on a
// round stand (turned by the gyroscope, or by a sideways drag on a phone
// without one) and the flat 2D shirt, which shows instead of the avatar.
//
// The stage stands far to the side of the interface's camera, whose view
// (like every camera's) takes in every mesh: out there its triangles are
// cut away before any pixel is touched. The avatar's torso and arms carry
// colliders, for a tap that picks a part; the head, the legs and the flat
// shirt carry none, since a tap on them would give the part shader's
// material to something that is not a paintable part of the shirt.

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/ui/camera.h"
#include "engine/ui/mesh_renderer.h"
#include "scenes/editor_assets.h"

namespace wardlux::scenes {

struct EditorStage {
  // Hidden until the editor opens.
  engine::SceneObject* root = nullptr;
  engine::Camera* camera = nullptr;
  engine::SceneObject* model3D = nullptr;
  engine::SceneObject* model2D = nullptr;
  // The world point of the torso's centre, which the preview frames.
  engine::Vector3 torsoCentre;
  engine::MeshRenderer* torso = nullptr;
  engine::MeshRenderer* leftArm = nullptr;
  engine::MeshRenderer* rightArm = nullptr;
  engine::MaterialPtr torso2D;
  engine::MaterialPtr leftArm2D;
  engine::MaterialPtr rightArm2D;

  static EditorStage Build(engine::Scene& scene, const EditorAssets& assets);
};

}  // namespace wardlux::scenes
