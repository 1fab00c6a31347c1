// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Game.h"

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view NewGameHint = "Press Control+N for a new game.";

// What a screen reader tells of the board: what a sighted player sees at a glance. The cursor's
// point and what stands there, the computer's answer, the end of the game. A text also tells what
// has changed since the one before it (a new game, the computer's move), so it is kept here with
// what it was made from.
class TBoardDescription {
public:
    explicit TBoardDescription(const TGame& game);

    // Looks at the game again; true when the text has changed. With nothing new to see the text
    // stays as it is.
    bool Update();
    const std::string& Text() const { return Current; }

private:
    // What the board shows, as far as its text tells it.
    struct TShown {
        bool HasGame = false;
        bool Over = false;
        int Pieces = 0;
        int ComputerPieces = 0;
        TCellPos Cursor;
        friend bool operator==(const TShown&, const TShown&) = default;
    };

    TShown Look() const;
    // The text for what is shown now, telling what has changed since the board showed `before`.
    std::string Compose(const TShown& now, const TShown& before) const;

    const TGame& Game;
    TShown Shown;
    std::string Current;
};

}  // namespace game
