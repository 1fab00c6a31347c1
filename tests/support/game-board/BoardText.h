// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Boards written as text: four layers, one per floor y = 0..3, each of 16 characters that give
// the rows z = 0..3 of four cells x = 0..3. 'X' is the human, 'O' the computer, '.' empty;
// spaces are only for the eye.

#include "game/Game.h"

#include <array>
#include <stdexcept>
#include <string>

using TBoardLayers = std::array<std::string, 4>;

// A full board with no line of four for either player (32 pieces each).
inline const TBoardLayers DrawnBoard = {"XOOO XXXO XXOX OOXO", "XXXO OOXO XXOX XXOX", "OOXX OOOX XOXO OXOX",
                                        "XOOO XOOX OXXO OXOX"};

// Where a program's first game stands after four Enters from its start (PlayFourTurnLoss): the
// computer has completed its line from (0,3,0) to (0,0,3).
inline const TBoardLayers FourTurnLoss = {"XX.. X... X... O...", ".... .... O... ....", ".... O... .... ....",
                                          "O... .... .... ...."};

// The human's piece on (0,0,0) and nothing else.
inline const TBoardLayers OneHumanPiece = {"X... .... .... ....", "................", "................", "................"};

// A board and the free point the cursor stands on: one Enter from the end of the game.
struct TSetUp {
    TBoardLayers Board;
    game::TCellPos Cursor;
};

// Enter completes the human's row along x at y = 0, z = 0.
inline const TSetUp HumanToWin = {{"XXX. .... .... ....", "................", "................", "................"}, {3, 0, 0}};

// Enter plays a point that decides nothing; the computer holds three of the row along z at
// x = 3, y = 3 and completes it in its answer.
inline const TSetUp ComputerToWin = {{"X... .... .... ....", "................", "................", "...O ...O ...O ...."},
                                     {1, 0, 0}};

// The drawn board with the human's (0,3,0) free: Enter fills the board without a line.
inline const TSetUp HumanToFillTheBoard = {[] {
                                               TBoardLayers layers = DrawnBoard;
                                               layers[3][0] = '.';
                                               return layers;
                                           }(),
                                           {0, 3, 0}};

// Places the pieces through PlacePiece, so the view gets its spheres as in a real game.
inline void PlaceBoard(game::TGame& g, const TBoardLayers& layers) {
    for (std::uint8_t y = 0; y < 4; ++y) {
        std::string cells;
        for (const char c : layers[y])
            if (c != ' ') cells += c;
        if (cells.size() != 16) throw std::invalid_argument("a layer needs 16 cells: " + layers[y]);
        for (std::uint8_t z = 0; z < 4; ++z)
            for (std::uint8_t x = 0; x < 4; ++x) {
                const char c = cells[z * 4 + x];
                if (c == 'X')
                    g.PlacePiece(game::Human, game::PackPos(x, y, z));
                else if (c == 'O')
                    g.PlacePiece(game::Computer, game::PackPos(x, y, z));
                else if (c != '.')
                    throw std::invalid_argument("unknown cell '" + std::string(1, c) + "'");
            }
    }
}

// Places the set-up's pieces and puts the cursor on its point.
inline void PlaceSetUp(game::TGame& g, const TSetUp& setUp) {
    PlaceBoard(g, setUp.Board);
    g.PutCursor(setUp.Cursor);
}

// The four turns of a program's first game, each where the cursor goes: they end on FourTurnLoss.
// Other draws of the computer's may give another board, or none that ends the game.
inline void PlayFourTurnLoss(game::TGame& g) {
    for (int i = 0; i < 4; ++i) g.PlayTurn();
}

// The points either player holds.
inline int PieceCount(const game::TGame& g) {
    int pieces = 0;
    for (const auto& plane : g.Board())
        for (const auto& row : plane)
            for (const game::TCell& cell : row) pieces += cell.Owner != game::Empty;
    return pieces;
}

// The board in the layers' own form, rows parted by spaces, so a failing comparison prints it as
// the test writes it.
inline TBoardLayers BoardLayers(const game::TGame& g) {
    TBoardLayers layers;
    for (std::uint8_t y = 0; y < 4; ++y)
        for (std::uint8_t z = 0; z < 4; ++z) {
            for (std::uint8_t x = 0; x < 4; ++x) layers[y] += ".XO"[g.Board()[x][y][z].Owner];
            if (z < 3) layers[y] += ' ';
        }
    return layers;
}
