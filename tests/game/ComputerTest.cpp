// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardText.h"
#include "Expected.h"
#include "GameFixture.h"
#include "ReferencePlayers.h"

#include "game/BoardBits.h"
#include "game/Computer.h"
#include "game/Lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <string>
#include <vector>

using game::TCellPos;

namespace {

using game::TNamedComputer;

const TNamedComputer& Easy = *game::ComputerNamed("easy");
const TNamedComputer& Normal = *game::ComputerNamed("normal");
const TNamedComputer& Strong = *game::ComputerNamed("strong");

struct TAnswerFixture : TGameFixture {
    // The board as the human has just left it: the computer's answer, through the game's turn.
    void Answer(const TNamedComputer& computer, const TBoardLayers& board) {
        Game.NewGame();
        PlaceBoard(Game, board);
        Game.EvaluateBoard();
        Game.SetComputer(computer.Computer);
        ClearRecords();
        PiecesBefore = PieceCount(Game);
        Game.ComputerMove();
    }
    int PiecesBefore = 0;
};
using Computers = TAnswerFixture;

std::string Names(const std::vector<TCellPos>& points) {
    std::string names;
    for (const TCellPos p : points) names += PointName(p) + " ";
    return names;
}

// The computer's three with its fourth point free at (3,1,2); the human's pieces make no three.
const TBoardLayers ComputerCanWin = {"X... ...X .... ....", "O... .... OOO. ....", "X... .... .... ....",
                                     ".... .... .... .X.."};
// The human's three along x at y = 2, z = 1, open at (3,2,1).
const TBoardLayers HumanCanWin = {"O... .... .... ....", "................", ".... XXX. .... ....", "...O .... .... ...."};
// The human's three along x at y = 3, z = 3, open at (3,3,3), while two twos of the computer's
// meet at (3,0,0): its two threes at once would come a move too late.
const TBoardLayers HumanCanWinComputerCanFork = {"OO.. ...X .X.. ....", "...O .... .... ....", "...O .... .... ....",
                                                 ".... .... .... XXX."};
// The human's three along z at x = 0, y = 3, open at (0,3,3), while the computer could start a run
// of threats whose first block, (0,3,3), completes the human's line.
const TBoardLayers HumanCanWinComputerHasARun = {".OXX .... .O.. ....", ".... .... ...O ...X", "................",
                                                 "X... X... X... ..OO"};
// Both: the computer's own line wins before the human's is blocked.
const TBoardLayers BothCanWin = {"X... ...X .... ....", "O... .... OOO. ....", ".... XXX. .... ....", "................"};
// Two twos of the computer's meet at (3,0,0): there it makes two threes at once.
const TBoardLayers ComputerCanFork = {"OO.. ...X .X.. ....", "...O .... .... X...", "...O X... .... ....",
                                      ".... .... ..X. ...."};
// The same twos, the human's: (3,0,0) would give the human two threes; (2,0,0) and (3,3,0)
// break one of the lines first.
const TBoardLayers HumanCanFork = {"XX.. .... .... ....", "...X .... .... .O..", "...X .... .... O...",
                                   ".... .O.. .... ...."};
// No fork for the computer yet, but a run of threes, each forcing the human's block, that ends
// in one.
const TBoardLayers ComputerHasARun = {".OXX .X.. .O.. ....", ".... X... ...O ...X", ".... .... .... ..X.",
                                      ".... .... .... ..OO"};
// The drawn board with the computer's (1,0,0) still free.
const TBoardLayers OnePointLeft = [] {
    TBoardLayers layers = DrawnBoard;
    layers[0][1] = '.';
    return layers;
}();

}  // namespace

// Each computer on the boards where it has one right answer, or a few.
TEST_F(Computers, PlayWhereTheBoardCallsForIt) {
    const struct {
        const char* What;
        const TBoardLayers& Board;
        std::vector<std::reference_wrapper<const TNamedComputer>> Computers;
        std::vector<TCellPos> Answers;
    } cases[] = {
        {"takes its win", ComputerCanWin, {Easy, Normal, Strong}, {{3, 1, 2}}},
        {"blocks the human's three", HumanCanWin, {Normal, Strong}, {{3, 2, 1}}},
        {"blocks the human's three before making two of its own", HumanCanWinComputerCanFork, {Strong}, {{3, 3, 3}}},
        {"blocks the human's three before starting its run", HumanCanWinComputerHasARun, {Strong}, {{0, 3, 3}}},
        {"wins rather than blocks", BothCanWin, {Easy, Strong}, {{3, 1, 2}}},
        {"makes two threes at once", ComputerCanFork, {Strong}, {{3, 0, 0}}},
        {"keeps the human from two threes at once", HumanCanFork, {Strong}, {{3, 0, 0}, {2, 0, 0}, {3, 3, 0}}},
        {"plays the last free point", OnePointLeft, {Easy, Normal, Strong}, {{1, 0, 0}}},
    };
    for (const auto& c : cases)
        for (const TNamedComputer& computer : c.Computers) {
            SCOPED_TRACE(std::string(computer.Name) + " " + c.What);
            Answer(computer, c.Board);
            ASSERT_EQ(PieceCount(Game), PiecesBefore + 1);
            EXPECT_NE(std::find(c.Answers.begin(), c.Answers.end(), Game.LastComputerMove()), c.Answers.end())
                << "played " << PointName(Game.LastComputerMove()) << ", expected one of " << Names(c.Answers);
        }
}

// Looking deeper where the board forces: the strong computer starts the run, and a human who only
// ever blocks its threat loses, never given a free move.
TEST_F(Computers, StrongWinsARunOfThreatsAgainstBlocksAlone) {
    Answer(Strong, ComputerHasARun);
    Game.EvaluateBoard();
    for (int turn = 0; turn < 12 && !Game.GameOver(); ++turn) {
        const game::TPosition p = game::PositionOf(Game, game::Computer);
        const game::TBits threats = game::WinningPoints(p.Mine, p.Theirs);
        ASSERT_NE(threats, 0u) << "turn " << turn << ": no threat to block";
        MoveCursor(game::BitPoint(std::countr_zero(threats)));
        Game.PlayTurn();
    }
    const game::TLine* line = Game.CompletedLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Game.Cell(line->Cells[0]).Owner, game::Computer);
}

// The strong computer's strength, measured as the tournament measures it: the tournament's first
// 40 games of the strong computer against the tactical player, which moves first as the human
// does. It wins them all; each weakening of it in tests/tools/check-planted-faults loses a third
// of them or more.
TEST(StrongComputer, WinsAMatchAgainstTheTacticalPlayer) {
    reference::TResult result;
    for (int n = 0; n < 40; ++n) {
        const std::uint32_t seed = reference::GameSeed(n);
        reference::TSource source(seed);
        reference::PlayGame([&](const game::TGame& g) { return reference::TacticalMove(g, source); }, Strong.Computer,
                            seed, result);
    }
    const std::string figures = "won " + std::to_string(result.AnswerWins) + ", lost " +
                                std::to_string(result.AnswerLosses) + ", full boards " + std::to_string(result.FullBoards);
    EXPECT_GE(result.AnswerWins, 34) << figures;
    EXPECT_LE(result.AnswerLosses, 2) << figures;
}

TEST_F(Computers, EachEndsTheGameOnAFullBoardWithoutADraw) {
    for (const TNamedComputer& computer : game::Computers()) {
        SCOPED_TRACE(std::string(computer.Name));
        Answer(computer, DrawnBoard);
        Game.EvaluateBoard();  // as the turn does next
        EXPECT_TRUE(Game.GameOver());
        EXPECT_EQ(Endings(), (std::vector<std::string>{"board full"}));
        EXPECT_EQ(PieceCount(Game), 64);
        EXPECT_EQ(Game.RandomSeed(), 0u) << "a full board draws nothing";
    }
}

// Most of the time, by the seeded source: neither always nor never.
TEST_F(Computers, EasyBlocksAThreeMostOfTheTime) {
    int blocked = 0;
    for (int game = 0; game < 200; ++game) {
        Answer(Easy, HumanCanWin);
        blocked += Game.LastComputerMove() == TCellPos{3, 2, 1};
    }
    EXPECT_GT(blocked, 120);
    EXPECT_LT(blocked, 180);
}

// The strong search on a copy of the position: a point and the seed after its draw out, within
// the node budget.
TEST(StrongAnswer, StaysWithinItsBudget) {
    game::TGame g;
    g.NewGame();
    PlaceBoard(g, HumanCanFork);
    const game::TPosition position = game::PositionOf(g, game::Computer);
    for (const std::uint64_t budget : {1u, 100u, 5000u}) {
        SCOPED_TRACE(budget);
        const game::TStrongAnswer answer = game::StrongAnswer(position, budget);
        EXPECT_LE(answer.Nodes, budget);
        EXPECT_TRUE(answer.Point.has_value());
        EXPECT_EQ(answer.Seed, 1u) << "one draw from seed 0";
    }
}
