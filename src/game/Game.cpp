// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "Lines.h"
#include "Random.h"

#include <algorithm>

namespace game {

namespace {

std::int32_t LineValue(int human, int computer) {
    static constexpr std::int32_t PowerOfTen[4] = {1, 10, 100, 1000};
    if (human > 0 && computer > 0) return 0;
    return PowerOfTen[human + computer];  // one of them is 0, and a won line never gets here
}

}  // namespace

void TGame::NewGame() {
    GameOver = false;
    ClearBoard();
    Tell(TEvent::GameStarted());
    CreateCursor();
    MoveCursorToFirstFree();
    EvaluateBoard();
}

void TGame::PlayTurn() {
    if (!Cursor) return;
    const TCellPos at = *Cursor;
    PlacePiece(Human, PackPos(at.x, at.y, at.z));
    EvaluateBoard();
    if (!GameOver) {
        ComputerMove();
        EvaluateBoard();
    }
    MoveCursorToFirstFree();
}

void TGame::ClearBoard() {
    for (auto& plane : Board)
        for (auto& row : plane)
            for (TCell& cell : row) {
                cell.Owner = Empty;
                if (cell.HasPiece) {
                    Tell(TEvent::Removed(cell.Piece));
                    cell.Piece = 0;
                    cell.HasPiece = false;
                }
                cell.Score = 0;
            }
    Tell(TEvent::CameraPutBack());
    LastComputerMove = {NoMove, NoMove, NoMove};
}

void TGame::PlacePiece(std::uint8_t player, PackedPos position) {
    const TCellPos p = UnpackPos(position);
    TCell& cell = Cell(p);
    if (cell.Owner != Empty) return;
    cell.Owner = player;
    // The computer's previous newest piece turns blue before the new one appears in aqua, so
    // there is never more than one aqua computer piece during a game.
    if (player == Computer && LastComputerMove.x != NoMove)
        Tell(TEvent::Recoloured(Cell(LastComputerMove).Piece, TPieceLook::OlderComputer));
    cell.Piece = ++LastPiece;
    cell.HasPiece = true;
    Tell(TEvent::Placed(cell.Piece, p, player == Human ? TPieceLook::Human : TPieceLook::NewestComputer));
    if (player == Computer) LastComputerMove = p;
}

void TGame::MoveCursorToFirstFree() {
    // y outermost: the cursor fills a whole floor before it climbs.
    for (std::uint8_t y = 0; y < 4; ++y)
        for (std::uint8_t x = 0; x < 4; ++x)
            for (std::uint8_t z = 0; z < 4; ++z)
                if (Board[x][y][z].Owner == Empty) {
                    Cursor = TCellPos{x, y, z};
                    TellCursor();
                    return;
                }
}

void TGame::CreateCursor() {
    Cursor = TCellPos{};
    Tell(TEvent::CursorMade());
}

void TGame::MoveCursorOneStep(TAxis axis, int step) {
    if (!Cursor) return;
    std::uint8_t& value = Coord(*Cursor, axis);
    if (step > 0 ? value >= 3 : value <= 0) return;
    value = static_cast<std::uint8_t>(value + step);
    TellCursor();
}

void TGame::EvaluateBoard() {
    for (auto& plane : Board)
        for (auto& row : plane)
            for (TCell& cell : row) cell.Score = 0;

    for (std::size_t family = 0; family < FamilyCount; ++family) {
        if (GameOver) return;
        for (std::size_t l = FamilyStart[family]; l < FamilyStart[family + 1]; ++l) {
            const TLine& line = Lines[l];
            int human = 0;
            int computer = 0;
            for (const TCellPos& p : line.Cells) {
                const std::uint8_t owner = Cell(p).Owner;
                human += owner == Human;
                computer += owner == Computer;
            }
            if (human == 4 || computer == 4) {
                GameOver = true;
                const bool humanWon = human == 4;
                const TPieceLook look = humanWon ? TPieceLook::HumansLine : TPieceLook::ComputersLine;
                for (const TCellPos& p : line.Cells) Tell(TEvent::Recoloured(Cell(p).Piece, look));
                Tell(TEvent::Won(humanWon ? TResult::HumanWon : TResult::ComputerWon, line.Cells.front(), line.Cells.back()));
                continue;
            }
            const std::int32_t value = LineValue(human, computer);
            for (const TCellPos& p : line.Cells) Cell(p).Score += value;
        }
    }
}

const TLine* TGame::CompletedLine() const {
    for (const TLine& line : Lines) {
        const std::uint8_t owner = Cell(line.Cells[0]).Owner;
        if (owner != Empty && std::all_of(line.Cells.begin(), line.Cells.end(), [&](TCellPos p) { return Cell(p).Owner == owner; }))
            return &line;
    }
    return nullptr;
}

std::int32_t TGame::BestScore() const {
    std::int32_t best = 0;
    for (const auto& plane : Board)
        for (const auto& row : plane)
            for (const TCell& cell : row)
                if (cell.Owner == Empty && cell.Score > best) best = cell.Score;
    return best;
}

void TGame::CollectBestCells(std::int32_t value) {
    BestCells.clear();
    for (std::uint8_t x = 0; x < 4; ++x)
        for (std::uint8_t y = 0; y < 4; ++y)
            for (std::uint8_t z = 0; z < 4; ++z) {
                const TCell& cell = Board[x][y][z];
                if (cell.Owner == Empty && cell.Score == value) BestCells.push_back({x, y, z});
            }
}

void TGame::ComputerMove() {
    const std::optional<TCellPos> p = Chooser->ChoosePoint(*this, Computer);
    if (!p) {
        GameOver = true;
        Tell(TEvent::BoardFilled());
        return;
    }
    PlacePiece(Computer, PackPos(p->x, p->y, p->z));
    Tell(TEvent::ComputerAnswered(*p));
}

std::uint32_t TGame::RandomBelow(std::uint32_t n) { return DrawBelow(RandomSeed, n); }

}  // namespace game
