// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Vector.h"

namespace scene {

TVec3 Normalised(TVec3 a) {
    const float length = Length(a);
    // A zero vector has no direction and comes back unchanged, avoiding a division by zero; (0, 3,
    // 4) becomes (0, 0.6, 0.8).
    return length > 0 ? a / length : a;
}

// The axis must have unit length and the angle is in radians. Turning (1, 0, 0) about (0, 1, 0) by
// pi/2 gives (0, 0, -1).
TVec3 RotateAbout(TVec3 v, TVec3 axis, float angle) {
    // Rodrigues' formula.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1 - c));
}

// Any axis other than 0 and 1 means Z, here and in SetCoord; out-of-range values are not reported.
float Coord(TVec3 v, int axis) {
    switch (axis) {
        case 0:
            return v.X;
        case 1:
            return v.Y;
        default:
            return v.Z;
    }
}

void SetCoord(TVec3& v, int axis, float value) {
    switch (axis) {
        case 0:
            v.X = value;
            break;
        case 1:
            v.Y = value;
            break;
        default:
            v.Z = value;
            break;
    }
}

// Points are columns, so the product a * b applies b first and then a.
TMatrix4 operator*(const TMatrix4& a, const TMatrix4& b) {
    TMatrix4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
            r(row, column) = sum;
        }
    }
    return r;
}

// Treats p as having a fourth component of 1 and returns the fourth result undivided, leaving any
// perspective division to the caller.
std::array<double, 4> TransformHomogeneous(const TMatrix4& m, TVec3 p) {
    std::array<double, 4> r{};
    for (int row = 0; row < 4; ++row) r[row] = m(row, 0) * p.X + m(row, 1) * p.Y + m(row, 2) * p.Z + m(row, 3);
    return r;
}

// Drops the fourth component, so it is right only for matrices whose last row is 0, 0, 0, 1, such
// as those of the scene nodes.
TVec3 TransformPoint(const TMatrix4& m, TVec3 p) {
    const auto r = TransformHomogeneous(m, p);
    return {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2])};
}

// Leaves out the translation column, since a direction has no place; scaling still changes its
// length.
TVec3 TransformDirection(const TMatrix4& m, TVec3 d) {
    double r[3];
    for (int row = 0; row < 3; ++row) r[row] = m(row, 0) * d.X + m(row, 1) * d.Y + m(row, 2) * d.Z;
    return {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2])};
}

TMatrix4 AffineInverse(const TMatrix4& m) {
    // Inverse of the upper 3x3 by cofactors, then the translation.
    const double a = m(0, 0), b = m(0, 1), c = m(0, 2);
    const double d = m(1, 0), e = m(1, 1), f = m(1, 2);
    const double g = m(2, 0), h = m(2, 1), i = m(2, 2);
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    TMatrix4 r;
    // A scale of 0 along some axis flattens space and cannot be undone; the default-built matrix
    // is returned instead.
    if (det == 0) return r;
    const double k = 1 / det;
    // The cofactors are stored transposed, which is why the indices of r and of the letters do not
    // match.
    r(0, 0) = (e * i - f * h) * k;
    r(0, 1) = (c * h - b * i) * k;
    r(0, 2) = (b * f - c * e) * k;
    r(1, 0) = (f * g - d * i) * k;
    r(1, 1) = (a * i - c * g) * k;
    r(1, 2) = (c * d - a * f) * k;
    r(2, 0) = (d * h - e * g) * k;
    r(2, 1) = (b * g - a * h) * k;
    r(2, 2) = (a * e - b * d) * k;
    // Uses the inverse 3x3 part filled in above, so it must come last. For scale 2 and translation
    // 5 along x it gives -(0.5 * 5) = -2.5, and 9 maps to 4.5 - 2.5 = 2.
    for (int row = 0; row < 3; ++row) r(row, 3) = -(r(row, 0) * m(0, 3) + r(row, 1) * m(1, 3) + r(row, 2) * m(2, 3));
    return r;
}

TMatrix4 TranslationMatrix(TVec3 t) {
    // Only the translation column is written, so a default-built TMatrix4 has to be the identity;
    // ScaleMatrix relies on the same.
    TMatrix4 r;
    r(0, 3) = t.X;
    r(1, 3) = t.Y;
    r(2, 3) = t.Z;
    return r;
}

TMatrix4 ScaleMatrix(TVec3 s) {
    TMatrix4 r;
    r(0, 0) = s.X;
    r(1, 1) = s.Y;
    r(2, 2) = s.Z;
    return r;
}

}  // namespace scene
