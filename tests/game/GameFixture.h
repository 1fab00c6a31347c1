// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game on the recording stand-in, and the questions the game tests ask of it.

#include "BoardText.h"
#include "RecordingHost.h"

#include "game/Game.h"

#include <gtest/gtest.h>

#include <vector>

struct TGameFixture : ::testing::Test {
    TRecordingHost Host;
    game::TGame Game{Host};

    game::TCellPos CursorCell() const { return Game.CursorPoint(); }
    void MoveCursor(game::TCellPos p) { Host.CursorAt = {float(p.x), float(p.y), float(p.z)}; }
    // The colour the point's piece shows; a point without a piece fails the test rather than crash it.
    std::uint32_t Colour(game::TCellPos p) const {
        if (!Game.Cell(p).HasPiece) {
            ADD_FAILURE() << "no piece at " << TRecordingHost::Name(p);
            return 0;
        }
        return TRecordingHost::Piece(Game.Cell(p).Piece).Colour;
    }
    int FreePoints() const { return 64 - PieceCount(Game); }
    std::int32_t Score(game::TCellPos p) const { return Game.Cell(p).Score; }
    std::vector<game::TCellPos> ComputerPieces() const {
        std::vector<game::TCellPos> pieces;
        for (const auto* p : Host.AlivePieces())
            if (p->Player == game::Computer) pieces.push_back(p->Pos);
        return pieces;
    }
};
