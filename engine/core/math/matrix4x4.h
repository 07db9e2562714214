/*
 * Builds, combines, applies and inverts 4 x 4 matrices. TRS makes an object's matrix, the product
 * chains such matrices, and MultiplyPoint or MultiplyVector applies the result, with or without
 * the translation in the last column. Inverse gives the way back, so a point sent through a matrix
 * and then its inverse returns to where it was, up to rounding, unless the matrix is singular.
 */
#pragma once
// Column-vector 4 x 4 matrices for transforms and cameras: m[row][column],
// points transform as M * p.

#include <array>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace wardlux::engine {

struct Matrix4x4 {
  std::array<std::array<float, 4>, 4> m{};

  static constexpr Matrix4x4 Identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
      r.m[i][i] = 1;
    return r;
  }

  // Scales first, then rotates, then moves. With t (5, 0, 0), no rotation and s (2, 2, 2), the
  // point (1, 0, 0) goes to (2, 0, 0) and then to (7, 0, 0).
  static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
    // The entries below form a pure rotation only for a unit quaternion; normalising first keeps
    // an unnormalised one from adding a scale. An all-zero quaternion becomes the identity.
    Quaternion n = q.Normalized();
    float xx = n.x * n.x, yy = n.y * n.y, zz = n.z * n.z;
    float xy = n.x * n.y, xz = n.x * n.z, yz = n.y * n.z;
    float wx = n.w * n.x, wy = n.w * n.y, wz = n.w * n.z;
    Matrix4x4 r;
    // Each column of the rotation is multiplied by one scale component, which is what applies the
    // scale along the object's own axes, before the rotation.
    r.m[0] = {(1 - 2 * (yy + zz)) * s.x, 2 * (xy - wz) * s.y, 2 * (xz + wy) * s.z, t.x};
    r.m[1] = {2 * (xy + wz) * s.x, (1 - 2 * (xx + zz)) * s.y, 2 * (yz - wx) * s.z, t.y};
    r.m[2] = {2 * (xz - wy) * s.x, 2 * (yz + wx) * s.y, (1 - 2 * (xx + yy)) * s.z, t.z};
    r.m[3] = {0, 0, 0, 1};
    return r;
  }

  // Because points stand on the right, (A * B) * p equals A * (B * p): the right-hand matrix acts
  // first. A parent's matrix therefore goes to the left of its child's, and swapping the two
  // generally changes the result.
  constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        float sum = 0;
        for (int k = 0; k < 4; ++k)
          sum += m[i][k] * o.m[k][j];
        r.m[i][j] = sum;
      }
    return r;
  }

  constexpr Vector4 operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
            m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
  }

  constexpr Vector3 MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    // A matrix from TRS leaves w at 1 and needs no division. A projection does not: (2, 4, 6) with
    // w 2 gives (1, 2, 3). With w 0 there is nothing to divide by, and x, y and z are returned as
    // they are.
    if (r.w != 0 && r.w != 1)
      return {r.x / r.w, r.y / r.w, r.z / r.w};
    return {r.x, r.y, r.z};
  }
  // For directions and offsets: the last column is left out, so moving an object does not change
  // them, while its rotation and scale still do. The result is not normalised.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }

  // General inverse by cofactors; a singular matrix gives the identity.
  Matrix4x4 Inverse() const;
};

inline Matrix4x4 Matrix4x4::Inverse() const {
  // Entries are numbered row by row, a[4 * row + column], so a[6] is m[1][2]. `inv` is numbered
  // alike and already holds the cofactors transposed, so it only needs dividing by the
  // determinant.
  const float* a = &m[0][0];
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // The first row of the matrix times the first column of `inv`, which reuses cofactors already
  // worked out above.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // A scale of 0 on one axis, for example, makes a whole column zero and the determinant 0.
  if (det == 0)
    return Identity();
  Matrix4x4 r;
  for (int i = 0; i < 16; ++i)
    (&r.m[0][0])[i] = inv[i] / det;
  return r;
}

}  // namespace wardlux::engine
