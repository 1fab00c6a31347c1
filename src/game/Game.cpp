// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include "Lines.h"
#include <algorithm>
#include <utility>

namespace game {

namespace {

std::int32_t LineValue(int human, int computer) {
    static constexpr std::int32_t PowerOfTen[4] = {1, 10, 100, 1000};
    if (human > 0 && computer > 0) return 0;
    return PowerOfTen[human + computer];  // one of them is 0, and a won line never gets here
}

}  // namespace

void TGame::NewGame() {
    Over = false;
    Turns.clear();
    Played = 0;
    ClearBoard();
    Tell(TEvent::GameStarted());
    CreateCursor();
    MoveCursorToFirstFree();
    EvaluateBoard();
}

void TGame::PlayTurn() {
    if (!CursorPoint) return;
    // Turns taken back are dropped first, so that the new record lands at index Played: with 5
    // turns and 2 taken back, Played is 3 and 3 records stay.
    Turns.resize(Played);
    PlayTurnAt(*CursorPoint, nullptr);
}

void TGame::PlayTurnAt(TCellPos at, const TTurn* again) {
    TTurn turn;
    turn.Point = at;
    // Read before PlacePiece fills the cell. On an occupied point nothing is placed, yet the
    // computer still answers.
    turn.Placed = Cell(at).Owner == Empty;
    PlacePiece(Human, PackPos(at.x, at.y, at.z));
    EvaluateBoard();
    if (!Over) {
        turn.NewestBefore = NewestComputerPiece;
        // A replay takes the recorded answer, also an empty one, with which PlayAnswer ends the
        // game on a full board again.
        turn.Answer = again ? again->Answer : ChooseWith(*Chooser, Computer);
        PlayAnswer(turn.Answer);
        EvaluateBoard();
    }
    turn.EndedGame = Over;
    if (!again) Turns.push_back(turn);
    ++Played;
    MoveCursorToFirstFree();
}

void TGame::TakeBack() {
    if (Played == 0) return;
    const TTurn& turn = Turns[--Played];
    // The lines the turn completed, found before their pieces go.
    std::vector<const TLine*> completed;
    if (Over) {
        Over = false;
        Tell(TEvent::Resumed());
        for (const TLine& line : Lines)
            if (Completed(line)) completed.push_back(&line);
    }
    const auto take = [&](TCellPos p) {
        TCell& cell = CellAt(p);
        Tell(TEvent::Removed(cell.Piece));
        cell = TCell{};
    };
    std::vector<TCellPos> relook;
    if (turn.Answer) {
        take(*turn.Answer);
        // Restored before PlainLook runs, which tells newest from older by it. That piece was
        // recoloured when the answer was placed, so it needs its look back.
        NewestComputerPiece = turn.NewestBefore;
        if (NewestComputerPiece.x != NoMove) relook.push_back(NewestComputerPiece);
    }
    if (turn.Placed) take(turn.Point);
    // After a computer's win three pieces of the line remain; the search keeps a newest piece that
    // is already listed from being told twice.
    for (const TLine* line : completed)
        for (const TCellPos& p : line->Cells)
            if (Cell(p).HasPiece && std::find(relook.begin(), relook.end(), p) == relook.end()) relook.push_back(p);
    for (const TCellPos& p : relook) Tell(TEvent::Recoloured(Cell(p).Piece, PlainLook(p)));
    EvaluateBoard();
    CursorPoint = turn.Point;
    TellCursor();
}

void TGame::Redo() {
    if (Over || Played == Turns.size()) return;
    PlayTurnAt(Turns[Played].Point, &Turns[Played]);
}

TPieceLook TGame::PlainLook(TCellPos p) const {
    if (Cell(p).Owner == Human) return TPieceLook::Human;
    return p == NewestComputerPiece ? TPieceLook::NewestComputer : TPieceLook::OlderComputer;
}

void TGame::ClearBoard() {
    for (auto& plane : Cells)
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
    // Without this reset the computer's next piece would recolour one that has left the board.
    NewestComputerPiece = {NoMove, NoMove, NoMove};
}

void TGame::PlacePiece(std::uint8_t player, PackedPos position) {
    const TCellPos p = UnpackPos(position);
    TCell& cell = CellAt(p);
    if (cell.Owner != Empty) return;
    cell.Owner = player;
    // The computer's previous newest piece turns blue before the new one appears in aqua, so
    // there is never more than one aqua computer piece during a game.
    if (player == Computer && NewestComputerPiece.x != NoMove)
        Tell(TEvent::Recoloured(Cell(NewestComputerPiece).Piece, TPieceLook::OlderComputer));
    // Counting starts at 1, as 0 means no piece, and runs on across games; a piece replayed by
    // Redo gets a new name.
    cell.Piece = ++LastPiece;
    cell.HasPiece = true;
    Tell(TEvent::Placed(cell.Piece, p, player == Human ? TPieceLook::Human : TPieceLook::NewestComputer));
    if (player == Computer) NewestComputerPiece = p;
}

// On a full board no point matches, and the cursor stays where it is with no event.
void TGame::MoveCursorToFirstFree() {
    // y outermost: the cursor fills a whole floor before it climbs.
    for (std::uint8_t y = 0; y < 4; ++y)
        for (std::uint8_t x = 0; x < 4; ++x)
            for (std::uint8_t z = 0; z < 4; ++z)
                if (Cells[x][y][z].Owner == Empty) {
                    CursorPoint = TCellPos{x, y, z};
                    TellCursor();
                    return;
                }
}

void TGame::CreateCursor() {
    CursorPoint = TCellPos{};
    Tell(TEvent::CursorMade());
}

void TGame::MoveCursorOneStep(TAxis axis, int step) {
    if (!CursorPoint) return;
    std::uint8_t& value = Coord(*CursorPoint, axis);
    // Tested before the sum is cast, as 0 - 1 would wrap to 255. value refers into CursorPoint, so
    // writing it moves the cursor.
    if (step > 0 ? value >= 3 : value <= 0) return;
    value = static_cast<std::uint8_t>(value + step);
    TellCursor();
}

void TGame::PutCursor(TCellPos p) {
    if (!CursorPoint) return;
    CursorPoint = p;
    TellCursor();
}

void TGame::EvaluateBoard() {
    for (auto& plane : Cells)
        for (auto& row : plane)
            for (TCell& cell : row) cell.Score = 0;

    for (std::size_t family = 0; family < FamilyCount; ++family) {
        // Checked between families, not lines: the rest of a family is still read after a
        // completed line, so a second one there is shown as well. When Over is already set on
        // entry, the scores just stay 0.
        if (Over) return;
        for (std::size_t l = FamilyStart[family]; l < FamilyStart[family + 1]; ++l) {
            const TLine& line = Lines[l];
            int human = 0;
            int computer = 0;
            for (const TCellPos& p : line.Cells) {
                const std::uint8_t owner = Cell(p).Owner;
                human += owner == Human;
                computer += owner == Computer;
            }
            // Handled before LineValue, whose table ends at three pieces.
            if (human == 4 || computer == 4) {
                Over = true;
                const bool humanWon = human == 4;
                const TPieceLook look = humanWon ? TPieceLook::HumansLine : TPieceLook::ComputersLine;
                for (const TCellPos& p : line.Cells) Tell(TEvent::Recoloured(Cell(p).Piece, look));
                Tell(TEvent::Won(humanWon ? TResult::HumanWon : TResult::ComputerWon, line.Cells.front(), line.Cells.back()));
                continue;
            }
            const std::int32_t value = LineValue(human, computer);
            // A point on lines worth 100, 10 and 0 scores 110. One line with three pieces, 1000,
            // outweighs nine lines with two.
            for (const TCellPos& p : line.Cells) CellAt(p).Score += value;
        }
    }
}

bool TGame::Completed(const TLine& line) const {
    const std::uint8_t owner = Cell(line.Cells[0]).Owner;
    // The Empty test is needed because four free points share an owner too.
    return owner != Empty && std::all_of(line.Cells.begin(), line.Cells.end(), [&](TCellPos p) { return Cell(p).Owner == owner; });
}

const TLine* TGame::CompletedLine() const {
    for (const TLine& line : Lines)
        if (Completed(line)) return &line;
    return nullptr;
}

std::int32_t TGame::BestScore() const {
    std::int32_t best = 0;
    for (const auto& plane : Cells)
        for (const auto& row : plane)
            for (const TCell& cell : row)
                if (cell.Owner == Empty && cell.Score > best) best = cell.Score;
    return best;
}

// A draw picks by position in this list, so another loop order would change the games a seed
// produces.
TBestCells TGame::CollectBestCells(std::int32_t value) const {
    TBestCells best;
    for (std::uint8_t x = 0; x < 4; ++x)
        for (std::uint8_t y = 0; y < 4; ++y)
            for (std::uint8_t z = 0; z < 4; ++z) {
                const TCell& cell = Cells[x][y][z];
                if (cell.Owner == Empty && cell.Score == value) best.push_back({x, y, z});
            }
    return best;
}

// Neither evaluates nor records a turn, unlike PlayTurn, so TakeBack does not know of this piece.
void TGame::ComputerMove() { PlayAnswer(ChooseWith(*Chooser, Computer)); }

void TGame::PlayAnswer(std::optional<TCellPos> p) {
    if (!p) {
        Over = true;
        Tell(TEvent::BoardFilled());
        return;
    }
    PlacePiece(Computer, PackPos(p->x, p->y, p->z));
    Tell(TEvent::ComputerAnswered(*p));
}

std::optional<TCellPos> TGame::ChooseWith(const TComputer& computer, std::uint8_t side) {
    return computer.ChoosePoint(*this, side, Seed);
}

TEvents TGame::TakeEvents() {
    TEvents events = std::move(Told);
    // A moved-from vector is only promised to be valid, not empty, so it is cleared explicitly.
    Told.clear();
    return events;
}

}  // namespace game
