#pragma once
// Draws triangle meshes with a depth buffer: vertices go through the
// shader's optional vertex stage and the camera's view and projection,
// triangles are clipped at the near plane (and a guard band around the
// screen), culled by facing, and filled with the same pixel-centre and
// shared-edge rules as the painter. Texture coordinates, normals and world
// positions are interpolated with perspective correction; a fragment whose
// colour has no alpha is discarded and writes no depth, and others blend
// source-over and write their depth.
//
// The rasterizer keeps its vertex buffers between draws, so drawing the
// same meshes frame after frame allocates nothing.

#include <cstddef>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/render/cull_mode.h"
#include "engine/render/depth_buffer.h"
#include "engine/render/fragment_input.h"
#include "engine/render/framebuffer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_draw_stats.h"
#include "engine/render/mesh_vertex.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/shader.h"

namespace wardlux::engine {

// The fragments of a row that passed the depth test, waiting for their
// shader: their columns, depths and inputs, and the colours it gives.
struct RowFragments {
  std::vector<int> columns;
  std::vector<float> depths;
  std::vector<FragmentInput> inputs;
  std::vector<Color> colours;
};

// How far apart, relative to their length, a triangle's corner normals
// may be for it to be drawn as a flat face with one normal.
inline constexpr float kFlatNormalTolerance = 1e-5f;

// Whether three corner normals are one within kFlatNormalTolerance.
bool NormalsAgree(Vector3 a, Vector3 b, Vector3 c);

class MeshRasterizer {
 public:
  // `viewProjection` takes world points to clip space, where after the
  // divide by w x and y run from -1 to 1 across the screen and z from 0 at
  // the near plane to 1 at the far plane. The screen is the whole of
  // `color`.
  MeshDrawStats Draw(const Mesh& mesh, const Matrix4x4& objectToWorld,
                     const Matrix4x4& viewProjection, const Shader& shader,
                     const ShaderProperties& properties, CullMode cull, Framebuffer& color,
                     DepthBuffer& depth, const PixelRect& clip);
  // The same with the screen `viewport` pixels wide and high from the
  // lower-left corner of `color`, for a frame drawn at a scale whose size
  // was rounded to whole pixels.
  MeshDrawStats Draw(const Mesh& mesh, const Matrix4x4& objectToWorld,
                     const Matrix4x4& viewProjection, const Shader& shader,
                     const ShaderProperties& properties, CullMode cull, Framebuffer& color,
                     DepthBuffer& depth, const PixelRect& clip, Vector2 viewport);

 private:
  std::vector<MeshVertex> vertices_;
  RowFragments row_;
};

}  // namespace wardlux::engine
