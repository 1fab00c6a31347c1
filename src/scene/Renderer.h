// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/SceneGraph.h"
#include "scene/Vector.h"

namespace scene {

// Draws whole frames of a scene with OpenGL 1.1 into whatever framebuffer and
// viewport the caller has made current. Every state a frame relies on is set at the start
// of the frame, so nothing left behind by the caller or the previous frame shows.
class TRenderer {
public:
    TRenderer() = default;
    virtual ~TRenderer() = default;
    TRenderer(const TRenderer&) = delete;
    TRenderer& operator=(const TRenderer&) = delete;

    // The projection follows the logical size; the viewport (device pixels) is the caller's.
    // The frame is lit by the camera's light. The renderer serves one GL context (or contexts of
    // one driver): the GL version is read at its first frame.
    void RenderFrame(const TScene& scene, const TCamera& camera, int LogicalWidth, int LogicalHeight);

protected:
    // Draws the sphere's surface; the modelview matrix (sphere frame to eye) and the material
    // are set.
    virtual void DrawSphereSurface(const TSphere& sphere);

private:
    // Sets every state the frame relies on to what the frame expects, whatever came before.
    void ResetFrameState();
    void ReadGlVersion();
    void SetUpLight(const TCamera& camera, const TMatrix4& view);
    void DrawChildren(const TSceneObject& node, const TMatrix4& nodeWorld);
    void DrawObject(const TSceneObject& object, const TMatrix4& world);
    void DrawGrid(const TXYZGrid& grid);
    void DrawSphere(const TSphere& sphere, const TMatrix4& world);

    int GlMajor = 0;  // 0 until the first frame
    int GlMinor = 0;
    float DevicePixelsPerLogical = 1;
    bool ClientArraysUsable = true;
    TMatrix4 View;
    TVec3 EyeWorld;
};

}  // namespace scene
