// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardText.h"
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using game::TCellPos;
using game::TPieceLook;

namespace {

struct History : TGameFixture {
    // Every piece looks as it does outside a completed line: the human's red, the computer's
    // newest aqua and its others blue.
    void ExpectPlainLooks() {
        for (std::uint8_t x = 0; x < 4; ++x)
            for (std::uint8_t y = 0; y < 4; ++y)
                for (std::uint8_t z = 0; z < 4; ++z) {
                    const TCellPos p{x, y, z};
                    const std::uint8_t owner = Game.Cell(p).Owner;
                    if (owner == game::Empty) continue;
                    const TPieceLook plain = owner == game::Human ? TPieceLook::Human
                                             : p == Game.LastComputerMove() ? TPieceLook::NewestComputer
                                                                            : TPieceLook::OlderComputer;
                    EXPECT_EQ(Look(p), plain) << PointName(p);
                }
    }

    // The scores are those that an evaluation of the board as it stands gives.
    void ExpectScoresOfTheBoard() {
        game::TGame fresh;
        fresh.NewGame();
        PlaceBoard(fresh, BoardLayers(Game));
        fresh.EvaluateBoard();
        for (std::uint8_t x = 0; x < 4; ++x)
            for (std::uint8_t y = 0; y < 4; ++y)
                for (std::uint8_t z = 0; z < 4; ++z)
                    EXPECT_EQ(Score({x, y, z}), fresh.Cell({x, y, z}).Score) << PointName({x, y, z});
    }
};

// The layers as BoardLayers writes them, rows parted by spaces.
TBoardLayers Spaced(TBoardLayers layers) {
    for (std::string& layer : layers) {
        std::erase(layer, ' ');
        for (std::size_t at : {12u, 8u, 4u}) layer.insert(at, " ");
    }
    return layers;
}

// The drawn board with (0,0,0), the human's, and (1,0,0), the computer's, free, and the cursor on
// (0,0,0): the computer fills the board in its answer, and the next Enter ends the game.
const TSetUp ComputerToFillTheBoard = {[] {
                                           TBoardLayers layers = DrawnBoard;
                                           layers[0][0] = '.';
                                           layers[0][1] = '.';
                                           return layers;
                                       }(),
                                       {0, 0, 0}};

}  // namespace

// Each kind of turn taken back and played again: the board before the turn, its pieces' looks and
// scores, the cursor on the turn's point and the game on, the events that tell it, and the source
// untouched; then Redo gives the board, the end and the events of the turn as it was played.
TEST_F(History, TakeBackAndRedoEachKindOfTurn) {
    const struct {
        const char* Name;
        std::optional<TSetUp> SetUp;
        int Turns;
        TBoardLayers Before;  // the board once the last turn is taken back
        std::vector<std::string> TakenBack;
        TCellPos Cursor;
    } cases[] = {
        {"a plain turn", std::nullopt, 1, {"................", "................", "................", "................"},
         {"remove (0,0,3)", "remove (0,0,0)", "cursor (0,0,0)"}, {0, 0, 0}},
        {"a turn after another, the computer's earlier piece its newest again", std::nullopt, 2,
         {"X... .... .... O...", "................", "................", "................"},
         {"remove (0,3,0)", "remove (0,0,1)", "recolour (0,0,3)", "cursor (0,0,1)"}, {0, 0, 1}},
        {"the player's line", HumanToWin, 1, HumanToWin.Board,
         {"resumed", "remove (3,0,0)", "recolour (0,0,0)", "recolour (1,0,0)", "recolour (2,0,0)", "cursor (3,0,0)"},
         {3, 0, 0}},
        {"the computer's line", ComputerToWin, 1, ComputerToWin.Board,
         {"resumed", "remove (3,3,3)", "remove (1,0,0)", "recolour (3,3,2)", "recolour (3,3,0)", "recolour (3,3,1)",
          "cursor (1,0,0)"},
         {1, 0, 0}},
        {"the player's piece filling the board", HumanToFillTheBoard, 1, HumanToFillTheBoard.Board,
         {"resumed", "remove (0,3,0)", "cursor (0,3,0)"}, {0, 3, 0}},
        {"the Enter after the computer filled the board", ComputerToFillTheBoard, 2, DrawnBoard,
         {"resumed", "cursor (0,0,0)"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Game = game::TGame();  // each from a program's start, as its draws are
        Game.NewGame();
        if (c.SetUp) PlaceSetUp(Game, *c.SetUp);
        for (int i = 0; i < c.Turns; ++i) {
            ClearRecords();
            Game.PlayTurn();
        }
        const std::vector<std::string> played = Log();
        const TBoardLayers after = BoardLayers(Game);
        const bool over = Game.GameOver();
        const std::vector<game::TTurn> turns(Game.TurnsPlayed().begin(), Game.TurnsPlayed().end());
        const std::uint32_t seed = Game.RandomSeed();

        ClearRecords();
        Game.TakeBack();
        EXPECT_EQ(BoardLayers(Game), Spaced(c.Before));
        EXPECT_EQ(Log(), c.TakenBack);
        EXPECT_FALSE(Game.GameOver());
        EXPECT_EQ(CursorCell(), c.Cursor);
        EXPECT_EQ(Game.RandomSeed(), seed) << "the source is not rewound";
        EXPECT_EQ(Game.TurnsPlayed().size(), std::size_t(c.Turns - 1));
        ExpectPlainLooks();
        ExpectScoresOfTheBoard();

        ClearRecords();
        Game.Redo();
        EXPECT_EQ(BoardLayers(Game), after);
        EXPECT_EQ(Log(), played) << "told as when it was played";
        EXPECT_EQ(Game.GameOver(), over);
        EXPECT_EQ(Game.RandomSeed(), seed) << "a turn played again draws nothing";
        EXPECT_TRUE(std::equal(turns.begin(), turns.end(), Game.TurnsPlayed().begin(), Game.TurnsPlayed().end()));
        EXPECT_TRUE(Game.TurnsToRedo().empty());
    }
}

// The four-Enter game taken back to the empty board and played again to its loss; beyond either
// end nothing happens, and New Game forgets the history.
TEST_F(History, GoesBackToTheEmptyBoardAndForwardToTheEnd) {
    Game.NewGame();
    PlayFourTurnLoss(Game);
    ASSERT_EQ(BoardLayers(Game), FourTurnLoss);
    const std::uint32_t seed = Game.RandomSeed();
    for (int i = 0; i < 4; ++i) Game.TakeBack();
    EXPECT_EQ(PieceCount(Game), 0);
    EXPECT_EQ(CursorCell(), (TCellPos{0, 0, 0}));
    EXPECT_EQ(Game.LastComputerMove().x, game::NoMove);
    ClearRecords();
    Game.TakeBack();
    EXPECT_TRUE(Log().empty()) << "nothing to take back";

    for (int i = 0; i < 4; ++i) Game.Redo();
    EXPECT_EQ(BoardLayers(Game), FourTurnLoss);
    EXPECT_EQ(Endings(), (std::vector<std::string>{"computer won"}));
    EXPECT_TRUE(Game.GameOver());
    ClearRecords();
    Game.Redo();
    EXPECT_TRUE(Log().empty()) << "nothing to redo";
    EXPECT_EQ(Game.RandomSeed(), seed);

    Game.NewGame();
    EXPECT_TRUE(Game.TurnsPlayed().empty());
    EXPECT_TRUE(Game.TurnsToRedo().empty());
    ClearRecords();
    Game.TakeBack();
    EXPECT_TRUE(Log().empty()) << "a new game has no turn to take back";
}

// A turn played after a take back draws anew, and what was taken back can no longer be redone.
TEST_F(History, ANewTurnClearsWhatCouldBeRedone) {
    Game.NewGame();
    Game.PlayTurn();
    Game.PlayTurn();
    Game.TakeBack();
    Game.TakeBack();
    ASSERT_EQ(Game.TurnsToRedo().size(), 2u);
    const std::uint32_t seed = Game.RandomSeed();
    Game.PlayTurn();
    EXPECT_EQ(Game.RandomSeed(), seed * 134775813u + 1u) << "the computer drew its answer";
    EXPECT_EQ(Game.TurnsPlayed().size(), 1u);
    EXPECT_TRUE(Game.TurnsToRedo().empty());
    const TBoardLayers board = BoardLayers(Game);
    ClearRecords();
    Game.Redo();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(BoardLayers(Game), board);
}
