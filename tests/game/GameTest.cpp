// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardText.h"
#include "Expected.h"
#include "GameFixture.h"
#include "game/Lines.h"
#include "game/Random.h"

#include <gtest/gtest.h>

#include <set>

using game::TAxis;
using game::TCellPos;
using game::TPieceLook;

namespace {

// The game's own computer, keeping the candidates it drew its latest answer from.
struct TWatchedComputer final : game::TComputer {
    std::optional<TCellPos> ChoosePoint(const game::TGame& g, std::uint8_t side, std::uint32_t& seed) const override {
        const game::TBestCells best = g.CollectBestCells(g.BestScore());
        Candidates.assign(best.begin(), best.end());
        return game::DefaultComputer().Computer.ChoosePoint(g, side, seed);
    }
    mutable std::vector<TCellPos> Candidates;
};

struct TWatchedGame : TGameFixture {
    TWatchedGame() { Game.SetComputer(Computer); }
    TWatchedComputer Computer;
};

using Turn = TWatchedGame;
using NewGame = TGameFixture;
using ComputerMove = TWatchedGame;
using CursorStep = TGameFixture;

}  // namespace

// Whatever the number of best cells, each can be drawn and none beyond them; and a program started
// again meets the same draws (the games it plays are the same).
TEST(Random, DrawsEveryValueBelowTheLimitTheSameWayEachRun) {
    for (const std::uint32_t n : {1u, 2u, 9u, 31u, 64u}) {
        SCOPED_TRACE(n);
        std::uint32_t seed = game::TGame().RandomSeed(), again = seed;
        std::set<std::uint32_t> drawn;
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t value = game::DrawBelow(seed, n);
            ASSERT_LT(value, n);
            ASSERT_EQ(game::DrawBelow(again, n), value) << "draw " << i;
            drawn.insert(value);
        }
        EXPECT_EQ(drawn.size(), n);
    }
}

TEST_F(Turn, BeforeTheFirstNewGameEnterDoesNothing) {
    Game.PlayTurn();
    EXPECT_TRUE(Game.Events().empty());
    EXPECT_EQ(Game.RandomSeed(), 0u);
}

TEST_F(Turn, FirstEnterLeavesNineBestCandidatesAndPlaysTheFirst) {
    Game.NewGame();
    EXPECT_EQ(CursorCell(), (TCellPos{0, 0, 0}));
    Game.PlayTurn();
    EXPECT_EQ(Computer.Candidates,
              (std::vector<TCellPos>{
                  {0, 0, 3}, {0, 3, 0}, {0, 3, 3}, {1, 1, 1}, {2, 2, 2}, {3, 0, 0}, {3, 0, 3}, {3, 3, 0}, {3, 3, 3}}));
    EXPECT_EQ(ComputerPieces(), (std::vector<TCellPos>{{0, 0, 3}}));
    EXPECT_EQ(Look({0, 0, 3}), TPieceLook::NewestComputer);
    EXPECT_EQ(Look({0, 0, 0}), TPieceLook::Human);
    EXPECT_EQ(CursorCell(), (TCellPos{0, 0, 1}));
}

TEST_F(Turn, FourEntersFromAFreshStartLoseToTheComputer) {
    Game.NewGame();
    struct Step {
        TCellPos Human, Computer;
        std::size_t Candidates;
    };
    const std::vector<Step> steps = {
        {{0, 0, 0}, {0, 0, 3}, 9}, {{0, 0, 1}, {0, 3, 0}, 8}, {{0, 0, 2}, {0, 2, 1}, 2}, {{1, 0, 0}, {0, 1, 2}, 1}};
    for (const Step& s : steps) {
        ASSERT_EQ(CursorCell(), s.Human);
        Game.PlayTurn();
        EXPECT_EQ(Game.Cell(s.Human).Owner, game::Human);
        EXPECT_EQ(Game.Cell(s.Computer).Owner, game::Computer) << PointName(s.Computer);
        EXPECT_EQ(Computer.Candidates.size(), s.Candidates);
    }
    EXPECT_EQ(Endings(), (std::vector<std::string>{"computer won"}));
    EXPECT_TRUE(Game.GameOver());
    for (TCellPos p : {TCellPos{0, 0, 3}, TCellPos{0, 1, 2}, TCellPos{0, 2, 1}, TCellPos{0, 3, 0}})
        EXPECT_EQ(Look(p), TPieceLook::ComputersLine);
    // Seen in this order: the line recoloured, then the end of the game, then the marker's jump.
    const auto log = Log();
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 6, log.end()),
              (std::vector<std::string>{"recolour (0,3,0)", "recolour (0,2,1)", "recolour (0,1,2)", "recolour (0,0,3)",
                                        "end computer won (0,3,0)-(0,0,3)", "cursor (1,0,1)"}));
    // The marker still jumps after the game has ended, to the first free point in (y, x, z) order.
    EXPECT_EQ(CursorCell(), (TCellPos{1, 0, 1}));
    EXPECT_EQ(BoardLayers(Game), FourTurnLoss);
}

TEST_F(Turn, TheCursorFillsAFloorBeforeItClimbs) {
    Game.NewGame();
    PlaceBoard(Game, {"X... X... X... X...", "................", "................", "................"});
    Game.MoveCursorToFirstFree();
    EXPECT_EQ(CursorCell(), (TCellPos{1, 0, 0}));
}

TEST_F(Turn, EnterOnAnOccupiedPointStillLetsTheComputerMove) {
    Game.NewGame();
    Game.PlayTurn();  // human (0,0,0), computer (0,0,3)
    MoveCursor({0, 0, 3});
    ClearRecords();
    Game.PlayTurn();
    EXPECT_EQ(PieceCount(Game), 3);
    const auto computer = ComputerPieces();
    ASSERT_EQ(computer.size(), 2u);
    EXPECT_EQ(Look(computer[0]), TPieceLook::OlderComputer);
    EXPECT_EQ(Look(computer[1]), TPieceLook::NewestComputer);
    // The older piece turns blue before the new one is placed.
    EXPECT_EQ(Log(), (std::vector<std::string>{"recolour (0,0,3)", "place " + PointName(computer[1]), "computer at " + PointName(computer[1]),
                                        "cursor (0,0,1)"}));
    EXPECT_EQ(CursorCell(), (TCellPos{0, 0, 1}));
}

TEST_F(Turn, PlacingOnAnOccupiedPointChangesNothing) {
    Game.NewGame();
    ClearRecords();
    Game.PlacePiece(game::Computer, game::PackPos(2, 1, 3));
    Game.PlacePiece(game::Human, game::PackPos(2, 1, 3) | 0xAB000000u);  // the top byte is ignored
    EXPECT_EQ(Game.Cell({2, 1, 3}).Owner, game::Computer);
    EXPECT_EQ(PieceCount(Game), 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"place (2,1,3)"}));
}

TEST_F(Turn, HumanWinEndsTheTurnWithoutAComputerMove) {
    Game.NewGame();
    PlaceSetUp(Game, HumanToWin);
    const auto seed = Game.RandomSeed();
    Game.PlayTurn();
    EXPECT_EQ(Endings(), (std::vector<std::string>{"human won"}));
    for (std::uint8_t x = 0; x < 4; ++x) EXPECT_EQ(Look({x, 0, 0}), TPieceLook::HumansLine);
    EXPECT_TRUE(ComputerPieces().empty());
    EXPECT_EQ(Game.RandomSeed(), seed);
    EXPECT_EQ(CursorCell(), (TCellPos{0, 0, 1}));
}

TEST_F(Turn, TheCompletedLineIsTheOneThatWon) {
    Game.NewGame();
    EXPECT_EQ(Game.CompletedLine(), nullptr);
    PlaceSetUp(Game, HumanToWin);
    Game.PlayTurn();
    const game::TLine* line = Game.CompletedLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Cells[0], (TCellPos{0, 0, 0}));
    EXPECT_EQ(line->Cells[3], (TCellPos{3, 0, 0}));

    Game.NewGame();
    PlaceBoard(Game, DrawnBoard);
    EXPECT_EQ(Game.CompletedLine(), nullptr) << "a full board without a line";
}

TEST_F(Turn, BoardFilledByTheComputerEndsOnlyAtTheNextEnter) {
    Game.NewGame();
    // Leave (0,0,0), a human cell, and (1,0,0), a computer cell, free; the human takes the first.
    TBoardLayers layers = DrawnBoard;
    layers[0][0] = '.';
    layers[0][1] = '.';
    PlaceBoard(Game, layers);
    Game.EvaluateBoard();
    Game.MoveCursorToFirstFree();
    Game.PlayTurn();
    EXPECT_TRUE(Endings().empty());
    EXPECT_FALSE(Game.GameOver());
    EXPECT_EQ(Game.Cell({1, 0, 0}).Owner, game::Computer);
    EXPECT_EQ(CursorCell(), (TCellPos{0, 0, 0}));  // nowhere to go: stays

    const auto seed = Game.RandomSeed();
    ClearRecords();
    Game.PlayTurn();
    EXPECT_EQ(Log(), (std::vector<std::string>{"end board full"}));
    EXPECT_TRUE(Game.GameOver());
    EXPECT_TRUE(Computer.Candidates.empty());
    EXPECT_EQ(Game.RandomSeed(), seed);
}

TEST_F(Turn, BoardFilledByTheHumanEndsInTheSameTurn) {
    Game.NewGame();
    PlaceBoard(Game, HumanToFillTheBoard.Board);
    Game.MoveCursorToFirstFree();
    ASSERT_EQ(CursorCell(), HumanToFillTheBoard.Cursor);
    Game.PlayTurn();
    EXPECT_EQ(Endings(), (std::vector<std::string>{"board full"}));
    EXPECT_TRUE(Game.GameOver());
    EXPECT_EQ(Game.BestScore(), 0);
}

TEST_F(NewGame, ResetsEverythingButTheRandomSource) {
    Game.NewGame();
    PlayFourTurnLoss(Game);
    ASSERT_TRUE(Game.GameOver());
    const auto seed = Game.RandomSeed();
    ClearRecords();

    Game.NewGame();
    EXPECT_FALSE(Game.GameOver());
    EXPECT_EQ(PieceCount(Game), 0);
    EXPECT_EQ(CursorCell(), (TCellPos{0, 0, 0}));
    EXPECT_EQ(Game.LastComputerMove().x, game::NoMove);
    EXPECT_EQ(Game.RandomSeed(), seed);
    // The pieces go in (x, y, z) order, then the camera is put back, the new game begins, and a new
    // marker goes to the first free point.
    EXPECT_EQ(Log(), (std::vector<std::string>{"remove (0,0,0)", "remove (0,0,1)", "remove (0,0,2)", "remove (0,0,3)",
                                               "remove (0,1,2)", "remove (0,2,1)", "remove (0,3,0)", "remove (1,0,0)",
                                               "camera back", "new game", "new cursor", "cursor (0,0,0)"}));

    // The first computer piece of the new game recolours nothing, and the draws go on.
    ClearRecords();
    Game.PlayTurn();
    for (const auto& entry : Log()) EXPECT_NE(entry.rfind("recolour", 0), 0u) << entry;
    EXPECT_EQ(Game.RandomSeed(), seed * 134775813u + 1u);
}

TEST_F(NewGame, DuringAGameReplacesTheMarkerAndClearsThePieces) {
    Game.NewGame();
    Game.PlayTurn();
    MoveCursor({2, 3, 1});
    Game.NewGame();
    EXPECT_EQ(PieceCount(Game), 0);
    EXPECT_EQ(CursorCell(), (TCellPos{0, 0, 0}));
    for (const auto& plane : Game.Board())
        for (const auto& row : plane)
            for (const auto& cell : row) {
                EXPECT_FALSE(cell.HasPiece);
                EXPECT_EQ(cell.Owner, game::Empty);
            }
}

TEST_F(ComputerMove, TakesOnlyTheBestCellsInXYZOrder) {
    Game.NewGame();
    // The best free score, 124, at (1,2,2) and (2,1,2): (1,2,2) comes first in (x, y, z) order,
    // though not in the cursor's (y, x, z), and the run's first draw plays the first candidate.
    PlaceBoard(Game, {"...O .... .... ....", ".O.. ..O. .X.X ....", ".... .... ..X. ....", "................"});
    Game.EvaluateBoard();
    EXPECT_EQ(Score({1, 1, 2}), 230) << "occupied cells do not count";
    EXPECT_EQ(Game.BestScore(), 124);
    Game.ComputerMove();
    EXPECT_EQ(Computer.Candidates, (std::vector<TCellPos>{{1, 2, 2}, {2, 1, 2}}));
    EXPECT_EQ(Game.Cell({1, 2, 2}).Owner, game::Computer);
    EXPECT_EQ(Game.LastComputerMove(), (TCellPos{1, 2, 2}));
}

// Occupied points carry line scores too; the computer must still find its best free point.
TEST_F(ComputerMove, AnswersEveryTurnUntilALineIsWonOrTheBoardIsFull) {
    for (int round = 1; round <= 3; ++round) {
        Game.NewGame();
        ClearRecords();
        while (!Game.GameOver()) {
            const int free = FreePoints();
            Game.PlayTurn();
            if (!Game.GameOver()) {
                ASSERT_EQ(FreePoints(), free - 2) << "game " << round << ": the computer did not answer";
            } else if (Endings().back() == "board full") {
                EXPECT_EQ(FreePoints(), 0) << "game " << round << " ended with points free\n"
                                           << ::testing::PrintToString(BoardLayers(Game));
            }
            // The cursor always lands on a free point, so every turn places two pieces or ends.
            ASSERT_LT(FreePoints(), free);
        }
    }
}

TEST_F(ComputerMove, ASecondGameMeetsTheDrawsAfterTheFirst) {
    Game.NewGame();
    PlayFourTurnLoss(Game);
    Game.NewGame();
    Game.PlayTurn();  // the same nine candidates as in the first game, but the fifth draw picks index 2
    EXPECT_EQ(Computer.Candidates.size(), 9u);
    EXPECT_EQ(ComputerPieces(), (std::vector<TCellPos>{{0, 3, 3}}));
}

TEST_F(CursorStep, MovesOneAlongItsAxisAndStopsAtTheEdge) {
    struct Case {
        game::TCellPos From;
        TAxis Axis;
        int Step;
        game::TCellPos To;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1}, TAxis::X, +1, {2, 1, 1}}, {{3, 1, 1}, TAxis::X, +1, {3, 1, 1}}, {{1, 1, 1}, TAxis::X, -1, {0, 1, 1}},
        {{0, 1, 1}, TAxis::X, -1, {0, 1, 1}}, {{1, 2, 1}, TAxis::Y, +1, {1, 3, 1}}, {{1, 3, 1}, TAxis::Y, +1, {1, 3, 1}},
        {{1, 1, 1}, TAxis::Y, -1, {1, 0, 1}}, {{1, 0, 1}, TAxis::Y, -1, {1, 0, 1}}, {{2, 2, 2}, TAxis::Z, +1, {2, 2, 3}},
        {{2, 2, 3}, TAxis::Z, +1, {2, 2, 3}}, {{2, 2, 2}, TAxis::Z, -1, {2, 2, 1}}, {{2, 2, 0}, TAxis::Z, -1, {2, 2, 0}},
    };
    Game.NewGame();
    Game.PlacePiece(game::Computer, game::PackPos(2, 1, 1));  // occupied points are no obstacle
    for (const Case& c : cases) {
        MoveCursor(c.From);
        ClearRecords();
        Game.MoveCursorOneStep(c.Axis, c.Step);
        const std::string name =
            PointName(c.From) + " along " + "XYZ"[int(c.Axis)] + (c.Step > 0 ? "+" : "-");
        EXPECT_EQ(CursorCell(), c.To) << name;
        // Told when it moves, and nothing at all at the edge.
        EXPECT_EQ(Log(), c.From == c.To ? std::vector<std::string>{} : std::vector<std::string>{"cursor " + PointName(c.To)}) << name;
    }
}

TEST_F(CursorStep, DoesNothingBeforeTheFirstNewGame) {
    for (const TAxis axis : game::Axes) Game.MoveCursorOneStep(axis, +1);
    EXPECT_TRUE(Game.Events().empty());
}
