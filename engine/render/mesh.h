#pragma once
// A triangle mesh: positions, normals and texture coordinates per vertex,
// and three vertex indices per triangle. A triangle faces the viewer when its
// vertices appear clockwise on screen, the convention of the cameras (which
// look along +z with +y up and +x to the right).
//
// Meshes are shared by pointer between the renderers that show them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/result.h"

namespace wardlux::engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

// The faces of a box by the direction they face: front towards -z (a
// default camera's view of the box), back towards +z.
enum class BoxFace { kFront, kBack, kLeft, kRight, kTop, kBottom };
inline constexpr int kBoxFaceCount = 6;

class Mesh {
 public:
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;

  std::size_t VertexCount() const { return positions.size(); }
  std::size_t TriangleCount() const { return indices.size() / 3; }

  // Whether the arrays agree: one normal and one uv per position, whole
  // triangles, and every index naming a vertex. The renderer skips a mesh
  // that fails this rather than reading past its arrays.
  Status Validate() const;

  // A box of `size` centred on the origin, four vertices per face so each
  // face has its own normal and its own texture coordinates: the whole
  // texture (0, 0)..(1, 1) unless `faceUvs` (indexed by BoxFace) says
  // otherwise. Seen from outside, each face's uv (0, 0) is its lower-left
  // corner, with the top face's "up" towards +z and the bottom face's
  // towards -z.
  static MeshPtr Box(Vector3 size = Vector3::One());
  static MeshPtr Box(Vector3 size, const std::array<Rect, kBoxFaceCount>& faceUvs);
  // A rectangle in the xy plane facing -z, uv (0, 0) at its lower-left,
  // showing the whole texture unless `uv` names a part of it.
  static MeshPtr Quad(Vector2 size = {1, 1});
  static MeshPtr Quad(Vector2 size, const Rect& uv);
};

}  // namespace wardlux::engine
