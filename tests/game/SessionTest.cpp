// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardText.h"
#include "EventText.h"
#include "Expected.h"
#include "Modifiers.h"

#include "game/BoardDescription.h"
#include "game/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::TModifierState;

namespace {

const std::string Hint(expected::NewGameHint);

// A session whose events are kept, with the board's description following it as the window's
// accessible board does: every text that a handed list changes is told.
struct Session : ::testing::Test {
    game::TGameSession Play{[this](const game::TEvents& events) {
        ++Handed;
        EXPECT_TRUE(Play.Game().Events.empty()) << "the list is handed over, not shared";
        Last = EventWords(events);
        History.insert(History.end(), events.begin(), events.end());
        if (Description.Update()) Told.push_back(Description.Text());
    }};
    game::TBoardDescription Description{Play.Game()};
    int Handed = 0;                 // the lists handed over
    std::vector<std::string> Last;  // the last of them, in words
    game::TEvents History;          // all of them, one after the other
    std::vector<std::string> Told;
};

}  // namespace

// What each input hands over: New Game and the keys that reach the game hand what the game told,
// an orbit is told as the camera's own event, a key of no meaning hands nothing, and while the
// game is over no key hands anything.
TEST_F(Session, InputIsHandedOverAsTheEventsItMade) {
    struct Step {
        const char* Name;
        std::uint16_t Key;  // 0: New Game
        TModifierState Modifiers;
        int Handed;  // the lists handed so far
        std::vector<std::string> Words;
    };
    const std::vector<Step> steps = {
        {"Ctrl+Left before a game", game::VK_LEFT, Ctrl, 1, {"orbit 0 5"}},
        {"Left before a game", game::VK_LEFT, None, 2, {}},  // reaches the game, which has no marker
        {"New Game", 0, None, 3, {"camera back", "new cursor", "cursor (0,0,0)"}},
        {"Left", game::VK_LEFT, None, 4, {"cursor (1,0,0)"}},
        {"Shift+Up", game::VK_UP, Shift, 5, {"cursor (1,1,0)"}},
        {"Ctrl+Up", game::VK_UP, Ctrl, 6, {"orbit 5 0"}},
        {"Space", ' ', None, 6, {"orbit 5 0"}},
    };
    for (const Step& s : steps) {
        if (s.Key == 0)
            Play.NewGame();
        else
            Play.KeyDown(s.Key, s.Modifiers);
        EXPECT_EQ(Handed, s.Handed) << s.Name;
        EXPECT_EQ(Last, s.Words) << s.Name;
    }
    Play.KeyDown(game::VK_RETURN, None);
    EXPECT_EQ(Play.Game().Cell({1, 1, 0}).Owner, game::Human) << "Enter played where Left and Shift+Up put the marker";
    ASSERT_FALSE(Last.empty());
    EXPECT_EQ(Last.front(), "place (1,1,0)");

    Play.NewGame();
    Play.Change([](game::TGame& g) { PlaceSetUp(g, HumanToWin); });
    Play.KeyDown(game::VK_RETURN, None);
    ASSERT_TRUE(Play.Game().GameOver);
    const int handed = Handed;
    const auto cursor = Play.Game().Cursor;
    for (const std::uint16_t key : {game::VK_RETURN, game::VK_LEFT, game::VK_RIGHT, game::VK_UP, game::VK_DOWN})
        for (const TModifierState m : {None, Shift, Ctrl}) Play.KeyDown(key, m);
    EXPECT_EQ(Handed, handed) << "the Ctrl orbits wait for New Game too";
    EXPECT_EQ(Play.Game().Cursor, cursor);
    Play.NewGame();
    EXPECT_FALSE(Play.Game().GameOver);
    EXPECT_EQ(Handed, handed + 1);
}

// One pixel is one degree, each step measured from the one before; only the left button orbits,
// but every press marks the start.
TEST_F(Session, DragsOrbitByThePixelsTravelled) {
    Play.MouseDown(100, 100);
    Play.MouseMove(true, 103, 105);
    Play.MouseMove(true, 107, 112);
    Play.MouseMove(true, 110, 120);
    EXPECT_EQ(EventWords(History), (std::vector<std::string>{"orbit -5 -3", "orbit -7 -4", "orbit -8 -3"}));
    EXPECT_EQ(Play.MouseX(), 110);
    EXPECT_EQ(Play.MouseY(), 120);

    History.clear();
    Play.MouseDown(50, 50);  // a right press
    Play.MouseMove(false, 80, 90);
    EXPECT_TRUE(History.empty());
    EXPECT_EQ(Play.MouseX(), 50) << "a move without the left button leaves the start alone";
    Play.MouseMove(true, -30, 600);  // beyond the view's edges
    EXPECT_EQ(EventWords(History), (std::vector<std::string>{"orbit -550 80"}));
    EXPECT_TRUE(Told.empty()) << "the camera is no part of the game";
}

// The four-Enter game with a look at the pieces between the turns, as a screen reader hears it:
// the text after each key, or nothing when the key changes nothing the text tells.
TEST_F(Session, TheBoardIsToldAfterEveryKeyThatChangesIt) {
    const std::string lost = "Game over: the computer completed the line from x 0, y 3, z 0 to x 0, y 0, z 3. " + Hint;
    struct Step {
        const char* Name;
        std::uint16_t Key;  // 0: New Game
        TModifierState Modifiers;
        std::string Told;  // "" when nothing is told
    };
    const std::vector<Step> steps = {
        {"Ctrl+N", 0, None, "New game. x 0, y 0, z 0: empty."},
        {"Ctrl+N again", 0, None, ""},
        {"Left", game::VK_LEFT, None, "x 1, y 0, z 0: empty."},
        {"Right", game::VK_RIGHT, None, "x 0, y 0, z 0: empty."},
        {"Right at the edge", game::VK_RIGHT, None, ""},
        {"Enter", game::VK_RETURN, None, "Computer played x 0, y 0, z 3. x 0, y 0, z 1: empty."},
        {"Down", game::VK_DOWN, None, "x 0, y 0, z 0: your piece."},
        {"Up", game::VK_UP, None, "x 0, y 0, z 1: empty."},
        {"Up", game::VK_UP, None, "x 0, y 0, z 2: empty."},
        {"Up", game::VK_UP, None, "x 0, y 0, z 3: the computer's newest piece."},
        {"Ctrl+Up", game::VK_UP, Ctrl, ""},
        {"Down", game::VK_DOWN, None, "x 0, y 0, z 2: empty."},
        {"Down", game::VK_DOWN, None, "x 0, y 0, z 1: empty."},
        {"Enter", game::VK_RETURN, None, "Computer played x 0, y 3, z 0. x 0, y 0, z 2: empty."},
        {"Up", game::VK_UP, None, "x 0, y 0, z 3: a computer piece."},
        {"Down", game::VK_DOWN, None, "x 0, y 0, z 2: empty."},
        {"Enter", game::VK_RETURN, None, "Computer played x 0, y 2, z 1. x 1, y 0, z 0: empty."},
        {"Enter", game::VK_RETURN, None, lost},
        {"Enter after the end", game::VK_RETURN, None, ""},
        {"Ctrl+N", 0, None, "New game. x 0, y 0, z 0: empty."},
    };
    EXPECT_EQ(Description.Text(), "No game yet. " + Hint);
    for (const Step& s : steps) {
        Told.clear();
        if (s.Key == 0)
            Play.NewGame();
        else
            Play.KeyDown(s.Key, s.Modifiers);
        EXPECT_EQ(Told, s.Told.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.Told}) << s.Name;
    }
    EXPECT_EQ(MessageTexts(History), (std::vector<std::string>{expected::YouLose}));
}

// Boards reached by one Enter from a set-up, and the text that tells them.
TEST_F(Session, TheTextTellsTheEndOfTheGameAndWhatStandsAtTheCursor) {
    const struct {
        const char* Name;
        TSetUp SetUp;
        std::string Text;
    } cases[] = {
        {"the human completes a row along x",
         HumanToWin,
         "Game over: you completed the line from x 0, y 0, z 0 to x 3, y 0, z 0. " + Hint},
        {"the computer completes a row along z",
         ComputerToWin,
         "Game over: the computer completed the line from x 3, y 3, z 0 to x 3, y 3, z 3. " + Hint},
        {"the human fills the board", HumanToFillTheBoard, "Game over: the board is full. " + Hint},
        {"Enter on the human's own piece",
         {OneHumanPiece, {0, 0, 0}},
         "Computer played x 0, y 0, z 3. x 0, y 0, z 1: empty."},
    };
    for (const auto& c : cases) {
        Play.NewGame();
        Play.Change([&](game::TGame& g) {
            PlaceSetUp(g, c.SetUp);
        });
        Told.clear();
        Play.KeyDown(game::VK_RETURN, None);
        EXPECT_EQ(Told, std::vector<std::string>{c.Text}) << c.Name;
    }
}
