// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardPort.h"

#include <utility>

namespace app {

// Passes the game's host calls straight on to the board scene and its messages to the callback.
// The port keeps no table of pieces: each handle wraps the scene's own sphere pointer, and
// SphereOf casts it back. A handle is therefore of use only while the scene keeps that sphere.
TBoardPort::TBoardPort(scene::TBoardScene& boardScene, TShowMessage showMessage)
    : Scene(boardScene), Show(std::move(showMessage)) {}

game::TPieceRef TBoardPort::CreatePiece(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) {
    // Only here is the colour worked out from the player; RecolourPiece is given a finished one.
    return game::TPieceRef(Scene.CreatePieceSphere(x, y, z, game::PieceColour(player)));
}

void TBoardPort::RecolourPiece(game::TPieceRef piece, std::uint32_t colour24) { Scene.RecolourPiece(SphereOf(piece), colour24); }

void TBoardPort::DestroyPiece(game::TPieceRef piece) { Scene.DestroyPiece(SphereOf(piece)); }

game::TCursorRef TBoardPort::CreateCursor() { return game::TCursorRef(Scene.CreateCursor()); }

game::TCursorPos TBoardPort::CursorPosition(game::TCursorRef cursor) const {
    const scene::TVec3 at = SphereOf(cursor)->Position();
    return {at.X, at.Y, at.Z};
}

void TBoardPort::SetCursorCoord(game::TCursorRef cursor, game::TAxis axis, float value) {
    // The enumerator's number serves as the coordinate index, so the order of TAxis must match the
    // scene's.
    SphereOf(cursor)->SetPositionCoord(static_cast<int>(axis), value);
}

void TBoardPort::SetCameraCoord(game::TAxis axis, float value) { Scene.SetCameraCoord(static_cast<int>(axis), value); }

void TBoardPort::OrbitCamera(float pitchDelta, float turnDelta) { Scene.OrbitCamera(pitchDelta, turnDelta); }

void TBoardPort::ShowMessage(std::string_view text) { Show(text); }

}  // namespace app
