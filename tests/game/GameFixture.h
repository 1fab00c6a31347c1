// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game on the recording stand-in, and the questions the game tests ask of it.

#include "BoardText.h"
#include "RecordingOutside.h"

#include <gtest/gtest.h>

#include <vector>

struct TGameFixture : ::testing::Test {
    TRecordingOutside Outside;
    game::TGame Game{Outside};

    game::TCellPos CursorCell() const {
        return {std::uint8_t(Outside.CursorAt.X), std::uint8_t(Outside.CursorAt.Y), std::uint8_t(Outside.CursorAt.Z)};
    }
    void MoveCursor(game::TCellPos p) { Outside.CursorAt = {float(p.x), float(p.y), float(p.z)}; }
    // The colour the point's piece shows; a point without a piece fails the test rather than crash it.
    std::uint32_t Colour(game::TCellPos p) const {
        if (!Game.Cell(p).HasPiece) {
            ADD_FAILURE() << "no piece at " << TRecordingOutside::Name(p);
            return 0;
        }
        return TRecordingOutside::Piece(Game.Cell(p).Piece).Colour;
    }
    int FreePoints() const { return 64 - PieceCount(Game); }
    std::int32_t Score(game::TCellPos p) const { return Game.Cell(p).Score; }
    std::vector<game::TCellPos> ComputerPieces() const {
        std::vector<game::TCellPos> pieces;
        for (const auto* p : Outside.AlivePieces())
            if (p->Player == game::Computer) pieces.push_back(p->Pos);
        return pieces;
    }
};
