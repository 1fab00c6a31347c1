// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/CameraMaths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scene {

// Builds the matrices that take a world point to the window, and moves the camera round its
// target. ProjectToViewport multiplies the frustum matrix by the view matrix, both made afresh
// from the camera on each call. OrbitCamera alone changes the camera; like ViewMatrix, it works
// from world positions.
TFrustum CameraFrustum(const TCamera& camera, int viewWidth, int viewHeight) {
    const double width = std::max(viewWidth, 1);
    const double height = std::max(viewHeight, 1);
    const double largest = std::max(width, height);
    // With focal length 50 and a larger side of 960 this is 2 * 50 * 96 / (25.4 * 960), about
    // 0.39. A side of 1920 halves it while the larger extent stays -0.5 to 0.5, which widens the
    // angle of view.
    const double nearPlane = 2.0 * camera.FocalLength() * ScreenDotsPerInch / (25.4 * largest);
    const double halfX = width / (2 * largest);
    const double halfY = height / (2 * largest);
    return {-halfX, halfX, -halfY, halfY, nearPlane, nearPlane + camera.DepthOfView()};
}

TMatrix4 FrustumMatrix(const TFrustum& f) {
    TMatrix4 m;
    m(0, 0) = 2 * f.Near / (f.Right - f.Left);
    m(0, 2) = (f.Right + f.Left) / (f.Right - f.Left);
    m(1, 1) = 2 * f.Near / (f.Top - f.Bottom);
    m(1, 2) = (f.Top + f.Bottom) / (f.Top - f.Bottom);
    m(2, 2) = -(f.Far + f.Near) / (f.Far - f.Near);
    m(2, 3) = -2 * f.Far * f.Near / (f.Far - f.Near);
    // Makes w the distance in front of the eye, by which ProjectToViewport divides.
    m(3, 2) = -1;
    m(3, 3) = 0;
    return m;
}

TMatrix4 LookAtMatrix(TVec3 eye, TVec3 target, TVec3 up) {
    auto normalise = [](double v[3]) {
        const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        // A zero vector, as when eye and target coincide, stays zero instead of becoming NaN.
        if (length > 0)
            for (int i = 0; i < 3; ++i) v[i] /= length;
    };
    double f[3] = {double(target.X) - eye.X, double(target.Y) - eye.Y, double(target.Z) - eye.Z};
    normalise(f);
    const double u0[3] = {up.X, up.Y, up.Z};
    double s[3] = {f[1] * u0[2] - f[2] * u0[1], f[2] * u0[0] - f[0] * u0[2], f[0] * u0[1] - f[1] * u0[0]};
    normalise(s);
    const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
    TMatrix4 m;
    for (int column = 0; column < 3; ++column) {
        m(0, column) = s[column];
        m(1, column) = u[column];
        m(2, column) = -f[column];
    }
    const double e[3] = {eye.X, eye.Y, eye.Z};
    // Minus the rotated eye, so that the eye itself lands on the origin.
    for (int row = 0; row < 3; ++row) m(row, 3) = -(m(row, 0) * e[0] + m(row, 1) * e[1] + m(row, 2) * e[2]);
    return m;
}

TMatrix4 ViewMatrix(const TCamera& camera) {
    const TMatrix4 world = camera.WorldMatrix();
    const TVec3 eye = TransformPoint(world, {0, 0, 0});
    const TVec3 target =
        camera.Target() != nullptr ? camera.Target()->WorldPosition() : eye + TransformDirection(world, {0, 0, 1});
    return LookAtMatrix(eye, target, camera.WorldUp());
}

TVec3 ProjectToViewport(const TCamera& camera, int viewWidth, int viewHeight, TVec3 world) {
    const TMatrix4 clip = FrustumMatrix(CameraFrustum(camera, viewWidth, viewHeight)) * ViewMatrix(camera);
    const auto c = TransformHomogeneous(clip, world);
    const double width = std::max(viewWidth, 1), height = std::max(viewHeight, 1);
    return {static_cast<float>((c[0] / c[3] + 1) / 2 * width), static_cast<float>((c[1] / c[3] + 1) / 2 * height),
            static_cast<float>((c[2] / c[3] + 1) / 2)};
}

void OrbitCamera(TCamera& camera, float PitchDelta, float TurnDelta) {
    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr float PoleMargin = 0.025f;
    if (camera.Target() == nullptr) return;
    const TVec3 target = camera.Target()->WorldPosition();
    const TVec3 position = camera.WorldPosition();
    const TVec3 up = camera.WorldUp();

    const TVec3 offset = position - target;
    const float distance = Length(offset);
    if (distance == 0) return;  // no direction to orbit along
    const TVec3 n = offset / distance;

    TVec3 right = Cross(up, n);
    const float rightLength = Length(right);
    // Near a pole the cross product almost vanishes and gives no reliable axis, so x stands in.
    right = rightLength < 0.001f ? TVec3{1, 0, 0} : right / rightLength;

    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float theta = std::acos(std::clamp(Dot(up, n), -1.0f, 1.0f));
    // The angle is measured from up: at 10 degrees, a pitch of -15 would give -5 and is held at
    // 0.025 rad, about 1.4 degrees.
    const float pitched = std::clamp(theta + PitchDelta * Pi / 180.0f, PoleMargin, Pi - PoleMargin);

    // Starting from up applies the clamped angle whole; the turn about up that follows leaves that
    // angle unchanged.
    TVec3 direction = RotateAbout(up, right, pitched);
    direction = RotateAbout(direction, up, TurnDelta * Pi / 180.0f);

    // Old position plus new offset less old offset is the target plus the new offset, at the same
    // distance; SetPosition takes it in the parent's frame.
    camera.SetPosition(camera.WorldToParentFrame(position + (direction * distance - offset)));
}

}  // namespace scene
