// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board as two 64-bit sets, one per side, for the computers that look ahead: a line's pieces
// are then one AND and one count. Bit x * 16 + y * 4 + z holds the point (x, y, z), so walking
// the bits upwards visits the points in (x, y, z) order, the order of the greedy candidates.

#include "GameTypes.h"
#include "Lines.h"

#include <array>
#include <bit>
#include <cstdint>

namespace game {

using TBits = std::uint64_t;

constexpr int BitIndex(TCellPos p) { return p.x * 16 + p.y * 4 + p.z; }
constexpr TCellPos BitPoint(int i) { return {std::uint8_t(i >> 4), std::uint8_t(i >> 2 & 3), std::uint8_t(i & 3)}; }
constexpr TBits Bit(int i) { return TBits(1) << i; }

inline constexpr std::array<TBits, LineCount> LineBits = [] {
    std::array<TBits, LineCount> bits{};
    for (std::size_t l = 0; l < LineCount; ++l)
        for (const TCellPos& p : Lines[l].Cells) bits[l] |= Bit(BitIndex(p));
    return bits;
}();

// The lines through each point: 4 for most, 7 for the corners and the inner eight.
struct TPointLines {
    std::array<std::uint8_t, 7> Line{};
    std::uint8_t Count = 0;
};

inline constexpr std::array<TPointLines, 64> PointLines = [] {
    std::array<TPointLines, 64> lines{};
    for (std::size_t l = 0; l < LineCount; ++l)
        for (const TCellPos& p : Lines[l].Cells) {
            TPointLines& at = lines[std::size_t(BitIndex(p))];
            at.Line[at.Count++] = std::uint8_t(l);
        }
    return lines;
}();

// The free points that complete a line of mine: three of mine and none of theirs on it.
constexpr TBits WinningPoints(TBits mine, TBits theirs) {
    TBits points = 0;
    for (const TBits line : LineBits)
        if ((line & theirs) == 0 && std::popcount(line & mine) == 3) points |= line & ~mine;
    return points;
}

// The free points that give me a new three with the fourth point free: where I threaten a win.
constexpr TBits ThreatMakingPoints(TBits mine, TBits theirs) {
    TBits points = 0;
    for (const TBits line : LineBits)
        if ((line & theirs) == 0 && std::popcount(line & mine) == 2) points |= line & ~mine;
    return points;
}

// The draw-th of the points, counted in (x, y, z) order; draw is below their number.
constexpr TCellPos NthPoint(TBits points, std::uint32_t draw) {
    for (; draw > 0; --draw) points &= points - 1;
    return BitPoint(std::countr_zero(points));
}

}  // namespace game
