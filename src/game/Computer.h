// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the computer plays. The game asks its computer for a point and plays the rest of the turn
// itself; a computer reads the game and cannot change it, and draws its tie-breaks from the
// game's seeded source, so a game is the same on every run and every machine.

#include "BoardBits.h"
#include "GameTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

class TGame;

class TComputer {
public:
    virtual ~TComputer() = default;
    // The free point where `side` plays on the game's board, or none when the board is full.
    // The game's scores are those of its latest evaluation; the draws step the source's state,
    // seed (DrawBelow).
    virtual std::optional<TCellPos> ChoosePoint(const TGame& game, std::uint8_t side, std::uint32_t& seed) const = 0;
};

// A computer a player can choose, by the name that the command line and the desktop entry's
// actions give it.
struct TNamedComputer {
    std::string_view Name;
    const TComputer& Computer;
};

// Every computer, the weakest first:
// - easy: a beginner; takes a win it sees, blocks a three most of the time, and otherwise builds
//   its own lines blind to the other side's;
// - normal: the greedy computer, a free point of the highest line score drawn among equals; the
//   game's own;
// - strong: looks ahead through forcing sequences, within StrongNodeBudget.
std::span<const TNamedComputer> Computers();
// The game's own, which plays unless another is chosen.
const TNamedComputer& DefaultComputer();
// The computer of that name, or nullptr.
const TNamedComputer* ComputerNamed(std::string_view name);

// A copy of the board small enough to hand to another thread: the side to play, the other side,
// and the seed its tie-breaks draw from.
struct TPosition {
    TBits Mine = 0;
    TBits Theirs = 0;
    std::uint32_t Seed = 0;
};

TPosition PositionOf(const TGame& game, std::uint8_t side);

struct TStrongAnswer {
    std::optional<TCellPos> Point;  // none on a full board
    std::uint32_t Seed = 0;         // the seed after the answer's draw
    std::uint64_t Nodes = 0;        // positions the search looked at
};

// The effort of one strong answer: bounded by positions looked at, never by the clock, so that the
// answer is the same everywhere. This one keeps the slowest answer within a frame on a desktop.
inline constexpr std::uint64_t StrongNodeBudget = 6000;

// The strong computer's answer for the side to play.
TStrongAnswer StrongAnswer(const TPosition& position, std::uint64_t nodeBudget = StrongNodeBudget);

}  // namespace game
