// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardText.h"
#include "EventText.h"
#include "Modifiers.h"

#include "game/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::TModifierState;

namespace {

// A session whose returned events are kept.
struct Session : ::testing::Test {
    game::TGameSession Play;
    std::vector<std::string> Last;  // the last list returned, in words
    game::TEvents History;          // all of them, one after the other

    void Keep(const game::TEvents& events) {
        EXPECT_TRUE(Play.Game().Events().empty()) << "the list is returned, not shared";
        Last = EventWords(events);
        History.insert(History.end(), events.begin(), events.end());
    }
};

}  // namespace

// What each input returns: New Game and the keys that reach the game return what the game told,
// an orbit is told as the camera's own event, a key of no meaning returns nothing, and while the
// game is over no key returns anything.
TEST_F(Session, InputReturnsTheEventsItMade) {
    struct Step {
        const char* Name;
        std::uint16_t Key;  // 0: New Game
        TModifierState Modifiers;
        std::vector<std::string> Words;
    };
    const std::vector<Step> steps = {
        {"Ctrl+Left before a game", game::VK_LEFT, Ctrl, {"orbit 0 5"}},
        {"Left before a game", game::VK_LEFT, None, {}},  // reaches the game, which has no marker
        {"New Game", 0, None, {"camera back", "new game", "new cursor", "cursor (0,0,0)"}},
        {"Left", game::VK_LEFT, None, {"cursor (1,0,0)"}},
        {"Shift+Up", game::VK_UP, Shift, {"cursor (1,1,0)"}},
        {"Ctrl+Up", game::VK_UP, Ctrl, {"orbit 5 0"}},
        {"Space", ' ', None, {}},
    };
    for (const Step& s : steps) {
        Keep(s.Key == 0 ? Play.NewGame() : Play.KeyDown(s.Key, s.Modifiers));
        EXPECT_EQ(Last, s.Words) << s.Name;
    }
    Keep(Play.KeyDown(game::VK_RETURN, None));
    EXPECT_EQ(Play.Game().Cell({1, 1, 0}).Owner, game::Human) << "Enter played where Left and Shift+Up put the marker";
    ASSERT_GE(Last.size(), 3u);
    EXPECT_EQ(Last[0], "place (1,1,0)");
    EXPECT_EQ(Last[2].rfind("computer at ", 0), 0u) << "the computer's piece, then where it answered";

    Keep(Play.NewGame());
    Keep(Play.Change([](game::TGame& g) { PlaceSetUp(g, HumanToWin); }));
    EXPECT_EQ(Last.back(), "cursor (3,0,0)") << "a change returns what it made";
    Keep(Play.KeyDown(game::VK_RETURN, None));
    ASSERT_TRUE(Play.Game().GameOver());
    EXPECT_EQ(Endings(History), std::vector<std::string>{"human won"});
    const auto cursor = Play.Game().Cursor();
    for (const std::uint16_t key : {game::VK_RETURN, game::VK_LEFT, game::VK_RIGHT, game::VK_UP, game::VK_DOWN})
        for (const TModifierState m : {None, Shift, Ctrl})
            EXPECT_TRUE(Play.KeyDown(key, m).empty()) << "key " << key << ": the Ctrl orbits wait for New Game too";
    EXPECT_EQ(Play.Game().Cursor(), cursor);
    Keep(Play.NewGame());
    EXPECT_FALSE(Play.Game().GameOver());
    EXPECT_FALSE(Last.empty());
}

// One pixel is one degree, each step measured from the one before; only the left button orbits,
// but every press marks the start.
TEST_F(Session, DragsOrbitByThePixelsTravelled) {
    Play.MouseDown(100, 100);
    Keep(Play.MouseMove(true, 103, 105));
    Keep(Play.MouseMove(true, 107, 112));
    Keep(Play.MouseMove(true, 110, 120));
    EXPECT_EQ(EventWords(History), (std::vector<std::string>{"orbit -5 -3", "orbit -7 -4", "orbit -8 -3"}));
    EXPECT_EQ(Play.MouseX(), 110);
    EXPECT_EQ(Play.MouseY(), 120);

    History.clear();
    Play.MouseDown(50, 50);  // a right press
    Keep(Play.MouseMove(false, 80, 90));
    EXPECT_TRUE(History.empty());
    EXPECT_EQ(Play.MouseX(), 50) << "a move without the left button leaves the start alone";
    Keep(Play.MouseMove(true, -30, 600));  // beyond the view's edges
    EXPECT_EQ(EventWords(History), (std::vector<std::string>{"orbit -550 80"}));
}

