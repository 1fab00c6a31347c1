// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Computer.h"
#include "Events.h"
#include "GameTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

struct TLine;

// The whole state of the game and the operations that change it. There is one per program, in
// the window's session. Each operation tells what it changed by appending to Events, in the
// order the player is to see it; the game reads nothing back from whoever shows them.
class TGame {
public:
    TGame() = default;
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
    // A new cursor marker at (0, 0, 0), in place of the old one.
    void CreateCursor();
    // One lattice step of the cursor marker along the axis (step +1 or -1); at the edge of the
    // lattice, or while there is no marker, nothing happens.
    void MoveCursorOneStep(TAxis axis, int step);

    // Scores every cell from the 76 lines and ends the game on a completed line.
    void EvaluateBoard();

    std::int32_t BestScore() const;
    // A line whose four points one player owns, or nullptr: what ended a game that was won.
    const TLine* CompletedLine() const;
    void CollectBestCells(std::int32_t value);
    // The computer's answer: the point its computer chooses; on a full board the game ends.
    void ComputerMove();
    // Who chooses the computer's points from now on; it must outlive the game.
    void SetComputer(const TComputer& computer) { Chooser = &computer; }
    // The seeded linear congruential source behind the computer's tie-breaks.
    std::uint32_t RandomBelow(std::uint32_t n);

    TCell& Cell(TCellPos p) { return Board[p.x][p.y][p.z]; }
    const TCell& Cell(TCellPos p) const { return Board[p.x][p.y][p.z]; }

    TCell Board[4][4][4]{};  // [x][y][z]
    bool GameOver = false;
    std::optional<TCellPos> Cursor;  // the point Enter plays; none until the first New Game
    TCellPos LastComputerMove{NoMove, NoMove, NoMove};
    std::vector<TCellPos> BestCells;  // candidates of the latest computer move, in (x, y, z) order
    std::uint32_t RandomSeed = 0;     // never reseeded: the draws run on across games

    // What the operations changed, oldest first; whoever shows it empties it.
    TEvents Events;

private:
    void Tell(TEvent event) { Events.push_back(event); }
    void TellCursor() { Tell(TEvent::CursorMoved(*Cursor)); }

    TPieceId LastPiece = 0;  // the name of the newest piece ever placed
    const TComputer* Chooser = &DefaultComputer().Computer;
};

}  // namespace game
