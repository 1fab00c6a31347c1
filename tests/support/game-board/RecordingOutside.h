// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A stand-in for the view and the window that records what the game asks of them, so the game
// can be played and checked without either.

#include "game/Game.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Keeps pieces, cursor and camera in plain memory and logs each change asked for, in order. The
// handles given to the game are addresses of these records, and later calls cast them back to find
// what to change. A test can then read the log, the messages or the resulting state.
struct TRecordedPiece {
    game::TCellPos Pos;
    std::uint8_t Player = 0;
    std::uint32_t Colour = 0;  // 24-bit value, as the view would show it
    bool Alive = true;
};

class TRecordingOutside : public game::IGameOutside {
public:
    game::TPieceRef CreatePiece(std::uint8_t x, std::uint8_t y, std::uint8_t z, std::uint8_t player) override {
        Pieces.push_back({{x, y, z}, player, game::PieceColour(player), true});
        Log.push_back("create " + Name(Pieces.back().Pos));
        // The handle points into this object's own deque, so a copy of the object would not own
        // the pieces behind handles already given out.
        return game::TPieceRef(&Pieces.back());
    }
    void RecolourPiece(game::TPieceRef piece, std::uint32_t colour24) override {
        TRecordedPiece& p = Piece(piece);
        p.Colour = colour24;
        Log.push_back("recolour " + Name(p.Pos));
    }
    void DestroyPiece(game::TPieceRef piece) override {
        TRecordedPiece& p = Piece(piece);
        // The record stays in Pieces, so the handle still leads to it and the log can name its
        // point.
        p.Alive = false;
        Log.push_back("destroy " + Name(p.Pos));
    }
    game::TCursorRef CreateCursor() override {
        ++CursorsCreated;
        // There is one cursor record: a new cursor resets it, and earlier cursor handles point to
        // the same place.
        CursorAt = {};
        Log.push_back("cursor");
        return game::TCursorRef(&CursorAt);
    }
    game::TCursorPos CursorPosition(game::TCursorRef cursor) const override {
        return *static_cast<const game::TCursorPos*>(cursor.Get());
    }
    void SetCursorCoord(game::TCursorRef cursor, game::TAxis axis, float value) override {
        game::SetCoord(*static_cast<game::TCursorPos*>(cursor.Get()), axis, value);
        // The index picks the letter, so 0 with 1.5 logs "cursor X 1.500000".
        Log.push_back(std::string("cursor ") + "XYZ"[Index(axis)] + " " + std::to_string(value));
    }
    void SetCameraCoord(game::TAxis axis, float value) override {
        Camera[Index(axis)] = value;
        // Logs the axis number alone; the value is kept in Camera.
        Log.push_back("camera " + std::to_string(Index(axis)));
    }
    void ShowMessage(std::string_view text) override {
        Messages.emplace_back(text);
        Log.push_back("message " + std::string(text));
        // Runs last, so the callback already finds the text in Messages and Log; when unset, it is
        // skipped.
        if (OnMessage) OnMessage();
    }

    std::vector<const TRecordedPiece*> AlivePieces() const {
        std::vector<const TRecordedPiece*> alive;
        for (const auto& p : Pieces)
            if (p.Alive) alive.push_back(&p);
        return alive;
    }
    // Forgets only the texts. Pieces, cursor, camera and CursorsCreated stay, so handles the game
    // holds remain valid in mid-game.
    void ClearRecords() {
        Log.clear();
        Messages.clear();
    }

    // The record behind a handle this stand-in gave out.
    static TRecordedPiece& Piece(game::TPieceRef piece) { return *static_cast<TRecordedPiece*>(piece.Get()); }

    static std::size_t Index(game::TAxis axis) { return static_cast<std::size_t>(axis); }
    static std::string Name(game::TCellPos p) {
        return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
    }

    std::deque<TRecordedPiece> Pieces;  // a deque keeps the handed-out addresses stable
    game::TCursorPos CursorAt;
    int CursorsCreated = 0;
    std::array<float, 3> Camera = game::CameraStart;
    std::vector<std::string> Messages;
    std::vector<std::string> Log;
    std::function<void()> OnMessage;
};
