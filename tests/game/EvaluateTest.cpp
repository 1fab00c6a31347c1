// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardText.h"
#include "Expected.h"
#include "GameFixture.h"

#include "game/Lines.h"

#include <gtest/gtest.h>

#include <algorithm>

using game::TCellPos;

namespace {

// Checks how a board evaluation scores the points and announces won lines. Tests lay pieces on a
// new game, run EvaluateBoard, then read the scores from the cells and the recolourings and
// endings from the event log. Placing pieces also writes events, so tests that compare the whole
// log call ClearRecords between the placing and the evaluation. A finished game stays finished
// until NewGame, so the loops over several boards start a new game each time round.
struct Evaluate : TGameFixture {
    void SetUp() override { Game.NewGame(); }
};

}  // namespace

// No EvaluateBoard here: NewGame alone must leave the scores in place. An empty line adds 1 to
// each of its points, so a score here is the number of lines through the point.
TEST_F(Evaluate, EmptyBoardScoresSevenOnCornersAndInnerCellsAndFourElsewhere) {
    int sevens = 0;
    for (std::uint8_t x = 0; x < 4; ++x)
        for (std::uint8_t y = 0; y < 4; ++y)
            for (std::uint8_t z = 0; z < 4; ++z) {
                auto edge = [](int c) { return c == 0 || c == 3; };
                const bool corner = edge(x) && edge(y) && edge(z);
                const bool inner = !edge(x) && !edge(y) && !edge(z);
                const int expected = corner || inner ? 7 : 4;
                EXPECT_EQ(Score({x, y, z}), expected) << PointName({x, y, z});
                sevens += expected == 7;
            }
    // Eight corners and eight inner points. As a cross-check, 16 * 7 + 48 * 4 = 304, which is 76
    // lines of four points.
    EXPECT_EQ(sevens, 16);
    EXPECT_TRUE(Endings().empty());
    EXPECT_FALSE(Game.GameOver());
}

TEST_F(Evaluate, ScoresFollowTheLineValues) {
    struct Case {
        const char* Name;
        TBoardLayers Board;
        // Only the points listed are checked.
        std::vector<std::pair<TCellPos, std::int32_t>> Scores;
    };
    // A point's score is the sum over its lines: 1 for an empty line, 10 for one piece, 1000 for
    // three of one side, 0 once both sides are in it. Beside a lone human piece, (0,0,1) has 3 +
    // 10 = 13. With X at (0,0,0) and O at (0,0,1), the corner (0,0,3) loses the mixed row and
    // keeps 6, while (1,1,1) has 5 + 10 + 10 = 25.
    const std::vector<Case> cases = {
        {"one human piece",
         OneHumanPiece,
         {{{0, 0, 0}, 70},
          {{0, 0, 1}, 13},
          {{0, 1, 0}, 13},
          {{1, 1, 0}, 13},
          {{1, 1, 1}, 16},
          {{2, 2, 2}, 16},
          {{3, 3, 3}, 16},
          {{1, 2, 2}, 7}}},
        {"a human and a computer piece",
         {"X... O... .... ....", "................", "................", "................"},
         {{{0, 0, 2}, 3}, {{0, 0, 3}, 6}, {{1, 1, 1}, 25}, {{0, 1, 1}, 22}}},
        {"three human pieces in a row",
         {"X... X... X... ....", "................", "................", "................"},
         {{{0, 0, 3}, 1006}}},
        {"three computer pieces in a row",
         {"O... O... O... ....", "................", "................", "................"},
         {{{0, 0, 3}, 1006}}},
    };
    for (const Case& c : cases) {
        // Needed for each case, as a piece placed on an occupied point is ignored.
        Game.NewGame();
        PlaceBoard(Game, c.Board);
        Game.EvaluateBoard();
        for (const auto& [cell, score] : c.Scores)
            EXPECT_EQ(Score(cell), score) << c.Name << " at " << PointName(cell);
        EXPECT_FALSE(Game.GameOver()) << c.Name;
    }
}

TEST_F(Evaluate, CompletingAnyLineRecoloursExactlyItsPiecesThenTellsTheEnd) {
    for (const std::uint8_t player : {game::Human, game::Computer}) {
        for (std::size_t l = 0; l < game::LineCount; ++l) {
            Game.NewGame();
            const auto& line = game::Lines[l].Cells;
            for (const TCellPos& p : line) Game.PlacePiece(player, game::PackPos(p.x, p.y, p.z));
            // Drops the new game's and the placing's events, so the log compared below holds the
            // evaluation's alone.
            ClearRecords();
            Game.EvaluateBoard();

            // The recolouring comes before the end, so the box stands over the line's new look.
            const game::TPieceLook look = player == game::Human ? game::TPieceLook::HumansLine : game::TPieceLook::ComputersLine;
            std::vector<std::string> expectedLog;
            // The order is that of the line's cells in the table, so reordering a line's cells
            // there changes both the recolourings and the ends named.
            for (const TCellPos& p : line) expectedLog.push_back("recolour " + PointName(p));
            expectedLog.push_back("end " + std::string(player == game::Human ? "human" : "computer") + " won " + PointName(line.front()) +
                                  "-" + PointName(line.back()));
            EXPECT_EQ(Log(), expectedLog) << "line " << l + 1 << " player " << int(player);
            for (const TCellPos& p : line) EXPECT_EQ(Look(p), look) << "line " << l + 1;
            EXPECT_TRUE(Game.GameOver());
        }
    }
}

TEST_F(Evaluate, DoubleCompletionRecoloursOnlyTheFirstLineAndStopsAtTheNextFamily) {
    // (0,0,0) completes both the row along z (line 1) and the row along x (line 17).
    PlaceBoard(Game, {"XXXX X... X... X...", "................", "................", "................"});
    ClearRecords();
    Game.EvaluateBoard();
    EXPECT_EQ(Log(), (std::vector<std::string>{"recolour (0,0,0)", "recolour (0,0,1)", "recolour (0,0,2)", "recolour (0,0,3)",
                                               "end human won (0,0,0)-(0,0,3)"}));
    // This piece is in the full row along x, yet keeps its plain look.
    EXPECT_EQ(Look({1, 0, 0}), game::TPieceLook::Human);
}

TEST_F(Evaluate, TwoWonLinesOfOneFamilyAreBothAnnounced) {
    // No test between the lines of one family: rows z at (x=0,y=0) and (x=1,y=0) are lines 1 and 5.
    PlaceBoard(Game, {"XX.. XX.. XX.. XX..", "................", "................", "................"});
    ClearRecords();
    Game.EvaluateBoard();
    // Each line recoloured before its own end.
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"recolour (0,0,0)", "recolour (0,0,1)", "recolour (0,0,2)", "recolour (0,0,3)",
                                        "end human won (0,0,0)-(0,0,3)", "recolour (1,0,0)", "recolour (1,0,1)",
                                        "recolour (1,0,2)", "recolour (1,0,3)", "end human won (1,0,0)-(1,0,3)"}));
}

TEST_F(Evaluate, WhileTheGameIsOverOnlyClearsTheScores) {
    PlaceBoard(Game, {"XXXX ............", "................", "................", "................"});
    Game.EvaluateBoard();
    // Without a finished game the second evaluation would score the board afresh, and the checks
    // below would test nothing of this case.
    ASSERT_TRUE(Game.GameOver());
    ClearRecords();
    Game.EvaluateBoard();
    EXPECT_TRUE(Log().empty());
    for (const auto& plane : Game.Board())
        for (const auto& row : plane)
            for (const auto& cell : row) EXPECT_EQ(cell.Score, 0);
}
