// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardDescription.h"

#include "Words.h"

#include <optional>

namespace app {

TBoardDescription::TBoardDescription(const game::TGame& game, const game::TNamedComputer& opponent)
    : Game(game), Opponent(opponent), Current(Compose(Shown, false, nullptr)) {}

bool TBoardDescription::Update(std::span<const game::TEvent> events) {
    using TKind = game::TEvent::TKind;
    const TShown before = Shown;
    bool started = false;
    std::optional<game::TCellPos> answer;
    for (const game::TEvent& e : events) {
        switch (e.Kind) {
            case TKind::PiecePlaced:
                ++Shown.Pieces;
                break;
            case TKind::PieceRemoved:
                --Shown.Pieces;
                break;
            case TKind::GameStarted:
                started = true;
                Shown.HasGame = true;
                Shown.Over = false;
                break;
            case TKind::ComputerAnswered:
                answer = e.At;
                break;
            case TKind::GameEnded:
                // One placing may complete two lines at once: the first is the one told.
                if (!Shown.Over) Shown.Ending = e;
                Shown.Over = true;
                break;
            case TKind::GameResumed:
                Shown.Over = false;
                break;
            default:
                break;
        }
    }
    Shown.Cursor = Game.Cursor().value_or(game::TCellPos{});
    // With nothing the text tells changed, such as a New Game on a board that is as the last one
    // began, there is nothing new to tell.
    if (!answer && Shown.HasGame == before.HasGame && Shown.Over == before.Over && Shown.Pieces == before.Pieces &&
        Shown.Cursor == before.Cursor)
        return false;
    QString text = Compose(before, started, answer ? &*answer : nullptr);
    if (text == Current) return false;
    Current = std::move(text);
    return true;
}

QString TBoardDescription::Compose(const TShown& before, bool started, const game::TCellPos* answer) const {
    if (!Shown.HasGame) return TWords::NoGameYet();
    if (Shown.Over) return TWords::GameOver(Shown.Ending);
    const game::TCellPos cursor = Shown.Cursor;
    QString text = TWords::CursorStandsOn(cursor, Game.Cell(cursor).Owner, cursor == Game.LastComputerMove());
    if (answer != nullptr) text = TWords::ComputerPlayed(*answer, text);
    if (started && Shown.Pieces == 0 && (!before.HasGame || before.Over || before.Pieces > 0)) text = TWords::NewGameStarted(Opponent, text);
    return text;
}

}  // namespace app
