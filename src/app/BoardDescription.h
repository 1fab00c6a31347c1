// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Computer.h"

#include "game/Events.h"
#include "game/Game.h"

#include <QString>

#include <span>

namespace app {

// What a screen reader tells of the board: what a sighted player sees at a glance. The cursor's
// point and what stands there, the computer's answer, the end of the game. It learns what
// changed from the game's events, as the view does, and looks at the board for what stands at the
// cursor; a text also tells what has changed since the one before it (a new game, the computer's
// move).
class TBoardDescription {
public:
    // A new game is told with the computer it is played against, where that is not the game's own.
    explicit TBoardDescription(const game::TGame& game, const game::TNamedComputer& opponent = game::DefaultComputer());

    // The board once the events, in the game's order, are shown; true when the text has changed.
    // With nothing new to tell the text stays as it is.
    bool Update(std::span<const game::TEvent> events);
    const QString& Text() const { return Current; }

private:
    // What the board shows, as far as its text tells it.
    struct TShown {
        bool HasGame = false;
        bool Over = false;
        int Pieces = 0;
        game::TCellPos Cursor;
        game::TEvent Ending;  // what ended the game, while it is over
    };

    // The text for what is shown now; a game started or the computer's answer since `before` is
    // told first.
    QString Compose(const TShown& before, bool started, const game::TCellPos* answer) const;

    const game::TGame& Game;
    const game::TNamedComputer& Opponent;
    TShown Shown;
    QString Current;
};

}  // namespace app
