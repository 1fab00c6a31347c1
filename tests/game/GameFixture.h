// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game and the questions the game tests ask of it and of the events it told.

#include "BoardText.h"
#include "EventText.h"

#include "game/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

struct TGameFixture : ::testing::Test {
    game::TGame Game;
    std::size_t Mark = 0;  // the events before it are left out of Log and Endings

    game::TCellPos CursorCell() const { return Game.Cursor().value_or(game::TCellPos{}); }
    void MoveCursor(game::TCellPos p) { Game.PutCursor(p); }
    void ClearRecords() { Mark = Game.Events().size(); }
    std::vector<std::string> Log() const { return EventWords(Game.Events(), Mark); }
    std::vector<std::string> Endings() const { return ::Endings(Game.Events(), Mark); }

    // How the point's piece looks after every event so far; a point without a piece fails the
    // test rather than crash it.
    game::TPieceLook Look(game::TCellPos p) const {
        const auto look = Game.Cell(p).HasPiece ? LookOf(Game.Events(), Game.Cell(p).Piece) : std::nullopt;
        if (!look) {
            ADD_FAILURE() << "no piece shown at " << PointName(p);
            return {};
        }
        return *look;
    }
    int FreePoints() const { return 64 - PieceCount(Game); }
    std::int32_t Score(game::TCellPos p) const { return Game.Cell(p).Score; }
    // The computer's points, its oldest piece first.
    std::vector<game::TCellPos> ComputerPieces() const {
        std::vector<game::TCellPos> pieces;
        for (std::uint8_t x = 0; x < 4; ++x)
            for (std::uint8_t y = 0; y < 4; ++y)
                for (std::uint8_t z = 0; z < 4; ++z)
                    if (Game.Board()[x][y][z].Owner == game::Computer) pieces.push_back({x, y, z});
        std::sort(pieces.begin(), pieces.end(), [this](auto a, auto b) { return Game.Cell(a).Piece < Game.Cell(b).Piece; });
        return pieces;
    }
};
