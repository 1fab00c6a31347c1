#pragma once

#include <cstdint>

#include "scene/SceneGraph.h"

namespace scene {

// The game's fixed scene: the board node (scale 2) holding the lattice and the camera's
// target at the lattice centre, the camera with its light, and the piece and cursor
// spheres that come and go under the board node.
class TBoardScene {
public:
    static constexpr TVec3 CameraStart{-10, 10, -25};
    static constexpr float PieceRadius = 0.25f;
    static constexpr float CursorRadius = 0.27f;
    static constexpr int SphereDivisions = 40;
    static constexpr std::uint8_t SphereShininess = 30;

    TBoardScene();
    TBoardScene(const TBoardScene&) = delete;
    TBoardScene& operator=(const TBoardScene&) = delete;

    TScene GLScene;
    TDummyCube* GLDummyCube = nullptr;
    TXYZGrid* GLXYZGrid1 = nullptr;
    TDummyCube* GLDummyNav = nullptr;
    TCamera* GLCamera = nullptr;
    TLight* GLLight = nullptr;

    // A piece at lattice point (x, y, z): red for player 1, aqua for any other player.
    TSphere* CreatePieceSphere(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player);
    void RecolourPiece(TSphere* piece, std::uint32_t colour24);
    void DestroyPiece(TSphere* piece);

    // Replaces the cursor marker (if any) by a new one at (0, 0, 0).
    TSphere* CreateCursor();
    TSphere* Cursor() const { return CursorMarker; }
    // Lattice coordinates of the marker; (0, 0, 0) while there is none.
    TVec3 CursorPosition() const;
    // Does nothing while there is no marker.
    void SetCursorCoord(int axis, float value);

    void SetCameraCoord(int axis, float value);
    void OrbitCamera(float PitchDelta, float TurnDelta);

private:
    TSphere* CursorMarker = nullptr;
};

}  // namespace scene
