// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameTypes.h"
#include "IGameHost.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

struct TLine;

inline constexpr std::string_view MsgYouWin = "YOU WIN! :)";
inline constexpr std::string_view MsgYouLose = "YOU LOOSE! :(";
inline constexpr std::string_view MsgGameOver = "GAME OVER!";

// The whole state of the game and the operations that change it. There is one per program, in
// the window's session; it reaches the view and the window only through IGameHost.
class TGame {
public:
    explicit TGame(IGameHost& host) : Host(host) {}
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // The New Game sequence: the game is on again, the board empty, a fresh cursor marker on the
    // first free point, and the empty board scored.
    void NewGame();
    // What Enter plays: the human's piece at the cursor, the evaluation, the computer's answer
    // while the game goes on, and the cursor's jump to the first free point.
    void PlayTurn();

    void ClearBoard();
    // Places the player's piece on an empty point; an occupied point is left as it is.
    void PlacePiece(std::uint8_t player, PackedPos position);
    void MoveCursorToFirstFree();
    // One lattice step of the cursor marker along the axis (step +1 or -1); at the edge of the
    // lattice, or while there is no marker, nothing happens.
    void MoveCursorOneStep(TAxis axis, int step);
    // The lattice point of the cursor marker, its coordinates rounded; (0, 0, 0) while there is none.
    TCellPos CursorPoint() const;

    // Scores every cell from the 76 lines and ends the game on a completed line.
    void EvaluateBoard();

    std::int32_t BestScore() const;
    // A line whose four points one player owns, or nullptr: what ended a game that was won.
    const TLine* CompletedLine() const;
    void CollectBestCells(std::int32_t value);
    void ComputerMove();
    // The seeded linear congruential source behind the computer's tie-breaks.
    std::uint32_t RandomBelow(std::uint32_t n);

    TCell& Cell(TCellPos p) { return Board[p.x][p.y][p.z]; }
    const TCell& Cell(TCellPos p) const { return Board[p.x][p.y][p.z]; }

    TCell Board[4][4][4]{};  // [x][y][z]
    bool GameOver = false;
    TCursorRef Cursor = nullptr;  // none until the first New Game
    TCellPos LastComputerMove{NoMove, NoMove, NoMove};
    std::vector<TCellPos> BestCells;  // candidates of the latest computer move, in (x, y, z) order
    std::uint32_t RandomSeed = 0;     // never reseeded: the draws run on across games

private:
    IGameHost& Host;
};

}  // namespace game
