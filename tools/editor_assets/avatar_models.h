#pragma once
// The editor's two avatars, in the model file format (engine/render/
// model_file.h), measured in studs with the feet on y = 0 and the face
// towards -z, the side a default camera sees; the character's left is
// therefore +x, on the viewer's right.
//
// The 3D avatar is six boxes, one part each: "Head" (2 x 1 x 1), "Torso"
// (2 x 2 x 1), "Left_Arm", "Right_Arm", "Left_Leg" and "Right_Leg" (1 x 2
// x 1 each), with colliders of the same boxes. Each face of the torso and
// the arms has the texture coordinates of its face on the shirt template
// (template_regions.h): the torso's front face shows FRONT, its +x side
// the torso's left side, and so on, upright as a shirt maker draws them.
// Head and legs are not on a shirt; each of their faces shows a whole
// texture.
//
// The 2D avatar is the shirt seen from the front: three quads facing -z,
// "Torso", "Left_Arm" and "Right_Arm", placed as the 3D parts are, each
// showing its front face of the template, with colliders a tenth of a stud
// deep.

#include "engine/render/model.h"

namespace wardlux::tools {

engine::Model MakeAvatar3D();
engine::Model MakeAvatar2D();

}  // namespace wardlux::tools
