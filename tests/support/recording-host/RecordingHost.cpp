// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingHost.h"

// Plays the game's host in memory: pieces, cursor and camera are kept as plain data, and the calls
// are written down beside them. The references handed to the game are addresses of Pieces elements
// and of CursorAt, which later calls cast back. Turning Recording off stops the log, messages and
// orbits, but not the piece, cursor and camera state.
game::TPieceRef TRecordingHost::CreatePiece(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) {
    Pieces.push_back({{x, y, z}, player, game::PieceColour(player), true});
    if (Recording) Log.push_back("create " + Name(Pieces.back().Pos));
    return game::TPieceRef(&Pieces.back());
}

void TRecordingHost::RecolourPiece(game::TPieceRef piece, std::uint32_t colour24) {
    TRecordedPiece& p = Piece(piece);
    p.Colour = colour24;
    if (Recording) Log.push_back("recolour " + Name(p.Pos));
}

void TRecordingHost::DestroyPiece(game::TPieceRef piece) {
    TRecordedPiece& p = Piece(piece);
    // The record is only marked, not erased, so its reference and the addresses of the other
    // pieces stay valid.
    p.Alive = false;
    if (Recording) Log.push_back("destroy " + Name(p.Pos));
}

game::TCursorRef TRecordingHost::CreateCursor() {
    ++CursorsCreated;
    // There is a single cursor record, so a second call resets the position that earlier
    // references point to as well.
    CursorAt = {};
    if (Recording) Log.push_back("cursor");
    return game::TCursorRef(&CursorAt);
}

game::TCursorPos TRecordingHost::CursorPosition(game::TCursorRef cursor) const {
    return *static_cast<const game::TCursorPos*>(cursor.Get());
}

void TRecordingHost::SetCursorCoord(game::TCursorRef cursor, game::TAxis axis, float value) {
    game::SetCoord(*static_cast<game::TCursorPos*>(cursor.Get()), axis, value);
    // Index 1 with the value 2 logs "cursor Y 2.000000".
    if (Recording) Log.push_back(std::string("cursor ") + "XYZ"[Index(axis)] + " " + std::to_string(value));
}

void TRecordingHost::SetCameraCoord(game::TAxis axis, float value) {
    Camera[Index(axis)] = value;
    if (Recording) Log.push_back("camera " + std::to_string(Index(axis)));
}

void TRecordingHost::OrbitCamera(float pitchDelta, float turnDelta) {
    // Orbits leave Camera untouched; they exist only as records.
    if (!Recording) return;
    Orbits.emplace_back(pitchDelta, turnDelta);
    Log.push_back("orbit");
}

void TRecordingHost::ShowMessage(std::string_view text) {
    if (Recording) {
        Messages.emplace_back(text);
        Log.push_back("message " + std::string(text));
    }
    // Called after the message is stored, so the callback can find it in Messages, and called even
    // when Recording is off.
    if (OnMessage) OnMessage();
}

std::vector<const TRecordedPiece*> TRecordingHost::AlivePieces() const {
    std::vector<const TRecordedPiece*> alive;
    for (const auto& p : Pieces)
        if (p.Alive) alive.push_back(&p);
    return alive;
}

void TRecordingHost::ClearRecords() {
    // Pieces, cursor, camera and CursorsCreated stay as they are, so a test can clear the log in
    // the middle of a game.
    Log.clear();
    Messages.clear();
    Orbits.clear();
}

std::string TRecordingHost::Name(game::TCellPos p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}
