// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardText.h"
#include "RecordingHost.h"

#include "game/BoardDescription.h"
#include "game/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::TCellPos;
using game::TModifierState;

namespace {

constexpr TModifierState None{};
constexpr TModifierState Shift{.Shift = true};
constexpr TModifierState Ctrl{.Ctrl = true};

const std::string Hint(game::NewGameHint);

// A session on the recording host, with the board's description following it as the window's
// accessible board does: every text that a notification changes is told.
struct Session : ::testing::Test {
    Session() {
        Play.Subscribe([this] {
            ++Notifications;
            if (Description.Update()) Told.push_back(Description.Text());
        });
    }
    void PutCursor(TCellPos p) { Host.CursorAt = {float(p.x), float(p.y), float(p.z)}; }

    TRecordingHost Host;
    game::TGameSession Play{Host};
    game::TBoardDescription Description{Play.Game()};
    int Notifications = 0;
    std::vector<std::string> Told;
};

}  // namespace

// What each input does to the game and whether the game's followers hear of it: New Game and the
// keys that reach the game tell them; an orbit turns the camera through the host and tells
// nobody; while the game is over nothing a key does reaches the game or the camera.
TEST_F(Session, InputReachesTheGameOrTheCameraAndOnlyGameChangesAreTold) {
    struct Step {
        const char* Name;
        std::uint16_t Key;  // 0: New Game
        TModifierState Modifiers;
        bool Told;
        std::size_t Orbits;  // the host's orbits so far
    };
    const std::vector<Step> steps = {
        {"Ctrl+Left before a game", game::VK_LEFT, Ctrl, false, 1},
        {"Left before a game", game::VK_LEFT, None, true, 1},  // reaches the game, which has no marker
        {"New Game", 0, None, true, 1},
        {"Left", game::VK_LEFT, None, true, 1},
        {"Shift+Up", game::VK_UP, Shift, true, 1},
        {"Ctrl+Up", game::VK_UP, Ctrl, false, 2},
        {"Space", ' ', None, false, 2},
        {"Enter", game::VK_RETURN, None, true, 2},
    };
    for (const Step& s : steps) {
        const int before = Notifications;
        if (s.Key == 0)
            Play.NewGame();
        else
            Play.KeyDown(s.Key, s.Modifiers);
        EXPECT_EQ(Notifications - before, s.Told ? 1 : 0) << s.Name;
        EXPECT_EQ(Host.Orbits.size(), s.Orbits) << s.Name;
    }
    EXPECT_EQ(Host.Orbits[1], (std::pair<float, float>{game::OrbitStep, 0})) << "Ctrl+Up pitches";
    EXPECT_EQ(Play.Game().Cell({1, 1, 0}).Owner, game::Human) << "Enter played where Left and Shift+Up put the marker";

    Play.NewGame();
    Play.Change([](game::TGame& g) {
        PlaceBoard(g, {"XXX. .... .... ....", "................", "................", "................"});
    });
    PutCursor({3, 0, 0});
    Play.KeyDown(game::VK_RETURN, None);
    ASSERT_TRUE(Play.Game().GameOver);
    const int notifications = Notifications;
    const auto cursor = Host.CursorAt;
    const auto orbits = Host.Orbits.size();
    for (const std::uint16_t key : {game::VK_RETURN, game::VK_LEFT, game::VK_RIGHT, game::VK_UP, game::VK_DOWN})
        for (const TModifierState m : {None, Shift, Ctrl}) Play.KeyDown(key, m);
    EXPECT_EQ(Notifications, notifications);
    EXPECT_EQ(Host.CursorAt, cursor);
    EXPECT_EQ(Host.Orbits.size(), orbits) << "the Ctrl orbits wait for New Game too";
    Play.NewGame();
    EXPECT_FALSE(Play.Game().GameOver);
    EXPECT_EQ(Notifications, notifications + 1);
}

// One pixel is one degree, each step measured from the one before; only the left button orbits,
// but every press marks the start.
TEST_F(Session, DragsOrbitByThePixelsTravelled) {
    Play.MouseDown(100, 100);
    Play.MouseMove(true, 103, 105);
    Play.MouseMove(true, 107, 112);
    Play.MouseMove(true, 110, 120);
    EXPECT_EQ(Host.Orbits, (std::vector<std::pair<float, float>>{{-5, -3}, {-7, -4}, {-8, -3}}));
    EXPECT_EQ(Play.MouseX(), 110);
    EXPECT_EQ(Play.MouseY(), 120);

    Host.ClearRecords();
    Play.MouseDown(50, 50);  // a right press
    Play.MouseMove(false, 80, 90);
    EXPECT_TRUE(Host.Orbits.empty());
    EXPECT_EQ(Play.MouseX(), 50) << "a move without the left button leaves the start alone";
    Play.MouseMove(true, -30, 600);  // beyond the view's edges
    EXPECT_EQ(Host.Orbits, (std::vector<std::pair<float, float>>{{50 - 600, 50 + 30}}));
    EXPECT_EQ(Notifications, 0) << "the camera is no part of the game";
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
    EXPECT_EQ(Host.Messages, (std::vector<std::string>{"YOU LOOSE! :("}));
}

// Boards reached by one Enter from a set-up, and the text that tells them.
TEST_F(Session, TheTextTellsTheEndOfTheGameAndWhatStandsAtTheCursor) {
    TBoardLayers full = DrawnBoard;
    full[3][0] = '.';  // (0,3,0), the human's in the drawn board
    const struct {
        const char* Name;
        TBoardLayers Board;
        TCellPos Cursor;
        std::string Text;
    } cases[] = {
        {"the human completes a row along x",
         {"XXX. .... .... ....", "................", "................", "................"},
         {3, 0, 0},
         "Game over: you completed the line from x 0, y 0, z 0 to x 3, y 0, z 0. " + Hint},
        {"the computer completes a row along z",
         {"X... .... .... ....", "................", "................", "...O ...O ...O ...."},
         {1, 0, 0},
         "Game over: the computer completed the line from x 3, y 3, z 0 to x 3, y 3, z 3. " + Hint},
        {"the human fills the board", full, {0, 3, 0}, "Game over: the board is full. " + Hint},
        {"Enter on the human's own piece",
         {"X... .... .... ....", "................", "................", "................"},
         {0, 0, 0},
         "Computer played x 0, y 0, z 3. x 0, y 0, z 1: empty."},
    };
    for (const auto& c : cases) {
        Play.NewGame();
        Play.Change([&](game::TGame& g) { PlaceBoard(g, c.Board); });
        PutCursor(c.Cursor);
        Told.clear();
        Play.KeyDown(game::VK_RETURN, None);
        EXPECT_EQ(Told, std::vector<std::string>{c.Text}) << c.Name;
    }
}
