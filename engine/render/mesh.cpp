// Mesh checks and the box and quad factories.

#include "engine/render/mesh.h"

#include <string>

namespace wardlux::engine {
namespace {

// Builds boxes and quads from one rectangle helper and checks that a mesh's arrays agree. A box
// takes each face's directions from a table, scales them by half the size and appends four
// vertices and two triangles; a quad is a single such rectangle.
struct FaceFrame {
  Vector3 normal;
  // Right and up as seen from outside, looking at the face.
  Vector3 right;
  Vector3 up;
};

// Indexed by BoxFace, like the caller's uvs, so the order must match the enum. In each row the
// cross product of right and up is -normal; flipping one axis would reverse that face's winding
// and have it culled as a back face.
constexpr FaceFrame kFaces[kBoxFaceCount] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},   // front
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},   // back
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // left
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    // right
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    // top
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},  // bottom
};

// Appends one rectangle: corners centre -/+ right -/+ up, wound clockwise as
// seen along -normal.
void AddFace(Mesh& mesh, Vector3 centre, Vector3 right, Vector3 up, Vector3 normal,
             const Rect& uv) {
  // Taken before the vertices are added, so the indices are relative to this face: a box's second
  // face starts at 4 and gets 4, 5, 6 and 4, 6, 7.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.push_back(centre - right - up);
  mesh.positions.push_back(centre - right + up);
  mesh.positions.push_back(centre + right + up);
  mesh.positions.push_back(centre + right - up);
  mesh.uvs.push_back({uv.x, uv.y});
  mesh.uvs.push_back({uv.x, uv.YMax()});
  mesh.uvs.push_back({uv.XMax(), uv.YMax()});
  mesh.uvs.push_back({uv.XMax(), uv.y});
  for (int i = 0; i < 4; ++i)
    mesh.normals.push_back(normal);
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
    mesh.indices.push_back(first + i);
}

}  // namespace

// A mesh with no vertices and no indices passes; without vertices, any index fails.
Status Mesh::Validate() const {
  if (normals.size() != positions.size() || uvs.size() != positions.size()) {
    return Error{"mesh has " + std::to_string(positions.size()) + " positions, " +
                 std::to_string(normals.size()) + " normals and " + std::to_string(uvs.size()) +
                 " uvs"};
  }
  if (indices.size() % 3 != 0) {
    return Error{"mesh has " + std::to_string(indices.size()) + " indices, not whole triangles"};
  }
  for (std::uint32_t index : indices) {
    if (index >= positions.size()) {
      return Error{"mesh index " + std::to_string(index) + " is past its " +
                   std::to_string(positions.size()) + " vertices"};
    }
  }
  return Status::Success();
}

MeshPtr Mesh::Box(Vector3 size) {
  std::array<Rect, kBoxFaceCount> whole;
  whole.fill(Rect{0, 0, 1, 1});
  return Box(size, whole);
}

MeshPtr Mesh::Box(Vector3 size, const std::array<Rect, kBoxFaceCount>& faceUvs) {
  auto mesh = std::make_shared<Mesh>();
  const Vector3 half = size * 0.5f;
  for (int face = 0; face < kBoxFaceCount; ++face) {
    const FaceFrame& f = kFaces[face];
    // The scaled normal is the face's centre: for size (2, 4, 6) the top face is centred at (0, 2,
    // 0) and reaches 1 along x and 3 along z. The normal stored per vertex stays unscaled, so it
    // keeps unit length.
    AddFace(*mesh, Vector3::Scale(f.normal, half), Vector3::Scale(f.right, half),
            Vector3::Scale(f.up, half), f.normal, faceUvs[face]);
  }
  return mesh;
}

MeshPtr Mesh::Quad(Vector2 size) {
  return Quad(size, Rect{0, 0, 1, 1});
}

MeshPtr Mesh::Quad(Vector2 size, const Rect& uv) {
  auto mesh = std::make_shared<Mesh>();
  AddFace(*mesh, {0, 0, 0}, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, {0, 0, -1}, uv);
  return mesh;
}

}  // namespace wardlux::engine
