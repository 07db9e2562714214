/*
 * Builds both avatars from one table of parts, so a box and its flat counterpart agree in name,
 * position and front size. The 3D avatar turns every row into a box; the 2D one keeps only rows
 * that name a shirt part and makes them quads. Both look up their texture coordinates in the list
 * of template faces, the 3D one through SideOf.
 */
#include "tools/editor_assets/avatar_models.h"

#include <array>
#include <optional>
#include <vector>

#include "tools/editor_assets/template_regions.h"

namespace wardlux::tools {
namespace {

struct PartPlan {
  const char* name;
  engine::Vector3 position;
  engine::Vector3 size;
  // The template part whose faces the box shows, if any.
  std::optional<TemplatePart> shirt;
};

constexpr float kFlatDepth = 0.1f;

// Positions are centres, so sizes and positions must change together: legs at y 1 and 2 high span
// 0 to 2, the torso 2 to 4, the head 4 to 5. An arm at x 1.5 and 1 wide starts at 1, the torso's
// edge.
constexpr PartPlan kParts[] = {
    {"Head", {0, 4.5f, 0}, {2, 1, 1}, std::nullopt},
    {"Torso", {0, 3, 0}, {2, 2, 1}, TemplatePart::kTorso},
    {"Left_Arm", {1.5f, 3, 0}, {1, 2, 1}, TemplatePart::kLeftArm},
    {"Right_Arm", {-1.5f, 3, 0}, {1, 2, 1}, TemplatePart::kRightArm},
    {"Left_Leg", {0.5f, 1, 0}, {1, 2, 1}, std::nullopt},
    {"Right_Leg", {-0.5f, 1, 0}, {1, 2, 1}, std::nullopt},
};

// The template side each box face shows. The box's -x face is the
// character's right, since the character faces -z.
TemplateSide SideOf(engine::BoxFace face) {
  switch (face) {
    case engine::BoxFace::kFront:
      return TemplateSide::kFront;
    case engine::BoxFace::kBack:
      return TemplateSide::kBack;
    case engine::BoxFace::kLeft:
      return TemplateSide::kRight;
    case engine::BoxFace::kRight:
      return TemplateSide::kLeft;
    case engine::BoxFace::kTop:
      return TemplateSide::kTop;
    case engine::BoxFace::kBottom:
      return TemplateSide::kBottom;
  }
  return TemplateSide::kFront;
}

}  // namespace

engine::Model MakeAvatar3D() {
  const std::vector<TemplateFace> faces = TemplateFaces();
  engine::Model model;
  for (const PartPlan& plan : kParts) {
    std::array<engine::Rect, engine::kBoxFaceCount> uvs;
    uvs.fill(engine::Rect{0, 0, 1, 1});
    if (plan.shirt) {
      // The face number is both the index into `uvs` and a BoxFace value, so the enumerators must
      // run from 0 to kBoxFaceCount - 1.
      for (int face = 0; face < engine::kBoxFaceCount; ++face) {
        const TemplateSide side = SideOf(static_cast<engine::BoxFace>(face));
        uvs[face] = TemplateUvs(FindTemplateFace(faces, *plan.shirt, side).pixels);
      }
    }
    model.parts.push_back(
        {plan.name, plan.position, {}, plan.size, engine::Mesh::Box(plan.size, uvs)});
  }
  return model;
}

engine::Model MakeAvatar2D() {
  const std::vector<TemplateFace> faces = TemplateFaces();
  engine::Model model;
  for (const PartPlan& plan : kParts) {
    if (!plan.shirt)
      continue;
    const engine::Rect uv =
        TemplateUvs(FindTemplateFace(faces, *plan.shirt, TemplateSide::kFront).pixels);
    // Only the part's size takes kFlatDepth; the mesh has no depth.
    model.parts.push_back({plan.name,
                           plan.position,
                           {},
                           {plan.size.x, plan.size.y, kFlatDepth},
                           engine::Mesh::Quad({plan.size.x, plan.size.y}, uv)});
  }
  return model;
}

}  // namespace wardlux::tools
