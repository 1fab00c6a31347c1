// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardDescription.h"

#include "Lines.h"

namespace game {

namespace {

// Turns the state of the game into a short text and keeps it until something changes. The
// constructor and Update take a snapshot with Look and pass it to Compose, which sets it against
// the previous snapshot and asks the game itself for points and owners. PointText yields digits,
// not characters, since to_string promotes the small coordinates to int.
std::string PointText(TCellPos p) {
    return "x " + std::to_string(p.x) + ", y " + std::to_string(p.y) + ", z " + std::to_string(p.z);
}

std::string_view OwnerText(const TGame& game, TCellPos p) {
    switch (game.Cell(p).Owner) {
        case Empty:
            return "empty";
        case Human:
            return "your piece";
        default:
            return p == game.LastComputerMove ? "the computer's newest piece" : "a computer piece";
    }
}

}  // namespace

// Members are initialised in the order they are declared, so Look already has Game and Compose has
// Shown. Comparing Shown with itself makes the first text announce no change.
TBoardDescription::TBoardDescription(const TGame& game) : Game(game), Shown(Look()), Current(Compose(Shown, Shown)) {}

bool TBoardDescription::Update() {
    const TShown now = Look();
    if (now == Shown) return false;
    std::string text = Compose(now, Shown);
    // Kept even when the text turns out the same, as when the cursor moves after the game is over,
    // because the next text is compared with this snapshot.
    Shown = now;
    if (text == Current) return false;
    Current = std::move(text);
    return true;
}

TBoardDescription::TShown TBoardDescription::Look() const {
    TShown shown;
    shown.HasGame = Game.Cursor.has_value();
    shown.Over = Game.GameOver;
    for (const auto& plane : Game.Board)
        for (const auto& row : plane)
            for (const TCell& cell : row) {
                shown.Pieces += cell.Owner != Empty;
                shown.ComputerPieces += cell.Owner == Computer;
            }
    shown.Cursor = Game.Cursor.value_or(TCellPos{});
    return shown;
}

std::string TBoardDescription::Compose(const TShown& now, const TShown& before) const {
    const std::string hint(NewGameHint);
    if (!now.HasGame) return "No game yet. " + hint;
    if (now.Over) {
        const TLine* line = Game.CompletedLine();
        if (line == nullptr) return "Game over: the board is full. " + hint;
        const bool won = Game.Cell(line->Cells[0]).Owner == Human;
        return std::string("Game over: ") + (won ? "you completed" : "the computer completed") + " the line from " +
               PointText(line->Cells[0]) + " to " + PointText(line->Cells[3]) + ". " + hint;
    }
    std::string text;
    if (now.Pieces == 0 && (!before.HasGame || before.Over || before.Pieces > 0)) text = "New game. ";
    // Only a higher count announces a move: going from 2 computer pieces to 3 does, taking the
    // third back does not.
    if (now.ComputerPieces > before.ComputerPieces && Game.LastComputerMove.x != NoMove)
        text += "Computer played " + PointText(Game.LastComputerMove) + ". ";
    return text + PointText(now.Cursor) + ": " + std::string(OwnerText(Game, now.Cursor)) + '.';
}

}  // namespace game
