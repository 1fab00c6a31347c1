// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/SceneGraph.h"
#include "scene/Vector.h"

namespace scene {

inline constexpr double ScreenDotsPerInch = 96;

struct TFrustum {
    double Left, Right, Bottom, Top, Near, Far;
};

// Perspective frustum of the camera for a viewer of viewWidth x viewHeight logical pixels (each
// taken as at least 1). The near distance comes from the focal length at 96 dpi, so a
// larger viewer shows more of the scene rather than a larger picture.
TFrustum CameraFrustum(const TCamera& camera, int viewWidth, int viewHeight);
// The matrix glFrustum builds.
TMatrix4 FrustumMatrix(const TFrustum& frustum);
// The matrix gluLookAt builds.
TMatrix4 LookAtMatrix(TVec3 eye, TVec3 target, TVec3 up);
// World to eye: from the camera's world position towards its target's (or along its parent's +z
// direction when it has none), with its world up direction.
TMatrix4 ViewMatrix(const TCamera& camera);
// Window coordinates of a world point (x right, y up from the bottom-left corner, depth 0..1).
TVec3 ProjectToViewport(const TCamera& camera, int viewWidth, int viewHeight, TVec3 world);

// Moves the camera over the sphere about its target: PitchDelta (degrees) tilts it towards
// or away from the up axis, never closer to either pole than 0.025 rad; TurnDelta (degrees)
// turns it about the up axis through the target. Only the position changes.
void OrbitCamera(TCamera& camera, float PitchDelta, float TurnDelta);

}  // namespace scene
