// Vertex transform, clipping, culling and the perspective-correct triangle
// loop of the 3D pass.

#include "engine/render/mesh_rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

#include "engine/core/math/color32.h"
#include "engine/render/convex_spans.h"
#include "engine/render/pixel_blend.h"

namespace wardlux::engine {
namespace {

// Triangles are cut to this many screens around the visible one, which
// keeps screen coordinates small enough for exact edge tests while sparing
// the work of cutting at the screen's own edges (the spans do that).
constexpr float kGuardBand = 8.0f;
constexpr float kMinimumW = 1e-5f;
// A triangle cut by six planes has at most nine corners.
constexpr int kMaxClipped = 9;

struct ClipPlane {
  Vector4 normal;
  float offset;
};

constexpr ClipPlane kPlanes[] = {
    {{0, 0, 1, 0}, 0},            // near: z >= 0
    {{0, 0, 0, 1}, -kMinimumW},   // in front of the eye
    {{1, 0, 0, kGuardBand}, 0},   // x >= -band * w
    {{-1, 0, 0, kGuardBand}, 0},  // x <= band * w
    {{0, 1, 0, kGuardBand}, 0},   // y >= -band * w
    {{0, -1, 0, kGuardBand}, 0},  // y <= band * w
};

float Distance(const ClipPlane& plane, const Vector4& v) {
  return plane.normal.x * v.x + plane.normal.y * v.y + plane.normal.z * v.z + plane.normal.w * v.w +
         plane.offset;
}

template <typename T>
T Mix(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

Vector4 Mix(const Vector4& a, const Vector4& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
          a.w + (b.w - a.w) * t};
}

// One corner on screen with its attributes divided by w, ready for
// perspective-correct interpolation.
struct ScreenVertex {
  Vector2 position;
  float depth = 0;
  float inverseW = 0;
  Vector2 uv;
  Vector3 normal;
  Vector3 world;
};

struct Target {
  Framebuffer* color;
  DepthBuffer* depth;
  PixelRect clip;
  const FragmentRowFunction* fragment;
  const ShaderProperties* properties;
  MeshDrawStats* stats;
  // Room for a row's worth of fragments.
  RowFragments* row;
};

// The values interpolated across a triangle: depth, 1/w, and uv, normal
// and world position divided by w. All are affine on screen, so a row steps
// them by constant amounts.
constexpr int kAttributes = 10;

void Gather(const ScreenVertex& v, float* out) {
  out[0] = v.depth;
  out[1] = v.inverseW;
  out[2] = v.uv.x;
  out[3] = v.uv.y;
  out[4] = v.normal.x;
  out[5] = v.normal.y;
  out[6] = v.normal.z;
  out[7] = v.world.x;
  out[8] = v.world.y;
  out[9] = v.world.z;
}

// The fragments of one row, columns x0 to x1 - 1, that pass the depth test,
// with their inputs: `start` holds the attributes at the row's first pixel
// centre and `step` what one pixel to the right adds. The stepping is the
// same additions in the same order as ever; held in plain locals rather
// than an array, and with no call in the loop, they stay in registers. A
// flat face's normal is not stepped, since it is not read.
#if defined(__SSE2__)
// The same on SSE2, with the attributes four to a register: depth, 1/w and
// uv in one, the world position in another, the normal in a third. Each
// lane adds its step as the scalar loop does, so the bits are the same;
// what changes is that one addition steps four attributes.
template <bool kFlat>
int GatherRow(const float* start, const float* step, int x0, int x1, const float* depthRow,
              Vector3 flatNormal, RowFragments& row) {
  __m128 head = _mm_loadu_ps(start);
  __m128 normal = _mm_setr_ps(start[4], start[5], start[6], 0);
  __m128 world = _mm_setr_ps(start[7], start[8], start[9], 0);
  const __m128 headStep = _mm_loadu_ps(step);
  const __m128 normalStep = _mm_setr_ps(step[4], step[5], step[6], 0);
  const __m128 worldStep = _mm_setr_ps(step[7], step[8], step[9], 0);
  const __m128 one = _mm_set1_ps(1.0f);
  int* const columns = row.columns.data();
  float* const depths = row.depths.data();
  FragmentInput* const inputs = row.inputs.data();
  int count = 0;
  for (int x = x0; x < x1; ++x) {
    const float z = _mm_cvtss_f32(head);
    const __m128 inverseW = _mm_shuffle_ps(head, head, _MM_SHUFFLE(1, 1, 1, 1));
    if (z >= 0.0f && z <= 1.0f && z < depthRow[x] && _mm_cvtss_f32(inverseW) > 0) {
      const __m128 w = _mm_div_ps(one, inverseW);
      columns[count] = x;
      depths[count] = z;
      FragmentInput& input = inputs[count];
      const __m128 uv = _mm_mul_ps(head, w);
      _mm_storeh_pi(reinterpret_cast<__m64*>(&input.uv), uv);
      if constexpr (kFlat) {
        input.normal = flatNormal;
      } else {
        alignas(16) float n[4];
        _mm_store_ps(n, normal);
        input.normal = Vector3{n[0], n[1], n[2]}.Normalized();
      }
      alignas(16) float p[4];
      _mm_store_ps(p, _mm_mul_ps(world, w));
      input.worldPosition = {p[0], p[1], p[2]};
      ++count;
    }
    head = _mm_add_ps(head, headStep);
    if constexpr (!kFlat)
      normal = _mm_add_ps(normal, normalStep);
    world = _mm_add_ps(world, worldStep);
  }
  return count;
}
#else
template <bool kFlat>
int GatherRow(const float* start, const float* step, int x0, int x1, const float* depthRow,
              Vector3 flatNormal, RowFragments& row) {
  float z = start[0], inverseW = start[1], u = start[2], v = start[3];
  float nx = start[4], ny = start[5], nz = start[6];
  float px = start[7], py = start[8], pz = start[9];
  const float dz = step[0], dInverseW = step[1], du = step[2], dv = step[3];
  const float dnx = step[4], dny = step[5], dnz = step[6];
  const float dpx = step[7], dpy = step[8], dpz = step[9];
  int* const columns = row.columns.data();
  float* const depths = row.depths.data();
  FragmentInput* const inputs = row.inputs.data();
  int count = 0;
  for (int x = x0; x < x1; ++x) {
    if (z >= 0.0f && z <= 1.0f && z < depthRow[x] && inverseW > 0) {
      const float w = 1.0f / inverseW;
      columns[count] = x;
      depths[count] = z;
      FragmentInput& input = inputs[count];
      input.uv = {u * w, v * w};
      input.normal = kFlat ? flatNormal : Vector3{nx, ny, nz}.Normalized();
      input.worldPosition = {px * w, py * w, pz * w};
      ++count;
    }
    z += dz;
    inverseW += dInverseW;
    u += du;
    v += dv;
    if constexpr (!kFlat) {
      nx += dnx;
      ny += dny;
      nz += dnz;
    }
    px += dpx;
    py += dpy;
    pz += dpz;
  }
  return count;
}
#endif

}  // namespace

bool NormalsAgree(Vector3 a, Vector3 b, Vector3 c) {
  // The corners' normals come back from the divide by w with their last
  // bits changed, so equality would miss most flat faces. Normals that
  // agree this closely light a pixel the same to far less than a step of
  // its bytes.
  const float limit = kFlatNormalTolerance * kFlatNormalTolerance * Vector3::Dot(a, a);
  const Vector3 ab = b - a;
  const Vector3 ac = c - a;
  return Vector3::Dot(ab, ab) <= limit && Vector3::Dot(ac, ac) <= limit;
}

namespace {

// The bytes an opaque colour rounds to, as Color32::ToByte gives them: on
// SSE2 (every x86-64) the three channels at once, by the same clamp,
// multiply, add and truncation.
Color32 OpaqueBytes(const Color& colour) {
#if defined(__SSE2__)
  const __m128 clamped =
      _mm_min_ps(_mm_max_ps(_mm_loadu_ps(&colour.r), _mm_setzero_ps()), _mm_set1_ps(1.0f));
  const __m128i whole =
      _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
  const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole, whole), whole);
  const std::uint32_t packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)) | 0xFF000000u;
  return std::bit_cast<Color32>(packed);
#else
  return {Color32::ToByte(colour.r), Color32::ToByte(colour.g), Color32::ToByte(colour.b), 255};
#endif
}

// The shaded fragments of a row into the frame and the depth. A flat face
// in one colour gives the same colour pixel after pixel, so the bytes of
// the last colour are kept for the next; colours are compared bit for bit,
// which is cheaper than as numbers and never takes two colours for one.
void WriteRow(const RowFragments& row, int count, Color32* colorRow, float* depthRow) {
  const int* const columns = row.columns.data();
  const float* const depths = row.depths.data();
  const Color* const colours = row.colours.data();
  Color last{0, 0, 0, 0};
  bool opaque = false;
  Color32 opaqueBytes;
  PremultipliedColor premultiplied;
  for (int i = 0; i < count; ++i) {
    const Color& out = colours[i];
    if (!(out.a > 0))
      continue;
    if (std::memcmp(&out, &last, sizeof(Color)) != 0) {
      last = out;
      // An opaque colour covers the pixel: the bytes it rounds to, which
      // premultiplying by an alpha of 255 and blending would give too.
      opaque = out.a >= 1;
      if (opaque) {
        opaqueBytes = OpaqueBytes(out);
      } else {
        premultiplied = PremultipliedColor::FromColor(out);
      }
    }
    const int x = columns[i];
    if (opaque) {
      colorRow[x] = opaqueBytes;
    } else {
      BlendOver(colorRow[x], premultiplied);
    }
    depthRow[x] = depths[i];
  }
}

void FillTriangle(const Target& target, ScreenVertex a, ScreenVertex b, ScreenVertex c) {
  float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
               (c.position.x - a.position.x) * (b.position.y - a.position.y);
  if (!std::isfinite(area) || area == 0)
    return;
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  const Vector2 corners[3] = {a.position, b.position, c.position};
  const float inverseArea = 1.0f / area;
  // Barycentric weights of b and c as affine functions of the screen point.
  auto weightB = [&](float x, float y) {
    return ((a.position.x - c.position.x) * (y - c.position.y) -
            (a.position.y - c.position.y) * (x - c.position.x)) *
           inverseArea;
  };
  auto weightC = [&](float x, float y) {
    return ((b.position.x - a.position.x) * (y - a.position.y) -
            (b.position.y - a.position.y) * (x - a.position.x)) *
           inverseArea;
  };
  const float stepB = -(a.position.y - c.position.y) * inverseArea;
  const float stepC = -(b.position.y - a.position.y) * inverseArea;

  float base[kAttributes], towardB[kAttributes], towardC[kAttributes], step[kAttributes];
  Gather(a, base);
  Gather(b, towardB);
  Gather(c, towardC);
  for (int k = 0; k < kAttributes; ++k) {
    towardB[k] -= base[k];
    towardC[k] -= base[k];
    step[k] = towardB[k] * stepB + towardC[k] * stepC;
  }
  // A flat face (all of a box's) has one normal; it need not be
  // interpolated and normalised per pixel.
  const Vector3 normalA = a.normal / a.inverseW;
  const bool flat = NormalsAgree(normalA, b.normal / b.inverseW, c.normal / c.inverseW);
  const Vector3 flatNormal = normalA.Normalized();
  const FragmentRowFunction& fragment = *target.fragment;
  const ShaderProperties& properties = *target.properties;
  std::size_t fragments = 0;

  RowFragments& row = *target.row;
  ForEachConvexSpan(corners, 3, target.clip, [&](int y, int x0, int x1) {
    Color32* colorRow = target.color->ScreenRow(y);
    float* depthRow = target.depth->Row(y);
    const float cy = static_cast<float>(y) + 0.5f;
    const float cx = static_cast<float>(x0) + 0.5f;
    const float wb = weightB(cx, cy);
    const float wc = weightC(cx, cy);
    float at[kAttributes];
    for (int k = 0; k < kAttributes; ++k)
      at[k] = base[k] + towardB[k] * wb + towardC[k] * wc;
    // First the row's visible fragments with their inputs, then the shader
    // on each. Within a row each pixel is visited once, so testing all
    // depths before writing any gives the same picture.
    const int count = flat ? GatherRow<true>(at, step, x0, x1, depthRow, flatNormal, row)
                           : GatherRow<false>(at, step, x0, x1, depthRow, flatNormal, row);
    if (count == 0)
      return;
    fragment(row.inputs.data(), count, properties, row.colours.data());
    WriteRow(row, count, colorRow, depthRow);
    // Depths are written at the visible fragments' columns only.
    target.depth->MarkRowWritten(y, row.columns.front(),
                                 row.columns[static_cast<std::size_t>(count) - 1] + 1);
    fragments += static_cast<std::size_t>(count);
  });
  target.stats->fragments += fragments;
}

// The part of a polygon on the inner side of one plane.
int ClipPolygon(const MeshVertex* in, int count, const ClipPlane& plane, MeshVertex* out) {
  int written = 0;
  for (int i = 0; i < count && written < kMaxClipped - 1; ++i) {
    const MeshVertex& p = in[i];
    const MeshVertex& q = in[i + 1 == count ? 0 : i + 1];
    const float dp = Distance(plane, p.clip);
    const float dq = Distance(plane, q.clip);
    if (dp >= 0)
      out[written++] = p;
    if ((dp > 0 && dq < 0) || (dp < 0 && dq > 0)) {
      const float t = dp / (dp - dq);
      out[written++] = {Mix(p.clip, q.clip, t), Mix(p.world, q.world, t),
                        Mix(p.normal, q.normal, t), Mix(p.uv, q.uv, t)};
    }
  }
  return written;
}

}  // namespace

MeshDrawStats MeshRasterizer::Draw(const Mesh& mesh, const Matrix4x4& objectToWorld,
                                   const Matrix4x4& viewProjection, const Shader& shader,
                                   const ShaderProperties& properties, CullMode cull,
                                   Framebuffer& color, DepthBuffer& depth, const PixelRect& clip) {
  return Draw(mesh, objectToWorld, viewProjection, shader, properties, cull, color, depth, clip,
              {static_cast<float>(color.Width()), static_cast<float>(color.Height())});
}

MeshDrawStats MeshRasterizer::Draw(const Mesh& mesh, const Matrix4x4& objectToWorld,
                                   const Matrix4x4& viewProjection, const Shader& shader,
                                   const ShaderProperties& properties, CullMode cull,
                                   Framebuffer& color, DepthBuffer& depth, const PixelRect& clip,
                                   Vector2 viewport) {
  MeshDrawStats stats;
  if (!shader.FragmentRow() || !mesh.Validate().Ok())
    return stats;
  if (depth.Width() != color.Width() || depth.Height() != color.Height())
    return stats;
  const PixelRect area = clip.Intersect({0, 0, color.Width(), color.Height()});
  if (area.Empty())
    return stats;

  // Normals go through the inverse transpose, so scaled objects keep them
  // at right angles to their surfaces.
  const Matrix4x4 inverse = objectToWorld.Inverse();
  auto transformNormal = [&](Vector3 n) {
    return Vector3{inverse.m[0][0] * n.x + inverse.m[1][0] * n.y + inverse.m[2][0] * n.z,
                   inverse.m[0][1] * n.x + inverse.m[1][1] * n.y + inverse.m[2][1] * n.z,
                   inverse.m[0][2] * n.x + inverse.m[1][2] * n.y + inverse.m[2][2] * n.z}
        .Normalized();
  };
  vertices_.resize(mesh.VertexCount());
  const VertexFunction& vertexStage = shader.Vertex();
  // The planes every vertex so far lies outside of, a bit each.
  unsigned outsideAll = (1u << std::size(kPlanes)) - 1;
  for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
    VertexData data{objectToWorld.MultiplyPoint(mesh.positions[i]),
                    transformNormal(mesh.normals[i]), mesh.uvs[i]};
    if (vertexStage)
      vertexStage(data, properties);
    const Vector3& p = data.worldPosition;
    vertices_[i] = {viewProjection * Vector4{p.x, p.y, p.z, 1}, data.worldPosition, data.normal,
                    data.uv};
    unsigned outside = 0;
    for (std::size_t k = 0; k < std::size(kPlanes); ++k)
      outside |= static_cast<unsigned>(Distance(kPlanes[k], vertices_[i].clip) < 0) << k;
    outsideAll &= outside;
  }
  // A mesh wholly outside one plane (the editor's stage seen by the
  // interface's camera) has every triangle cut away whole.
  if (outsideAll != 0)
    return stats;

  const auto rowLength = static_cast<std::size_t>(color.Width());
  if (row_.columns.size() < rowLength) {
    row_.columns.resize(rowLength);
    row_.depths.resize(rowLength);
    row_.inputs.resize(rowLength);
    row_.colours.resize(rowLength);
  }
  const Target target{&color, &depth, area, &shader.FragmentRow(), &properties, &stats, &row_};
  const float width = viewport.x;
  const float height = viewport.y;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    MeshVertex polygon[kMaxClipped] = {vertices_[mesh.indices[t]], vertices_[mesh.indices[t + 1]],
                                       vertices_[mesh.indices[t + 2]]};
    int count = 3;
    for (const ClipPlane& plane : kPlanes) {
      bool allInside = true;
      for (int i = 0; i < count; ++i)
        allInside = allInside && Distance(plane, polygon[i].clip) >= 0;
      if (allInside)
        continue;
      MeshVertex cut[kMaxClipped];
      count = ClipPolygon(polygon, count, plane, cut);
      std::copy(cut, cut + count, polygon);
      if (count < 3)
        break;
    }
    if (count < 3)
      continue;

    ScreenVertex screen[kMaxClipped];
    for (int i = 0; i < count; ++i) {
      const MeshVertex& v = polygon[i];
      const float inverseW = 1.0f / v.clip.w;
      ScreenVertex& s = screen[i];
      s.position = {(v.clip.x * inverseW * 0.5f + 0.5f) * width,
                    (v.clip.y * inverseW * 0.5f + 0.5f) * height};
      s.depth = v.clip.z * inverseW;
      s.inverseW = inverseW;
      s.uv = v.uv * inverseW;
      s.normal = v.normal * inverseW;
      s.world = v.world * inverseW;
    }
    // Clockwise on screen (negative area with y up) faces the viewer. A cut
    // triangle stays flat and convex, so its first corners tell.
    float facing = 0;
    for (int i = 0; i < count; ++i) {
      const Vector2& p = screen[i].position;
      const Vector2& q = screen[i + 1 == count ? 0 : i + 1].position;
      facing += p.x * q.y - q.x * p.y;
    }
    const bool front = facing < 0;
    if ((cull == CullMode::kBack && !front) || (cull == CullMode::kFront && front)) {
      ++stats.trianglesCulled;
      continue;
    }
    ++stats.trianglesDrawn;
    for (int i = 1; i + 1 < count; ++i)
      FillTriangle(target, screen[0], screen[i], screen[i + 1]);
  }
  return stats;
}

}  // namespace wardlux::engine
