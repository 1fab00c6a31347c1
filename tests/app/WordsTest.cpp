// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's words: what the boxes and the screen reader say of what the game tells, with no window.

#include "BoardText.h"
#include "Expected.h"
#include "FourEnterGame.h"
#include "Modifiers.h"

#include "BoardAdapter.h"
#include "BoardDescription.h"
#include "Options.h"
#include "Words.h"

#include <QTranslator>

#include "game/Computer.h"
#include "game/Session.h"
#include "scene/BoardScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

using game::TModifierState;

namespace {

const std::string Hint(expected::NewGameHint);

// A session shown as the window shows it: through the adapter, with the board's description
// following it as the window's accessible board does. Every text that it changes is told; each
// box's text is kept.
struct Words : ::testing::Test {
    scene::TBoardScene Scene;
    game::TGameSession Play;
    app::TBoardDescription Description{Play.Game()};
    app::TBoardAdapter Adapter{Scene, [this](const game::TEvent& ending) { Boxes.push_back(app::TWords::Result(ending.Result).toStdString()); },
                               [this](std::span<const game::TEvent> shown) {
                                   if (Description.Update(shown)) Told.push_back(Description.Text().toStdString());
                               }};
    std::vector<std::string> Told;
    std::vector<std::string> Boxes;

    void Show(const game::TEvents& events) { Adapter.Show(events); }
};

}  // namespace

// The four-Enter game with a look at the pieces between the turns, as a screen reader hears it:
// the text after each key, or nothing when the key changes nothing the text tells.
TEST_F(Words, TheBoardIsToldAfterEveryKeyThatChangesIt) {
    const TFourEnterGame script = FourEnterGame("en");
    const std::map<std::string, std::uint16_t> keys = {{"Return", game::VK_RETURN},
                                                       {"Left", game::VK_LEFT},
                                                       {"Right", game::VK_RIGHT},
                                                       {"Up", game::VK_UP},
                                                       {"Down", game::VK_DOWN}};
    EXPECT_EQ(Description.Text().toStdString(), script.NoGame);
    for (const TFourEnterStep& step : script.Steps) {
        Told.clear();
        if (step.Keys == "ctrl+n")
            Show(Play.NewGame());
        else if (step.Keys.starts_with("ctrl+"))
            Show(Play.KeyDown(keys.at(step.Keys.substr(5)), Ctrl));
        else
            Show(Play.KeyDown(keys.at(step.Keys), None));
        const bool told = step.Board == TBoardTold::Told || step.Board == TBoardTold::Box;
        EXPECT_EQ(Told, told ? std::vector<std::string>{step.Text} : std::vector<std::string>{}) << step.Where;
        EXPECT_EQ(Description.Text().toStdString(), step.Text) << step.Where;
    }
    EXPECT_EQ(Boxes, (std::vector<std::string>{script.ResultBox}));
}

// Boards reached by one Enter from a set-up, and the text that tells them.
TEST_F(Words, TheTextTellsTheEndOfTheGameAndWhatStandsAtTheCursor) {
    const struct {
        const char* Name;
        TSetUp SetUp;
        std::string Text;
        std::vector<std::string> Box;
    } cases[] = {
        {"the human completes a row along x",
         HumanToWin,
         "Game over: you completed the line from x 0, y 0, z 0 to x 3, y 0, z 0. " + Hint,
         {expected::YouWin}},
        {"the computer completes a row along z",
         ComputerToWin,
         "Game over: the computer completed the line from x 3, y 3, z 0 to x 3, y 3, z 3. " + Hint,
         {expected::YouLose}},
        {"the human fills the board", HumanToFillTheBoard, "Game over: the board is full. " + Hint, {expected::GameOver}},
        {"Enter on the human's own piece",
         {OneHumanPiece, {0, 0, 0}},
         "Computer played x 0, y 0, z 3. x 0, y 0, z 1: empty.",
         {}},
    };
    for (const auto& c : cases) {
        Show(Play.NewGame());
        Show(Play.Change([&](game::TGame& g) { PlaceSetUp(g, c.SetUp); }));
        Told.clear();
        Boxes.clear();
        Show(Play.KeyDown(game::VK_RETURN, None));
        EXPECT_EQ(Told, std::vector<std::string>{c.Text}) << c.Name;
        EXPECT_EQ(Boxes, c.Box) << c.Name;
    }
}

// Against another computer than the game's own, a new game says which; the rest is as before.
TEST_F(Words, ANewGameNamesAChosenComputer) {
    app::TBoardDescription strong{Play.Game(), *game::ComputerNamed("strong")};
    ASSERT_TRUE(strong.Update(Play.NewGame()));
    EXPECT_EQ(strong.Text().toStdString(), expected::NewGameAgainstTheStrongComputer);
}

// The command line: the computer by its name, Qt's own options left for Qt, and what is refused.
TEST(Options, NameTheComputerAndLeaveTheRestToQt) {
    const QTranslator none;
    using TAction = app::TOptions::TAction;
    const struct {
        QStringList Arguments;
        TAction Action;
        std::string_view Opponent;
        QStringList Rest;
    } cases[] = {
        {{}, TAction::Play, "normal", {}},
        {{"--computer=normal"}, TAction::Play, "normal", {}},
        {{"--computer=easy", "-platform", "xcb"}, TAction::Play, "easy", {"-platform", "xcb"}},
        {{"--computer", "strong"}, TAction::Play, "strong", {}},
        {{"--computer=strong", "--help"}, TAction::ShowHelp, "strong", {}},
        {{"--version"}, TAction::ShowVersion, "normal", {}},
        {{"--computer=hard"}, TAction::Refuse, "normal", {}},
        {{"--computer"}, TAction::Refuse, "normal", {}},
    };
    for (const auto& c : cases) {
        const app::TOptions options = app::ReadOptions(c.Arguments, none);
        const std::string what = c.Arguments.join(u' ').toStdString();
        EXPECT_EQ(options.Action, c.Action) << what;
        EXPECT_EQ(options.Opponent->Name, c.Opponent) << what;
        EXPECT_EQ(options.Rest, c.Rest) << what;
        EXPECT_EQ(options.Refusal.isEmpty(), c.Action != TAction::Refuse) << what;
    }
}
