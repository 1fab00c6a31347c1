// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferencePlayers.h"

#include "game/Random.h"

#include <bit>

namespace reference {

using game::TBits;
using game::TCellPos;
using game::TGame;

namespace {

// The points where a side would make two threats at once.
TBits ForkPoints(TBits mine, TBits theirs) {
    TBits forks = 0;
    // rest & -rest isolates the lowest set bit and rest &= rest - 1 drops it: 1100 in binary tries
    // 0100, then 1000. A point counts as a fork when playing it leaves more than one winning
    // point, as a single answer can block only one.
    for (TBits rest = game::ThreatMakingPoints(mine, theirs); rest; rest &= rest - 1)
        if (std::popcount(game::WinningPoints(mine | (rest & -rest), theirs)) > 1) forks |= rest & -rest;
    return forks;
}

}  // namespace

TCellPos TSource::Draw(TBits points) {
    // The draw is below the number of set bits, so three points give an index from 0 to 2. The set
    // must not be empty; both players return on a full board first.
    return game::NthPoint(points, game::DrawBelow(Seed, static_cast<std::uint32_t>(std::popcount(points))));
}

std::optional<TCellPos> RandomMove(const TGame& g, TSource& source) {
    const game::TPosition p = game::PositionOf(g, game::Human);
    const TBits free = ~(p.Mine | p.Theirs);
    if (!free) return std::nullopt;
    return source.Draw(free);
}

std::optional<TCellPos> TacticalMove(const TGame& g, TSource& source) {
    const game::TPosition p = game::PositionOf(g, game::Human);
    if (!~(p.Mine | p.Theirs)) return std::nullopt;
    // Order is priority: the first set that isn't empty decides, so a win goes before a block.
    // Swapping the arguments asks the same question for the other side.
    for (const TBits points : {game::WinningPoints(p.Mine, p.Theirs), game::WinningPoints(p.Theirs, p.Mine),
                               ForkPoints(p.Mine, p.Theirs), ForkPoints(p.Theirs, p.Mine)})
        if (points) return source.Draw(points);
    TBits best = 0;
    for (const TCellPos c : g.CollectBestCells(g.BestScore())) best |= game::Bit(game::BitIndex(c));
    return source.Draw(best);
}

void PlayGame(const std::function<std::optional<TCellPos>(TGame&)>& first, const game::TComputer& answering,
              std::uint32_t seed, TResult& result) {
    TGame g;
    g.SeedRandomSource(seed);
    g.SetComputer(answering);
    g.NewGame();
    while (!g.GameOver()) {
        (void)g.TakeEvents();
        // On a full board the cursor's point is taken, and the computer's answer ends the game.
        g.PutCursor(first(g).value_or(TCellPos{}));
        g.PlayTurn();
    }
    // The four cells of a completed line share one owner, so the first tells who won. A game that
    // ended without a line counts as a full board.
    if (const game::TLine* line = g.CompletedLine())
        ++(g.Cell(line->Cells[0]).Owner == game::Computer ? result.AnswerWins : result.AnswerLosses);
    else
        ++result.FullBoards;
}

}  // namespace reference
