// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The players the computers are measured against, on the game core alone: the tournament's, and
// the strong computer's match in the tests. A reference player stands in for the human and moves
// first, as the human does.

#include "game/BoardBits.h"
#include "game/Computer.h"
#include "game/Game.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace reference {

// The reference players draw from a source of their own, so that the computers' draws stay those
// the game would make; each game's source comes from the game's seed.
struct TSource {
    explicit TSource(std::uint32_t gameSeed) : Seed(gameSeed ^ 0x9E3779B9u) {}
    game::TCellPos Draw(game::TBits points);
    std::uint32_t Seed;
};

// Where a reference player plays the human's side; none on a full board.
using TPlayer = std::optional<game::TCellPos> (*)(const game::TGame&, TSource&);

// Any free point.
std::optional<game::TCellPos> RandomMove(const game::TGame& g, TSource& source);
// Takes its win, blocks the other's, makes two threats at once, takes the point where the other
// would, and otherwise plays the best line score.
std::optional<game::TCellPos> TacticalMove(const game::TGame& g, TSource& source);

// The seed of a series' n-th game.
constexpr std::uint32_t GameSeed(int n) { return std::uint32_t(n) * 2654435761u + 12345u; }

// Games counted from the answering computer's side.
struct TResult {
    int AnswerWins = 0;
    int AnswerLosses = 0;
    int FullBoards = 0;
};

// One game from the seed, through the game's own turn: the first player's point (a reference
// player's, or a computer's on the human's side, drawn from the game's source through
// TGame::ChooseWith) becomes the cursor's, and the answering computer plays as the game's.
void PlayGame(const std::function<std::optional<game::TCellPos>(game::TGame&)>& first, const game::TComputer& answering,
              std::uint32_t seed, TResult& result);

}  // namespace reference
