// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game core's own cost: one evaluation of a mid-game board, and one whole turn.

#include "game/Game.h"

#include <benchmark/benchmark.h>

namespace {

// Ten pieces on the board, five each, and no line that either player could complete in one move.
void MidGame(game::TGame& g) {
    g.NewGame();
    const game::TCellPos human[] = {{0, 0, 0}, {1, 2, 3}, {2, 1, 0}, {3, 3, 1}, {0, 3, 2}};
    const game::TCellPos computer[] = {{1, 1, 1}, {2, 2, 2}, {3, 0, 3}, {0, 2, 0}, {2, 3, 1}};
    for (int i = 0; i < 5; ++i) {
        g.PlacePiece(game::Human, game::PackPos(human[i].x, human[i].y, human[i].z));
        g.PlacePiece(game::Computer, game::PackPos(computer[i].x, computer[i].y, computer[i].z));
    }
    g.EvaluateBoard();
}

void BM_EvaluateBoard(benchmark::State& state) {
    game::TGame g;
    MidGame(g);
    if (g.GameOver()) state.SkipWithError("the mid-game board is already decided");
    for (auto _ : state) {
        g.EvaluateBoard();
        benchmark::DoNotOptimize(g.Cell({0, 0, 0}).Score);
    }
}
BENCHMARK(BM_EvaluateBoard);

void BM_WholeTurn(benchmark::State& state) {
    game::TGame start;
    MidGame(start);
    start.PutCursor({3, 3, 3});
    (void)start.TakeEvents();  // as the session hands them over after every turn
    // Every iteration puts the mid-game game back (a copy of 64 cells and a few fields, small
    // beside the turn) and plays the same turn on it.
    game::TGame g;
    for (auto _ : state) {
        g = start;
        g.PlayTurn();
        benchmark::DoNotOptimize(g.LastComputerMove());
    }
    if (g.GameOver()) state.SkipWithError("the measured turn ended the game");
}
BENCHMARK(BM_WholeTurn);

}  // namespace

BENCHMARK_MAIN();
