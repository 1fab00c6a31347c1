// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

#include "scene/SceneGraph.h"

namespace scene {

// The game's fixed scene: the board node (scale 2) holding the lattice and the camera's
// target at the lattice centre, the camera with its light, and the piece and cursor
// spheres that come and go under the board node.
class TBoardScene {
public:
    static constexpr float PieceRadius = 0.25f;
    static constexpr float CursorRadius = 0.27f;
    static constexpr int SphereDivisions = 40;
    static constexpr std::uint8_t SphereShininess = 30;

    // Where the camera stands at start and after every New Game, in world coordinates.
    static constexpr TVec3 CameraStart{-10, 10, -25};

    TBoardScene();
    TBoardScene(const TBoardScene&) = delete;
    TBoardScene& operator=(const TBoardScene&) = delete;

    TScene GLScene;
    TDummyCube* const GLDummyCube;
    TXYZGrid* const GLXYZGrid1;
    TDummyCube* const GLDummyNav;
    TCamera* const GLCamera;
    TLight* const GLLight;

    // A piece at lattice point (x, y, z) in the given 24-bit colour.
    TSphere* CreatePieceSphere(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint32_t colour24);
    void RecolourPiece(TSphere* piece, std::uint32_t colour24);
    void DestroyPiece(TSphere* piece);

    // Replaces the cursor marker (if any) by a new one at (0, 0, 0).
    TSphere* CreateCursor();
    TSphere* Cursor() const { return CursorMarker; }

    // The camera back at CameraStart, coordinate by coordinate in the order X, Y, Z.
    void PutCameraBack();
    void OrbitCamera(float PitchDelta, float TurnDelta);

private:
    TSphere* CursorMarker = nullptr;
};

}  // namespace scene
