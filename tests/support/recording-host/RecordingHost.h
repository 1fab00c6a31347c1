// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A stand-in for the view and the window that keeps what the game made (pieces, cursor marker,
// camera) and records what the game asks of them, so the game can be played and checked without
// either.

#include "game/IGameHost.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TRecordedPiece {
    game::TCellPos Pos;
    std::uint8_t Player = 0;
    std::uint32_t Colour = 0;  // 24-bit value, as the view would show it
    bool Alive = true;
};

class TRecordingHost : public game::IGameHost {
public:
    game::TPieceRef CreatePiece(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) override;
    void RecolourPiece(game::TPieceRef piece, std::uint32_t colour24) override;
    void DestroyPiece(game::TPieceRef piece) override;
    game::TCursorRef CreateCursor() override;
    game::TCursorPos CursorPosition(game::TCursorRef cursor) const override;
    void SetCursorCoord(game::TCursorRef cursor, game::TAxis axis, float value) override;
    void SetCameraCoord(game::TAxis axis, float value) override;
    void OrbitCamera(float pitchDelta, float turnDelta) override;
    void ShowMessage(std::string_view text) override;

    std::vector<const TRecordedPiece*> AlivePieces() const;
    void ClearRecords();

    // The record behind a handle this stand-in gave out.
    static TRecordedPiece& Piece(game::TPieceRef piece) { return *static_cast<TRecordedPiece*>(piece.Get()); }

    static std::size_t Index(game::TAxis axis) { return static_cast<std::size_t>(axis); }
    static std::string Name(game::TCellPos p);

    std::deque<TRecordedPiece> Pieces;  // a deque keeps the handed-out addresses stable
    game::TCursorPos CursorAt;
    int CursorsCreated = 0;
    std::array<float, 3> Camera = game::CameraStart;
    std::vector<std::pair<float, float>> Orbits;  // (pitch, turn) of each orbit, while Recording
    std::vector<std::string> Messages;
    // Every call in words, while Recording; a benchmark turns it off to time the game alone.
    std::vector<std::string> Log;
    bool Recording = true;
    std::function<void()> OnMessage;
};
