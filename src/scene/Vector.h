// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cmath>

namespace scene {

struct TVec3 {
    float X = 0, Y = 0, Z = 0;

    friend bool operator==(const TVec3&, const TVec3&) = default;
};


constexpr TVec3 operator+(TVec3 a, TVec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
constexpr TVec3 operator-(TVec3 a, TVec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
constexpr TVec3 operator-(TVec3 a) { return {-a.X, -a.Y, -a.Z}; }
constexpr TVec3 operator*(TVec3 a, float s) { return {a.X * s, a.Y * s, a.Z * s}; }
constexpr TVec3 operator*(float s, TVec3 a) { return a * s; }
constexpr TVec3 operator/(TVec3 a, float s) { return {a.X / s, a.Y / s, a.Z / s}; }

constexpr float Dot(TVec3 a, TVec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
constexpr TVec3 Cross(TVec3 a, TVec3 b) { return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X}; }
inline float Length(TVec3 a) { return std::sqrt(Dot(a, a)); }
// A zero vector stays zero rather than turning into NaNs.
TVec3 Normalised(TVec3 a);
// Turns v about the unit axis by angle radians, counter-clockwise seen from the axis tip.
TVec3 RotateAbout(TVec3 v, TVec3 axis, float angle);
float Coord(TVec3 v, int axis);
void SetCoord(TVec3& v, int axis, float value);

// 4x4 matrix in OpenGL's column-major layout, M[column * 4 + row]. Doubles keep the
// chain of transforms exact enough that only the final float conversion rounds.
struct TMatrix4 {
    std::array<double, 16> M{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    double& operator()(int row, int column) { return M[column * 4 + row]; }
    double operator()(int row, int column) const { return M[column * 4 + row]; }
};

TMatrix4 operator*(const TMatrix4& a, const TMatrix4& b);
TVec3 TransformPoint(const TMatrix4& m, TVec3 p);
TVec3 TransformDirection(const TMatrix4& m, TVec3 d);
// Homogeneous transform of (x, y, z, 1).
std::array<double, 4> TransformHomogeneous(const TMatrix4& m, TVec3 p);
// Inverse of a matrix whose last row is (0, 0, 0, 1).
TMatrix4 AffineInverse(const TMatrix4& m);

TMatrix4 TranslationMatrix(TVec3 t);
TMatrix4 ScaleMatrix(TVec3 s);

}  // namespace scene
