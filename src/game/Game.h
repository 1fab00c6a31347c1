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
#include <span>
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

// One turn as it was played, enough to take it back and to play it again without a draw.
struct TTurn {
    TCellPos Point;                  // where the cursor stood on Enter
    bool Placed = false;             // whether the human's piece went there (the point was free)
    std::optional<TCellPos> Answer;  // the computer's piece; none when the turn ended before it
    TCellPos NewestBefore{NoMove, NoMove, NoMove};  // the computer's newest piece before the answer
    bool EndedGame = false;
    friend bool operator==(const TTurn&, const TTurn&) = default;
};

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
    // while the game goes on, and the cursor's jump to the first free point. The turn joins the
    // history, and what was taken back can no longer be played again.
    void PlayTurn();
    // Takes the latest turn back, also one that ended the game: the computer's answer and the
    // human's piece leave the board, the computer's piece before them is its newest again, a
    // result is withdrawn and the completed line's pieces look as they did, the board is scored
    // again and the cursor goes to the turn's point. The source is not rewound. With no turn to
    // take back, nothing happens.
    void TakeBack();
    // Plays the turn taken back last again, exactly as it was: the same pieces, no draw, and the
    // same end of the game if it ended it. With nothing taken back, nothing happens.
    void Redo();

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
    // The turns of this game played so far, oldest first, and those taken back that Redo can play
    // again, the next one first.
    std::span<const TTurn> TurnsPlayed() const { return std::span(Turns).first(Played); }
    std::span<const TTurn> TurnsToRedo() const { return std::span(Turns).subspan(Played); }

    // What the operations changed, oldest first, until it is taken.
    const TEvents& Events() const { return Told; }
    // The list, which is left empty for whatever changes next.
    [[nodiscard]] TEvents TakeEvents();

private:
    TCell& CellAt(TCellPos p) { return Cells[p.x][p.y][p.z]; }
    void Tell(TEvent event) { Told.push_back(event); }
    void TellCursor() { Tell(TEvent::CursorMoved(*CursorPoint)); }
    // The turn at the point, its answer the recorded one when it is played again.
    void PlayTurnAt(TCellPos at, const TTurn* again);
    // The computer's piece at the point, or on none the end of the game on a full board.
    void PlayAnswer(std::optional<TCellPos> p);
    // Whether one player owns all four points of the line.
    bool Completed(const TLine& line) const;
    // The look that the piece on the point has outside a completed line.
    TPieceLook PlainLook(TCellPos p) const;

    TBoard Cells{};
    bool Over = false;
    std::optional<TCellPos> CursorPoint;
    TCellPos NewestComputerPiece{NoMove, NoMove, NoMove};
    std::uint32_t Seed = 0;  // never reseeded in a program's game
    TEvents Told;
    std::vector<TTurn> Turns;  // this game's, those taken back after the ones played
    std::size_t Played = 0;
    TPieceId LastPiece = 0;  // the name of the newest piece ever placed
    const TComputer* Chooser = &DefaultComputer().Computer;
};

}  // namespace game
