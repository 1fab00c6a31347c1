// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Computer.h"
#include "Events.h"
#include "GameTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

struct TLine;

// The candidates of a greedy choice in the order they were found: never more than the lattice's
// 64 points, so they need no storage beyond their own.
class TBestCells {
public:
    void push_back(TCellPos p) { Cells[Count++] = p; }
    std::size_t size() const { return Count; }
    bool empty() const { return Count == 0; }
    const TCellPos& operator[](std::size_t i) const { return Cells[i]; }
    const TCellPos* begin() const { return Cells.data(); }
    const TCellPos* end() const { return Cells.data() + Count; }

private:
    std::array<TCellPos, 64> Cells;
    std::size_t Count = 0;
};

using TBoard = TCell[4][4][4];  // [x][y][z]

// The whole state of the game and the operations that change it. There is one per program, in
// the window's session. Its state changes only through its operations, and each tells what it
// changed by appending to Events, in the order the player is to see it; the game reads nothing
// back from whoever shows them.
class TGame {
public:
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
    // The cursor marker straight to p, as steps would take it there; nothing while there is no
    // marker. For a set-up or a player that names its point, as the tests and the tournament's do.
    void PutCursor(TCellPos p);

    // Scores every cell from the 76 lines and ends the game on a completed line.
    void EvaluateBoard();

    std::int32_t BestScore() const;
    // A line whose four points one player owns, or nullptr: what ended a game that was won.
    const TLine* CompletedLine() const;
    // The empty cells whose score is value, in (x, y, z) order.
    TBestCells CollectBestCells(std::int32_t value) const;
    // The computer's answer: the point its computer chooses; on a full board the game ends.
    void ComputerMove();
    // Who chooses the computer's points from now on; it must outlive the game.
    void SetComputer(const TComputer& computer) { Chooser = &computer; }
    // Where the computer would play for the side, its draws taken from the game's source, which
    // moves on as by the computer's own answer. The board is left as it is.
    std::optional<TCellPos> ChooseWith(const TComputer& computer, std::uint8_t side);
    // The source's state from now on, for a series of games that each start from a seed of their
    // own (the tournament's, the tests'); a program's game never calls it, so its draws always
    // start from 0.
    void SeedRandomSource(std::uint32_t seed) { Seed = seed; }

    const TBoard& Board() const { return Cells; }
    const TCell& Cell(TCellPos p) const { return Cells[p.x][p.y][p.z]; }
    bool GameOver() const { return Over; }
    // The point Enter plays; none until the first New Game.
    const std::optional<TCellPos>& Cursor() const { return CursorPoint; }
    // The computer's newest piece; x is NoMove while it has none.
    TCellPos LastComputerMove() const { return NewestComputerPiece; }
    // The state of the seeded source behind the computer's tie-breaks; the draws run on across
    // games.
    std::uint32_t RandomSeed() const { return Seed; }

    // What the operations changed, oldest first, until it is taken.
    const TEvents& Events() const { return Told; }
    // The list, which is left empty for whatever changes next.
    [[nodiscard]] TEvents TakeEvents();

private:
    TCell& CellAt(TCellPos p) { return Cells[p.x][p.y][p.z]; }
    void Tell(TEvent event) { Told.push_back(event); }
    void TellCursor() { Tell(TEvent::CursorMoved(*CursorPoint)); }

    TBoard Cells{};
    bool Over = false;
    std::optional<TCellPos> CursorPoint;
    TCellPos NewestComputerPiece{NoMove, NoMove, NoMove};
    std::uint32_t Seed = 0;  // never reseeded in a program's game
    TEvents Told;
    TPieceId LastPiece = 0;  // the name of the newest piece ever placed
    const TComputer* Chooser = &DefaultComputer().Computer;
};

}  // namespace game
