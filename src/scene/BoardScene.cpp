// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/BoardScene.h"

#include "scene/CameraMaths.h"

namespace scene {

// Builds the fixed nodes once, then adds, recolours and removes spheres under the board node. The
// initialisers depend on the member order in the header: the scene first, then each parent before
// its children. AddChild takes over each new node, so the pointers kept here do not own them.
TBoardScene::TBoardScene()
    : GLDummyCube(GLScene.Objects().AddChild(std::make_unique<TDummyCube>())),
      GLXYZGrid1(GLDummyCube->AddChild(std::make_unique<TXYZGrid>())),
      GLDummyNav(GLDummyCube->AddChild(std::make_unique<TDummyCube>())),
      GLCamera(GLScene.Cameras().AddChild(std::make_unique<TCamera>())),
      GLLight(GLCamera->AddChild(std::make_unique<TLight>())) {
    GLDummyCube->SetScale({2, 2, 2});
    // The lattice runs from 0 to 3 on each axis, so its middle is 1.5, before the board node's
    // scale.
    GLDummyNav->SetPosition({1.5f, 1.5f, 1.5f});
    GLCamera->SetPosition(CameraStart);
    // The orbit needs this target: without one it returns and leaves the camera where it is.
    GLCamera->SetTarget(GLDummyNav);
}

TSphere* TBoardScene::CreatePieceSphere(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint32_t colour24) {
    TSphere* piece = GLDummyCube->AddChild(std::make_unique<TSphere>());
    piece->SetSlices(SphereDivisions);
    piece->SetStacks(SphereDivisions);
    piece->SetRadius(PieceRadius);
    // Lattice coordinates serve directly as the local position; the board node's scale puts
    // neighbours 2 world units apart.
    piece->SetPositionCoord(0, x);
    piece->SetPositionCoord(1, y);
    piece->SetPositionCoord(2, z);
    piece->AssignDiffuse24(colour24);
    piece->AssignSpecular24(ColourWhite);
    piece->SetShininess(SphereShininess);
    return piece;
}

void TBoardScene::RecolourPiece(TSphere* piece, std::uint32_t colour24) {
    if (piece != nullptr) piece->AssignDiffuse24(colour24);
}

void TBoardScene::DestroyPiece(TSphere* piece) {
    if (piece != nullptr) piece->Destroy();
}

TSphere* TBoardScene::CreateCursor() {
    if (CursorMarker != nullptr) {
        CursorMarker->Destroy();
        // Cleared at once, so that Cursor() gives null rather than a destroyed sphere if making
        // the new one throws.
        CursorMarker = nullptr;
    }
    CursorMarker = GLDummyCube->AddChild(std::make_unique<TSphere>());
    CursorMarker->SetSlices(SphereDivisions);
    CursorMarker->SetStacks(SphereDivisions);
    // Slightly larger than a piece, so the marker encloses one at the same point.
    CursorMarker->SetRadius(CursorRadius);
    CursorMarker->AssignDiffuse24(ColourWhite);
    CursorMarker->AssignSpecular24(ColourWhite);
    CursorMarker->SetShininess(SphereShininess);
    CursorMarker->SetBlending(TBlending::Translucent);
    // Assigning white set alpha to 1, so the translucency comes last.
    CursorMarker->SetDiffuseAlpha(0.5f);
    return CursorMarker;
}

void TBoardScene::PutCameraBack() {
    for (int axis = 0; axis < 3; ++axis) GLCamera->SetPositionCoord(axis, Coord(CameraStart, axis));
}

// Without the qualifier the name would find this member instead of the free function.
void TBoardScene::OrbitCamera(float PitchDelta, float TurnDelta) { scene::OrbitCamera(*GLCamera, PitchDelta, TurnDelta); }

}  // namespace scene
