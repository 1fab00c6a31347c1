#include "scene/BoardScene.h"

#include "scene/CameraMaths.h"

namespace scene {

TBoardScene::TBoardScene() {
    GLDummyCube = GLScene.Objects().AddChild(std::make_unique<TDummyCube>());
    GLDummyCube->SetScale({2, 2, 2});
    GLXYZGrid1 = GLDummyCube->AddChild(std::make_unique<TXYZGrid>());
    GLDummyNav = GLDummyCube->AddChild(std::make_unique<TDummyCube>());
    GLDummyNav->SetPosition({1.5f, 1.5f, 1.5f});
    GLCamera = GLScene.Cameras().AddChild(std::make_unique<TCamera>());
    GLCamera->SetPosition(CameraStart);
    GLCamera->SetTarget(GLDummyNav);
    GLLight = GLCamera->AddChild(std::make_unique<TLight>());
}

TSphere* TBoardScene::CreatePieceSphere(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) {
    TSphere* piece = GLDummyCube->AddChild(std::make_unique<TSphere>());
    piece->SetSlices(SphereDivisions);
    piece->SetStacks(SphereDivisions);
    piece->SetRadius(PieceRadius);
    piece->SetPositionCoord(0, x);
    piece->SetPositionCoord(1, y);
    piece->SetPositionCoord(2, z);
    piece->AssignDiffuse24(player == 1 ? clrRed : clrAqua);
    piece->AssignSpecular24(clrWhite);
    piece->SetShininess(SphereShininess);
    return piece;
}

void TBoardScene::RecolourPiece(TSphere* piece, std::uint32_t colour24) {
    if (piece != nullptr) piece->AssignDiffuse24(colour24);
}

void TBoardScene::DestroyPiece(TSphere* piece) {
    if (piece == nullptr) return;
    if (piece == CursorMarker) CursorMarker = nullptr;
    piece->Destroy();
}

TSphere* TBoardScene::CreateCursor() {
    if (CursorMarker != nullptr) {
        CursorMarker->Destroy();
        CursorMarker = nullptr;
    }
    CursorMarker = GLDummyCube->AddChild(std::make_unique<TSphere>());
    CursorMarker->SetSlices(SphereDivisions);
    CursorMarker->SetStacks(SphereDivisions);
    CursorMarker->SetRadius(CursorRadius);
    CursorMarker->AssignDiffuse24(clrWhite);
    CursorMarker->AssignSpecular24(clrWhite);
    CursorMarker->SetShininess(SphereShininess);
    CursorMarker->SetBlending(TBlending::Translucent);
    // Assigning white set alpha to 1, so the translucency comes last.
    CursorMarker->SetDiffuseAlpha(0.5f);
    return CursorMarker;
}

TVec3 TBoardScene::CursorPosition() const { return CursorMarker != nullptr ? CursorMarker->Position() : TVec3{}; }

void TBoardScene::SetCursorCoord(int axis, float value) {
    if (CursorMarker != nullptr) CursorMarker->SetPositionCoord(axis, value);
}

void TBoardScene::SetCameraCoord(int axis, float value) { GLCamera->SetPositionCoord(axis, value); }

void TBoardScene::OrbitCamera(float PitchDelta, float TurnDelta) { scene::OrbitCamera(*GLCamera, PitchDelta, TurnDelta); }

}  // namespace scene
