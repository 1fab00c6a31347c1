// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The four-Enter game and what the player reads and hears of it in one language, read from
// four-enter-game.tsv, which the screen-reader test reads too.

#include <string>
#include <vector>

// What the board's text does after a key.
enum class TBoardTold {
    Told,  // changes, and the board tells the new text
    Same,  // stays as it was: the key changes nothing the text tells
    Box,   // changes, and the result box opens
    Back,  // stays as it was: Enter after the end, which in the window closes the box
};

struct TFourEnterStep {
    std::string Keys;  // as xdotool and Qt name them: "Return", "ctrl+Up"
    TBoardTold Board;
    std::string Text;   // the board's text after the key (for Same and Back, the text before it)
    std::string Where;  // the row's file and line, for a failure's message
};

struct TFourEnterGame {
    std::string BoardName;
    std::string NoGame;  // what the board tells before the first game
    std::string ResultBox;
    std::string BoxButton;
    std::vector<TFourEnterStep> Steps;
};

// The game in the language of that column ("en", "hu"); throws when the file or the column is missing.
TFourEnterGame FourEnterGame(const std::string& language);
