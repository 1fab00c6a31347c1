// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Computer.h"

#include "Game.h"
#include "Random.h"

namespace game {

namespace {

// Chooses the computer's points at three strengths and lists the computers by name. The normal one
// reads the scores kept in the game, while the easy and strong ones work on the bit masks that
// PositionOf builds. Draws go through the caller's seed, which carries on from one choice to the
// next. DrawPoint is called only with masks that hold a point.
TCellPos DrawPoint(std::uint32_t& seed, TBits points) {
    return NthPoint(points, DrawBelow(seed, static_cast<std::uint32_t>(std::popcount(points))));
}

class TNormalComputer final : public TComputer {
public:
    std::optional<TCellPos> ChoosePoint(const TGame& game, std::uint8_t, std::uint32_t& seed) const override {
        // The scores weigh both sides alike, so the same choice serves either side.
        const TBestCells best = game.CollectBestCells(game.BestScore());
        // BestScore is 0 when no free point lies on an open line, and those points then all match;
        // the list is empty only on a full board.
        if (best.empty()) return std::nullopt;
        const auto i = static_cast<std::uint8_t>(DrawBelow(seed, static_cast<std::uint32_t>(best.size())));
        return best[i];
    }
};

class TEasyComputer final : public TComputer {
public:
    std::optional<TCellPos> ChoosePoint(const TGame& game, std::uint8_t side, std::uint32_t& seed) const override {
        const TPosition p = PositionOf(game, side);
        const TBits free = ~(p.Mine | p.Theirs);
        if (free == 0) return std::nullopt;
        if (const TBits wins = WinningPoints(p.Mine, p.Theirs)) return DrawPoint(seed, wins);
        // One three in four slips past it.
        if (const TBits blocks = WinningPoints(p.Theirs, p.Mine); blocks && DrawBelow(seed, 4) != 0)
            return DrawPoint(seed, blocks);
        // Otherwise its own lines alone, each counting its pieces: it neither sees the other
        // side's twos nor aims at points where two of its own lines meet.
        int best = -1;
        TBits bestPoints = 0;
        for (TBits rest = free; rest; rest &= rest - 1) {
            const int i = std::countr_zero(rest);
            int value = 0;
            const TPointLines& through = PointLines[std::size_t(i)];
            for (std::uint8_t k = 0; k < through.Count; ++k) {
                const TBits line = LineBits[through.Line[k]];
                // Summed over the point's lines: three lines without their pieces, holding 0, 1
                // and 2 of its own, give 1 + 2 + 3 = 6.
                if ((line & p.Theirs) == 0) value += 1 + std::popcount(line & p.Mine);
            }
            if (value > best) {
                best = value;
                bestPoints = 0;
            }
            // Runs for a new best too, just after the mask was emptied. As best starts at -1 and
            // no value is below 0, the mask cannot end empty.
            if (value == best) bestPoints |= Bit(i);
        }
        return DrawPoint(seed, bestPoints);
    }
};

class TStrongComputer final : public TComputer {
public:
    std::optional<TCellPos> ChoosePoint(const TGame& game, std::uint8_t side, std::uint32_t& seed) const override {
        TPosition position = PositionOf(game, side);
        // PositionOf filled in the game's seed; the caller's replaces it, and the answer's seed
        // goes back to the caller below.
        position.Seed = seed;
        const TStrongAnswer answer = StrongAnswer(position);
        seed = answer.Seed;
        return answer.Point;
    }
};

}  // namespace

std::span<const TNamedComputer> Computers() {
    static const TEasyComputer easy;
    static const TNormalComputer normal;
    static const TStrongComputer strong;
    // The entries refer to the objects above, which are static so that entries and pointers handed
    // out stay valid.
    static const TNamedComputer list[] = {{"easy", easy}, {"normal", normal}, {"strong", strong}};
    return list;
}

// The result is dereferenced at once, so the list must keep an entry named "normal".
const TNamedComputer& DefaultComputer() { return *ComputerNamed("normal"); }

const TNamedComputer* ComputerNamed(std::string_view name) {
    for (const TNamedComputer& computer : Computers())
        if (computer.Name == name) return &computer;
    return nullptr;
}

TPosition PositionOf(const TGame& game, std::uint8_t side) {
    TPosition p;
    for (std::uint8_t x = 0; x < 4; ++x)
        for (std::uint8_t y = 0; y < 4; ++y)
            for (std::uint8_t z = 0; z < 4; ++z) {
                const std::uint8_t owner = game.Board()[x][y][z].Owner;
                const TBits bit = Bit(BitIndex({x, y, z}));
                // Each piece goes into exactly one mask, so Mine and Theirs never share a bit.
                if (owner == side)
                    p.Mine |= bit;
                else if (owner != Empty)
                    p.Theirs |= bit;
            }
    p.Seed = game.RandomSeed();
    return p;
}

}  // namespace game
